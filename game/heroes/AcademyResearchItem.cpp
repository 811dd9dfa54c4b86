/*
 * Shows one academy research as a row and carries out its upgrade. Make builds every element, and
 * Init binds the research and its config. Refresh then chooses between three looks: upgradable,
 * waiting for a higher academy level, or at maximum. Upgrade leaves the change of data to
 * AcademyUpgradeAction and does not redraw the row; Refresh is tied to the OnLevelUpAcademy event
 * while the item is enabled.
 */
#include "game/heroes/AcademyResearchItem.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/platform/NumberFormat.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/AcademyResearchConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/AcademyData.h"
#include "game/data/AcademyUpgradeAction.h"
#include "game/data/UserProfile.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"

// The index only goes into the node's name; which research the row shows is settled by Init. No
// click listener is attached to UpgradeButton here.
AcademyResearchItem* AcademyResearchItem::Make(engine::ui::Builder& b, int index) {
    AcademyResearchItem* item = nullptr;
    b.Image("Research" + std::to_string(index))
        .Size(540, 150)
        .Color(0x24324DFF)
        .AddTo<AcademyResearchItem>(&item)
        .Children([&] {
            b.Image("Icon")
                .Size(90, 90)
                .Anchor(engine::ui::Left)
                .Pos(65, 20)
                .Color(0x3A4E7AFF)
                .RaycastTarget(false);
            b.Text("Level", &item->LevelLb)
                .Size(110, 44)
                .Anchor(engine::ui::Left)
                .Pos(65, -45)
                .FontSize(28)
                .Bold()
                .Align(engine::ui::Center)
                .TextColor(0xFFD966FF)
                .RaycastTarget(false);
            b.Text("Content", &item->ContentLb)
                .Size(250, 140)
                .Anchor(engine::ui::Left)
                .Pos(255, 0)
                .FontSize(22)
                .RichText(true)
                .Align(engine::ui::Left)
                .TextColor(0xDDE6F5FF)
                .RaycastTarget(false);
            b.Button("Upgrade", &item->UpgradeButton)
                .Size(150, 80)
                .Anchor(engine::ui::Right)
                .Pos(-90, -30)
                .Color(0x2E9E4FFF)
                .Children([&] {
                    b.Image("Coin").Size(40, 40).Pos(-45, 0).Sprite("ACADEMY_COIN").RaycastTarget(false);
                    b.Text("Cost", &item->CostLb)
                        .Size(100, 60)
                        .Pos(25, 0)
                        .FontSize(26)
                        .Bold()
                        .Align(engine::ui::Center)
                        .TextColor(0xFFFFFFFF)
                        .RaycastTarget(false);
                });
            engine::ui::Image* locked = nullptr;
            // The grey plate has the size and place of the Upgrade button. Refresh shows one or
            // the other, so they never overlap on screen.
            b.Image("Max", &locked)
                .Size(150, 80)
                .Anchor(engine::ui::Right)
                .Pos(-90, -30)
                .Color(0x4A4F5AFF)
                .RaycastTarget(false);
            // The object is kept rather than the image, because Refresh switches the whole node on
            // and off.
            item->MaxObject = locked->gameObject();
            engine::ui::Text* max = nullptr;
            b.Text("MaxText", &max)
                .Size(150, 60)
                .Anchor(engine::ui::Right)
                .Pos(-90, -30)
                .FontSize(30)
                .Bold()
                .Align(engine::ui::Center)
                .TextColor(0xFFD966FF)
                .Label("MAX")
                .RaycastTarget(false);
            item->MaxText = max->gameObject();
            b.Text("Require", &item->RequireLb)
                .Size(170, 60)
                .Anchor(engine::ui::Right)
                .Pos(-90, 40)
                .FontSize(20)
                .Align(engine::ui::Center)
                .TextColor(0xFF8D00FF)
                .RaycastTarget(false);
        });
    return item;
}

void AcademyResearchItem::Init(AcademyResearch* research) {
    // The research is not owned and must outlive its use here, since Refresh reads it again at
    // every level-up event. A null one turns Refresh and Upgrade into no-ops and leaves the last
    // drawn texts in place.
    Data = research;
    if (!Data) return;
    myConfig = Data->GetConfig();
    Refresh();
}

void AcademyResearchItem::OnEnable() {
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnLevelUpAcademy.AddListener(this, &AcademyResearchItem::Refresh);
}

