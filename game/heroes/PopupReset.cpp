/*
 * Lets the player reset a hero for gems, showing beforehand what comes back. OnAppear admits only
 * an owned hero that can be reset, and Init fills the cost and the reward list from a preview.
 * Reset then applies the real action to the profile, shows the refund it returned and closes. Data
 * holds the hero's id between these steps, and the hero is looked up again from it rather than
 * kept as a pointer.
 */
#include "game/heroes/PopupReset.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/data/Hero.h"
#include "game/data/HeroResetAction.h"
#include "game/features/PopupShowReward.h"
#include "game/features/RewardItem.h"
#include "game/heroes/HeroLook.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIListReward.h"
#include "game/ui/UIScrollview.h"

PopupReset* PopupReset::Show(HERO codeName) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupReset>(UI_PANEL::PopupReset) : nullptr;
    if (popup) popup->OnAppear(codeName);
    return popup;
}

void PopupReset::Build(engine::ui::Builder& b) {
    RewardItem::RegisterTemplate();
    BuildFrame(b, 1000, 700, [&] {
        b.Text("Title")
            .Size(900, 70)
            .Pos(0, 290)
            .FontSize(40)
            .Bold()
            .Align(engine::ui::Center)
            .Label(Localization::Get(std::string_view("Reset")))
            .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "Reset"); });
        UIScrollview* scroll = nullptr;
        b.Node("Rewards")
            .Size(900, 380)
            .Pos(0, 40)
            .AddTo<UIListReward>(&rewardList)
            .AddTo<UIScrollview>(&scroll)
            .Children([&] {
                // The chain has already filled scroll when this callback runs, so it can be given
                // its root and prefab at the end.
                engine::ui::RectTransform* content = nullptr;
                engine::GameObject* row = nullptr;
                b.Node("Content", &content).Stretch().Grid({160, 160}, {16, 16});
                if (auto* grid = b.Get<engine::ui::LayoutGroup>())
                    grid->SetChildAlignment(engine::ui::Center);
                // This cell is the pattern for the list's rows. It stays inactive so that it
                // doesn't appear as a reward itself.
                b.Children([&] { b.Instance(RewardItem::kTemplate, &row).Size(160, 160).Active(false); });
                scroll->Root = content;
                scroll->Prefab = row ? row->GetComponent<UIItem>() : nullptr;
            });
        // The list needs its scroll view before Init passes it the rewards.
        rewardList->ScrollView = scroll;
        b.Button("Reset", &resetButton).Size(360, 110).Pos(0, -250).Color(0xC0392BFF).Children([&] {
            b.Image("Gem").Size(50, 50).Pos(-110, 0).Sprite("GEM").RaycastTarget(false);
            b.Text("Cost")
                .Size(220, 60)
                .Pos(40, 0)
                .FontSize(38)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .AddTo<UILabel>(&gemCostLb);
        });
    });
}

void PopupReset::OnAppear(HERO codeName) {
    if (isInited) return;
    // Checked before the base OnAppear, so a hero who can't be reset closes the popup without it
    // having appeared.
    const Hero* hero = HeroLook::Owned(codeName);
    if (!hero || !hero->CanReset()) {
        Close();
        return;
    }
    Data = codeName;
    UIPanel::OnAppear(0.0f);
    Init();
}

void PopupReset::Init() {
    const Hero* hero = HeroLook::Owned(Data);
    if (!hero) return;
    // Works on a const hero and gives the refund and the gem cost for display; the reset itself
    // waits for the button.
    const HeroResetAction::Outcome preview = HeroResetAction::Preview(*hero);
    total = preview.refund;
    if (gemCostLb) gemCostLb->SetText(HeroLook::Whole(static_cast<double>(preview.gems)));
    if (rewardList) rewardList->Init(total, "", true);
}

void PopupReset::Reset() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* profile = HeroLook::Profile();
    if (!profile) return;
    // Passes the hero's id, not the previewed figures, so the outcome is worked out from the
    // profile as it is at the tap.
    const HeroResetAction::Outcome out = HeroResetAction::Apply(*profile, Data);
    // With too few gems the popup stays open after the warning, so the player can try again. Other
    // failures also leave it open, but silently.
    if (out.result == HeroResetAction::Result::NotEnough) {
        AudioAssistant::Shot(TYPE_SOUND::NOT_ENOUGH_CURENCY);
        PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::INSUFFICIENT_RESOURCES_WARNING), 2.0f);
        return;
    }
    if (!out.Ok()) return;
    // Replaces the preview with the refund actually returned, so the reward popup shows what the
    // action gave. It is read before Close, while this popup still stands.
    total = out.refund;
    PopupShowReward::Show(total, "", 5.0f);
    Close();
}

void PopupReset::RegisterEvent() {
    // The base registers its own events first; this class adds just the reset button, and
    // UnregisterEvent mirrors the pair.
    HeroPopup::RegisterEvent();
    if (resetButton) resetButton->onClick.AddListener(this, &PopupReset::Reset);
}

void PopupReset::UnregisterEvent() {
    HeroPopup::UnregisterEvent();
    if (resetButton) resetButton->onClick.RemoveAllListeners();
}
