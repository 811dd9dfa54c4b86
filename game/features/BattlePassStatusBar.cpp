/*
 * Builds the level and experience bar in a wide and a compact layout, and fills it from the user
 * profile and the pass config. Both builders store their widgets on the same component, and Init
 * writes only to those that exist, so one refresh serves both layouts. Enabling subscribes Init to
 * the quest and battle pass events and then runs it once. Disabling unsubscribes, so a hidden bar
 * catches up when it is next enabled.
 */
#include "game/features/BattlePassStatusBar.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/BattlePassConfig.h"
#include "game/config/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/BattlePassData.h"
#include "game/data/UserProfile.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/UIProgressBar.h"

namespace {

// The experience bar on the builder's last image: its fill and its "exp/need" label.
void ExpBar(engine::ui::Builder& b, BattlePassStatusBar& bar, float inset, int fontSize) {
    // AddTo has to come before Children, because the lambda dereferences bar.expbar to hand it the
    // fill image.
    b.Color(0x151B28FF).RaycastTarget(false).AddTo<UIProgressBar>(&bar.expbar).Children([&] {
        engine::ui::Image* fill = nullptr;
        b.Image("Fill", &fill).Stretch(inset).Color(0x7FD67FFF).Fill(0).RaycastTarget(false);
        bar.expbar->FG = fill;
        b.Text("Exp", &bar.expLabel)
            .Stretch()
            .FontSize(fontSize)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false);
    });
}

}  // namespace

BattlePassStatusBar* BattlePassStatusBar::Build(engine::ui::Builder& b, float width) {
    auto* bar = b.node().AddComponent<BattlePassStatusBar>();
    b.Children([&] {
        // With width 1000 the label is centred at -370 and the bar, 700 wide, at 140, so the label
        // ends at -240 and the bar starts at -210.
        b.Text("Level", &bar->levelLabel)
            .Size(260, 60)
            .Pos(-width / 2 + 130, 0)
            .FontSize(34)
            .Bold()
            .Align(engine::ui::Left)
            .RaycastTarget(false);
        b.Image("ExpBack").Size(width - 300, 36).Pos(140, 0);
        // Must directly follow the ExpBack image, since ExpBar decorates whatever the builder made
        // last.
        ExpBar(b, *bar, 3, 26);
        b.Image("Gift").Size(40, 40).Pos(width / 2 - 20, 20).Color(0xF6B236FF).RaycastTarget(false);
        bar->giftAvailable = &b.node();
    });
    return bar;
}

BattlePassStatusBar* BattlePassStatusBar::BuildSimple(engine::ui::Builder& b, float width) {
    auto* bar = b.node().AddComponent<BattlePassStatusBar>();
    // Makes Init print the bare level number, which is what fits the 40 by 40 badge below.
    bar->showSimpleLevel = true;
    b.Children([&] {
        b.Image("ExpBack").Size(width, 26).Anchor(engine::ui::Bottom).Pos(0, -18);
        ExpBar(b, *bar, 2, 18);
        b.Image("LevelBack")
            .Size(40, 40)
            .Anchor(engine::ui::TopLeft)
            .Pos(4, -4)
            .Color(0x3F6FD8FF)
            .RaycastTarget(false)
            .Children([&] {
                b.Text("Level", &bar->levelLabel)
                    .Stretch()
                    .FontSize(24)
                    .Bold()
                    .Align(engine::ui::Center)
                    .RaycastTarget(false);
            });
    });
    return bar;
}

void BattlePassStatusBar::Init() {
    UserProfile* u = UserProfile::Peek();
    const ConfigManager* cfg = ConfigManager::Peek();
    const BattlePassConfig* pass = cfg ? cfg->BattlePassCfg.get() : nullptr;
    // Without a profile, its pass data or the config, the widgets keep what they last showed.
    if (!u || !u->BattlePass || !pass) return;
    const BattlePassData& d = *u->BattlePass;
    const int levels = pass->GetMaxLevel();
    if (!d.IsMaxed()) {
        const int need = pass->GetExpNeed(d.CurrentLevel);
        if (expLabel) expLabel->SetText(std::to_string(d.CurrentExp) + "/" + std::to_string(need));
        // 30 of 120 gives 0.25; the cast keeps the division from truncating to 0. A need of 0
        // shows a full bar instead of dividing by zero.
        if (expbar) expbar->SetValue(need > 0 ? static_cast<float>(d.CurrentExp) / need : 1.0f, true);
    } else {
        if (expLabel) expLabel->SetText(Localization::Get(KEY_LOCALIZATION::MAX));
        if (expbar) expbar->SetValue(1.0f, true);
    }
    if (giftAvailable) {
        const LocalNotification* badges = LocalNotification::Instance();
        // A missing badge service hides the gift, as does a notification value of 0.
        giftAvailable->SetActive(badges && EnumToInt(badges->GetNotification(ShortcutType::BattlePass)) != 0);
    }
    // CurrentLevel counts from 0, so a stored 4 is shown as 5, or as 5/50 after the localized
    // title when the highest level is 50.
    if (levelLabel)
        levelLabel->SetText(showSimpleLevel
                                ? std::to_string(d.CurrentLevel + 1)
                                : Localization::Get(KEY_LOCALIZATION::LevelTitle) +
                                      std::to_string(d.CurrentLevel + 1) + "/" + std::to_string(levels));
}

void BattlePassStatusBar::OnEnable() {
    Listen(true);
    Init();
}

void BattlePassStatusBar::OnDisable() {
    Listen(false);
}

void BattlePassStatusBar::Listen(bool on) {
    // Unsubscribing goes through Peek and accepts null, so a bar can be disabled when there is no
    // hub.
    auto* hub = on ? EventGlobalManager::Instance() : EventGlobalManager::Peek();
    if (!hub) return;
    if (on) {
        hub->OnUpdateQuest.AddListener(this, &BattlePassStatusBar::Init);
        hub->OnUpdateBattlePass.AddListener(this, &BattlePassStatusBar::Init);
    } else {
        hub->OnUpdateQuest.RemoveListener(this, &BattlePassStatusBar::Init);
        hub->OnUpdateBattlePass.RemoveListener(this, &BattlePassStatusBar::Init);
    }
}