void AcademyResearchItem::OnDisable() {
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnLevelUpAcademy.RemoveListener(this, &AcademyResearchItem::Refresh);
}

void AcademyResearchItem::Refresh() {
    if (!Data || !myConfig) return;
    const UserProfile* user = UserProfile::Peek();
    // Without a profile or academy the requirement is checked against level 1.
    const int academyLevel = user && user->Academy ? user->Academy->Level : 1;
    const int level = Data->Level;
    const auto localize = [](std::string_view key) { return Localization::Get(key); };
    std::string content = Localization::Get(std::string(EnumName(Data->CodeName)) + "_des");
    // Takes a reference to any component and switches its whole object; an empty reference is
    // skipped.
    const auto show = [](auto& ref, bool on) {
        if (ref) ref->gameObject()->SetActive(on);
    };
    // The value of level + 1 is asked for only below the maximum, where a next level exists.
    if (level < myConfig->GetMaxLevel()) {
        if (LevelLb) LevelLb->SetText(std::to_string(level));
        // With the value texts 10% and 12% this adds a line "10% > 12%", the second one in orange.
        content += StringExtensions::FillFormat(
            "\n{0} > <color=#FF8D00>{1}</color>",
            {myConfig->GetValueText(level, localize), myConfig->GetValueText(level + 1, localize)});
        if (MaxText) MaxText->SetActive(false);
        // The requirement is looked up by the present level, the one being upgraded from. If it is
        // 5, an academy at 4 is locked and one at 5 is open.
        const int required = myConfig->GetRequireAcademyLevel(level);
        const bool locked = academyLevel < required;
        // The cost label sits inside the button but has an active flag of its own, so it must be
        // switched back on too after a locked draw.
        show(CostLb, !locked);
        show(UpgradeButton, !locked);
        // The plate serves both the locked and the maximum look; MaxText tells them apart, and
        // RequireLb appears only when locked.
        if (MaxObject) MaxObject->SetActive(locked);
        show(RequireLb, locked);
        if (locked && RequireLb)
            RequireLb->SetText(StringExtensions::FillFormat(
                Localization::Get(std::string_view("AcademyLevelRequire")), {std::to_string(required)}));
        // The cost is written even while locked, when its label is hidden.
        if (CostLb) CostLb->SetText(engine::NumberFormat::Grouped(myConfig->GetCost(level)));
    } else {
        if (LevelLb) LevelLb->SetText(Localization::Get(std::string_view("MAX")));
        // At the maximum only the current value is shown, with no arrow to a next one.
        content += "\n" + myConfig->GetValueText(level, localize);
        if (MaxText) MaxText->SetActive(true);
        if (MaxObject) MaxObject->SetActive(true);
        show(CostLb, false);
        show(UpgradeButton, false);
        show(RequireLb, false);
    }
    if (ContentLb) ContentLb->SetText(content);
    // During this tutorial the row of this one research hands over its button, so the tutorial can
    // find it. The check sits in Refresh and so repeats with every redraw.
    if (TutorialHelper::ShowingTut() == Tutorial::LevelUpAcademy &&
        Data->CodeName == ACADEMY_RESEARCH::REDUCE_PRODUCT_TIME && UpgradeButton)
        if (TutorialHelper* tut = TutorialHelper::Instance())
            tut->Register(TutObj::ReduceProductButton, UpgradeButton->gameObject());
}

void AcademyResearchItem::Upgrade() {
    UserProfile* user = UserProfile::Peek();
    if (!user || !Data || !myConfig) return;
    const AcademyUpgradeAction::Outcome up = AcademyUpgradeAction::Upgrade(*user, Data->CodeName);
    // A shortage is the one failure the player is told about; other failures end silently at the
    // Ok check below.
    if (up.result == AcademyUpgradeAction::Result::NotEnough) {
        UserProfile::WarnNotEnough();
        return;
    }
    if (!up.Ok()) return;
    AudioAssistant::Shot(TYPE_SOUND::LEVEL_UP_ACADEMY);
    LocalNotification::RefreshBadge(ShortcutType::Academy);
    // The tutorial moves on only if it stands at step 5 and this upgrade reports level 5 exactly;
    // a result of 4 or 6 leaves it where it is.
    if (TutorialHelper::ShowingTut() == Tutorial::LevelUpAcademy && TutorialHelper::ShowingStep() == 5 &&
        up.level == 5)
        PopupTutorial::NextStep();
}
