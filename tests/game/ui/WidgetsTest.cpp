/*
 * Runs the small UI components one at a time on hand-built objects: localized texts, labels, bars,
 * reward lists, toggles, a typewriter, a resource counter and a help tooltip. A test wires the
 * component's fields itself, triggers it by a call or a global event, and reads the result from
 * the text or image it drives. Where a component animates or needs its first frame, the test steps
 * the app before it checks; a check without a step proves that the change is immediate.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/RewardList.h"
#include "game/ui/PopupHelp.h"
#include "game/ui/ShowTooltipItem.h"
#include "game/ui/UIItem.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIListReward.h"
#include "game/ui/UILocalize.h"
#include "game/ui/UILocalizeWithNumber.h"
#include "game/ui/UIProgressBar.h"
#include "game/ui/UIResourceBar.h"
#include "game/ui/UIScrollview.h"
#include "game/ui/UISprite.h"
#include "game/ui/UIToggle.h"
#include "game/ui/UIToggleGroup.h"
#include "game/ui/UITypeWriter.h"
#include "tests/game/ui/PanelFixture.h"

using namespace panel_test;
using engine::GameObject;

namespace {

class WidgetsTest : public PanelTest {};

// The Text goes on before the label, on the same object. Tests read the label's plainText without
// ever assigning it.
UILabel* MakeLabel(const char* name) {
    auto* go = GameObject::Create(name);
    go->AddComponent<engine::ui::Text>();
    return go->AddComponent<UILabel>();
}

}  // namespace

TEST_F(WidgetsTest, LocalizedTextFollowsLanguageChanges) {
    auto* go = GameObject::Create("title");
    auto* text = go->AddComponent<engine::ui::Text>();
    auto* localize = go->AddComponent<UILocalize>();
    localize->SetKey("Start");
    EXPECT_EQ(localize->keyLocalization, KEY_LOCALIZATION::Start);
    localize->SetKey("start");  // authored keys are exact
    EXPECT_EQ(localize->keyLocalization, KEY_LOCALIZATION::Start);
    app.Step();
    EXPECT_EQ(text->text(), "Start");

    // The new language alone is not what the component reacts to here; the event raised next makes
    // it rewrite its text, with no frame in between.
    ASSERT_TRUE(Localization::SetLanguage("Vietnamese"));
    EventGlobalManager::Instance()->OnChangeLanguage.Raise();
    EXPECT_EQ(text->text(), "Bắt đầu");

    // Disabled it stops listening; enabled again it refreshes at once.
    go->SetActive(false);
    // The language is English again while the object is inactive, yet the Vietnamese text stays.
    // The later change back to "Start" can therefore come only from activating the object, since
    // no event is raised after that.
    Localization::SetLanguage("English");
    EventGlobalManager::Instance()->OnChangeLanguage.Raise();
    EXPECT_EQ(text->text(), "Bắt đầu");
    go->SetActive(true);
    EXPECT_EQ(text->text(), "Start");

    localize->SetValue("");
    EXPECT_EQ(text->text(), "Start") << "an empty text changes nothing";
}

TEST_F(WidgetsTest, LocalizedTextOfAnInputFieldGoesIntoTheField) {
    engine::ui::InputField* field = nullptr;
    auto b = engine::ui::Builder::NewCanvas("Form");
    b.InputField("Name", &field);
    // The field shows its content through a child named "Text". The localizer sits on that child,
    // but the value has to arrive in the field's own text.
    engine::Transform* display = b.node().transform()->Find("Text");
    ASSERT_NE(display, nullptr);
    auto* localize = display->gameObject()->AddComponent<UILocalize>();
    localize->SetValue("<b>{0}</b> typed");
    EXPECT_EQ(field->text(), "<b>{0}</b> typed") << "kept as text, nothing interpreted";
}

TEST_F(WidgetsTest, TextWithANumber) {
    auto* go = GameObject::Create("stage");
    auto* with = go->AddComponent<UILocalizeWithNumber>();
    with->txtText = go->AddComponent<engine::ui::Text>();
    with->key = "Start";
    with->number = 12;
    // The first frame writes the text: the localized key, a space, then the number, so "Start" and
    // 12 give "Start 12".
    app.Step();
    EXPECT_EQ(with->txtText->text(), "Start 12");
}

TEST_F(WidgetsTest, LabelKeepsItsTextAndColour) {
    UILabel* label = MakeLabel("l");
    label->SetText("hello");
    label->SetColor(engine::Color::red());
    EXPECT_EQ(label->text(), "hello");
    EXPECT_EQ(label->plainText->text(), "hello");
    EXPECT_EQ(label->plainText->color(), engine::Color::red());
    label->Hide();
    EXPECT_FALSE(label->plainText->enabled());
}

TEST_F(WidgetsTest, FilledBarWrapsAroundOnADecrease) {
    auto* go = GameObject::Create("bar");
    auto* bar = go->AddComponent<UIProgressBar>();
    auto* fg = GameObject::Create("fg", go->transform())->AddComponent<engine::ui::Image>();
    bar->FG = fg;
    // The drawn fill and the stored value are set by hand to the same 0.8, so the bar starts at
    // rest and the next call is a true decrease.
    fg->SetFillAmount(0.8f);
    bar->value = 0.8f;

    // Without the second argument a lower value means the bar has passed its end: it fills from
    // 0.8 up to 1, restarts at 0 and climbs to 0.2. The three checks catch the first leg, the
    // second leg and the rest position.
    bar->SetValue(0.2f);
    app.StepSeconds(0.1);
    EXPECT_GT(fg->fillAmount(), 0.8f) << "first it fills up";
    app.StepSeconds(0.1);
    EXPECT_LT(fg->fillAmount(), 0.2f) << "then it starts again";
    app.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(fg->fillAmount(), 0.2f);

    // With true the fill goes straight down from 0.2 to 0.1, so halfway it must lie between the
    // two and never rise above 0.2.
    bar->SetValue(0.1f, true);  // a plain decrease
    app.StepSeconds(0.1);
    EXPECT_LT(fg->fillAmount(), 0.2f);
    EXPECT_GT(fg->fillAmount(), 0.1f);
    app.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(fg->fillAmount(), 0.1f);
    EXPECT_FLOAT_EQ(bar->value, 0.1f);
}

TEST_F(WidgetsTest, SlicedBarTweensTheWidth) {
    auto* go = GameObject::Create("bar");
    auto* bar = go->AddComponent<UIProgressBar>();
    bar->Sliced = true;
    auto b = engine::ui::Builder::NewCanvas("Bars");
    engine::ui::Image *bg = nullptr, *fg = nullptr;
    // FG is a child of BG and starts with no width. A sliced bar changes the width and not the
    // fill amount, so 0.5 of BG's 400 gives 200.
    b.Image("BG", &bg).Size(400, 40).Child().Image("FG", &fg).Size(0, 40);
    bar->BG = bg;
    bar->FG = fg;
    bar->SetValue(0.5f);
    app.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(fg->rectTransform()->width(), 200.0f);
}

TEST_F(WidgetsTest, ListRewardSkipsEmptyRewards) {
    // The template must exist before Instance asks for it by name. AddTo stores the new label in
    // the item's QuantityLb, which the checks below read.
    engine::ui::Builder::RegisterTemplate("Test.RewardRow", [](engine::ui::Builder& b) {
        UIItem* item = b.node().AddComponent<UIItem>();
        b.Text("Quantity").AddTo<UILabel>(&item->QuantityLb);
    });
    auto b = engine::ui::Builder::NewCanvas("Rewards");
    GameObject* row = nullptr;
    engine::ui::RectTransform* content = nullptr;
    b.Node("Content", &content).Instance("Test.RewardRow", &row);
    auto* list = b.node().AddComponent<UIListReward>();
    auto* scroll = b.node().AddComponent<UIScrollview>();
    scroll->Root = content;
    // The instance built in the scene serves as the pattern for the rows and is then hidden. It is
    // not counted in ListObjects, which holds 2 entries after the first fill.
    scroll->Prefab = row->GetComponent<UIItem>();
    row->SetActive(false);
    list->ScrollView = scroll;

    RewardList rewards;
    rewards.Add("GOLD", 5);
    rewards.Add("GEM", 0);
    rewards.Add("MOJO", 7);
    // The last argument leaves out rewards with a quantity of 0. ItemIndex still counts positions
    // in the full list: MOJO is in the second row but keeps index 2, because GEM at index 1 was
    // skipped.
    list->Init(rewards, "Rewards", true);
    ASSERT_EQ(scroll->ListObjects.size(), 2u);
    EXPECT_EQ(scroll->ListObjects[0]->ItemIndex, 0);
    EXPECT_EQ(scroll->ListObjects[0]->QuantityLb->text(), "5");
    EXPECT_EQ(scroll->ListObjects[1]->ItemIndex, 2);
    EXPECT_EQ(scroll->ListObjects[1]->CodeName, "MOJO");

    // Refilling reuses the rows.
    list->Init(rewards, "Again", false);
    // With false the GEM row of quantity 0 is shown too, so the second row now holds GEM where it
    // held MOJO before.
    EXPECT_EQ(scroll->ListObjects.size(), 3u);
    EXPECT_EQ(scroll->ListObjects[1]->CodeName, "GEM");
}

TEST_F(WidgetsTest, SelectingAToggleShowsOnlyItsObjects) {
    auto* group = GameObject::Create("group")->AddComponent<UIToggleGroup>();
    std::vector<UIToggle*> toggles;
    std::vector<int> raised(3, 0);
    for (int i = 0; i < 3; ++i) {
        auto* t = GameObject::Create("t" + std::to_string(i))->AddComponent<UIToggle>();
        // The link goes both ways: the toggle knows its group, and the group lists the toggle so
        // that it can reach the others.
        t->group = group;
        t->toggleObj.emplace_back(GameObject::Create("mark" + std::to_string(i)));
        // The index is captured by value because i changes with the loop; the counters are
        // captured by reference and outlive the calls.
        t->OnToggleEvent.AddListener([&raised, i] { ++raised[static_cast<std::size_t>(i)]; });
        group->listToggle.emplace_back(t);
        toggles.push_back(t);
    }
    // One selection has to switch the marks of all three toggles, while only the selected one
    // raises its event.
    toggles[1]->Select();
    EXPECT_EQ(raised, (std::vector<int>{0, 1, 0}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(toggles[static_cast<std::size_t>(i)]->toggleObj[0]->activeSelf(), i == 1);
}

TEST_F(WidgetsTest, TypewriterAddsAWordAtATime) {
    auto* go = GameObject::Create("writer");
    auto* writer = go->AddComponent<UITypeWriter>();
    writer->Label = MakeLabel("text");
    writer->Init("a b c", 4.5f);
    writer->StartEffect();
    // The first word appears at once, and a partial text carries a leading space. When the last
    // word is due, the original text replaces it, so the space is gone from "a b c".
    EXPECT_EQ(writer->Label->text(), " a");
    EXPECT_FALSE(writer->IsFinished);
    app.StepSeconds(1.05);
    EXPECT_EQ(writer->Label->text(), " a b");
    app.StepSeconds(1.0);
    EXPECT_EQ(writer->Label->text(), "a b c");
    EXPECT_TRUE(writer->IsFinished);

    // A second argument of 0 shows the whole text inside StartEffect, without a single frame.
    writer->Init("at once", 0.0f);
    writer->StartEffect();
    EXPECT_EQ(writer->Label->text(), "at once");
}

TEST_F(WidgetsTest, ResourceBarCountsUpToTheBalanceAndFollowsChanges) {
    std::int64_t gold = 3000;
    // GetBalance is static and this lambda refers to the local gold, so it must be cleared before
    // the test returns. Reading through the reference lets the test change the balance later.
    UIResourceBar::GetBalance = [&](RESOURCE r) { return r == RESOURCE::GOLD ? gold : 0; };
    auto* go = GameObject::Create("bar");
    // The object stays inactive while its parts are wired, so the bar is not enabled before it has
    // its item and resource type.
    go->SetActive(false);
    auto* item = go->AddComponent<UIItem>();
    item->QuantityLb = MakeLabel("quantity");
    auto* bar = go->AddComponent<UIResourceBar>();
    bar->DisplayItem = item;
    bar->ResourceType = RESOURCE::GOLD;
    go->SetActive(true);  // the first update counts up from 0
    EXPECT_EQ(item->CodeName, "GOLD");
    EXPECT_EQ(item->QuantityLb->text(), "0");
    app.StepSeconds(0.5);
    EXPECT_EQ(item->QuantityLb->text(), "3,000");

    gold = 3010;  // a small change shows at once
    EventGlobalManager::Instance()->OnUpdateResource.Raise();
    EXPECT_EQ(item->QuantityLb->text(), "3,010");
    EXPECT_EQ(bar->quantity, 3010);

    go->SetActive(false);
    gold = 5;
    EventGlobalManager::Instance()->OnUpdateResource.Raise();
    EXPECT_EQ(bar->quantity, 3010) << "not listening while disabled";
    UIResourceBar::GetBalance = nullptr;
}

TEST_F(WidgetsTest, HelpTooltipOpensTheHelpTextOfItsKey) {
    auto b = engine::ui::Builder::NewCanvas("Item", 5);
    engine::ui::Button* button = nullptr;
    b.Button("Info", &button).Size(100, 100).Pos(-500, 0);
    auto* tooltip = b.node().AddComponent<ShowTooltipItem>();
    tooltip->Type = TooltipType::HelpInfo;
    tooltip->Interaction = button;
    tooltip->Setup("Help_DailyBoss_FIRE", std::vector<ShortcutType>{ShortcutType::Shop});
    EXPECT_EQ(tooltip->ListShortcut, (std::vector<ShortcutType>{ShortcutType::Shop}));
    tooltip->Setup("Help_DailyBoss_FIRE");
    EXPECT_EQ(tooltip->ListShortcut.size(), 1u) << "kept when none is given";
    app.Step();  // the trigger wires its button when it starts
    // The rest makes sense only if the tap reached the button, so a miss ends the test here.
    ASSERT_TRUE(engine::ui::EventSystem::Tap(button->gameObject()).clicked);
    // The cast gives null both when no popup is open and when the top one is of another type.
    auto* help = dynamic_cast<PopupHelp*>(gui->GetTopPopup());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->titleLb->text(), "Fire boss");
    // The popup lines up with the button horizontally; the button sits at -500, away from the
    // centre, so a centred popup would not pass.
    EXPECT_FLOAT_EQ(help->rootRectTransform->position().x, button->transform()->position().x);
}
