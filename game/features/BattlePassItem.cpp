/*
 * Shows one battle pass level with its free and premium rewards and turns taps on them into
 * claims. Build makes the pieces once, and Init fills them from the pass configuration and the
 * player's pass data. A tap goes to BattlePassActions, which decides the outcome, and Answer turns
 * that into a warning or the reward popup. ReInit is called after a successful claim and when a
 * pass is bought, so the tile follows the data.
 */
#include "game/features/BattlePassItem.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/BattlePassConfig.h"
#include "game/config/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/BattlePassActions.h"
#include "game/data/BattlePassData.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupShowReward.h"
#include "game/features/RewardItem.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UISprite.h"

namespace {

void Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

// Null until the profile has finished loading and has its pass data, so callers need only one
// test.
UserProfile* Player() {
    UserProfile* u = UserProfile::Peek();
    return u && u->Loaded && u->BattlePass ? u : nullptr;
}

engine::GameObject* Piece(engine::ui::Builder& b, const char* name, float w, float h, float x, float y,
                          std::uint32_t colour) {
    b.Image(name).Size(w, h).Pos(x, y).Color(colour).RaycastTarget(false);
    return &b.node();
}

// Returns null when the template gives no cell; the button is made either way, so a claim does not
// depend on the cell.
RewardItem* Cell(engine::ui::Builder& b, const char* name, float x, engine::Ref<engine::ui::Button>* button) {
    b.Button(name, button).Size(100, 100).Pos(x, 0).Color(0x00000000);
    engine::GameObject* cell = nullptr;
    b.Children([&] { b.Instance(RewardItem::kTemplate, &cell).Size(96, 96).Scale(0.48f); });
    RewardItem* item = cell ? cell->GetComponent<RewardItem>() : nullptr;
    // The level's button takes the tap, not the cell's own.
    if (item && item->Interaction)
        if (auto* icon = item->Interaction->gameObject()->GetComponent<engine::ui::Image>())
            icon->SetRaycastTarget(false);
    return item;
}

void Warn(const std::string& text) {
    PopupWarning::Show(text, 2.0f);
}

}  // namespace

BattlePassItem* BattlePassItem::Build(engine::ui::Builder& b) {
    RewardItem::RegisterTemplate();
    auto* item = b.node().AddComponent<BattlePassItem>();
    b.Children([&] {
        // The left pieces sit at y 28 and the right ones at y -28, so the track runs vertically:
        // left leads to the previous level, right to the next.
        item->leftBarBG = Piece(b, "LeftBarBG", 16, 56, 0, 28, 0x151B28FF);
        item->rightBarBG = Piece(b, "RightBarBG", 16, 56, 0, -28, 0x151B28FF);
        item->leftBar = Piece(b, "LeftBar", 10, 56, 0, 28, 0x48C0FFFF);
        item->rightBar = Piece(b, "RightBar", 10, 56, 0, -28, 0x48C0FFFF);
        item->bgLocked = Piece(b, "Locked", 90, 90, 0, 0, 0x4A5060FF);
        item->levelBG = Piece(b, "Reached", 90, 90, 0, 0, 0x3A8F4BFF);
        b.Text("Level", &item->levelTitle)
            .Size(90, 90)
            .FontSize(36)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false);
        item->normalReward = Cell(b, "Free", -260, &item->btnFree);
        item->normalReceived = Piece(b, "FreeReceived", 40, 40, -220, -30, 0x7FD67FFF);
        item->premiumReward = Cell(b, "Premium", 260, &item->btnPremium);
        item->premiumReceived = Piece(b, "PremiumReceived", 40, 40, 300, -30, 0x7FD67FFF);
        item->premiumLock = Piece(b, "PremiumLock", 40, 40, 300, 30, 0xB33A3AFF);
        item->claimable = Piece(b, "Claimable", 24, 24, -60, 36, 0xF6B236FF);
    });
    if (item->btnFree) item->btnFree->onClick.AddListener(item, &BattlePassItem::ClaimFreeReward);
    if (item->btnPremium) item->btnPremium->onClick.AddListener(item, &BattlePassItem::ClaimPremiumReward);
    return item;
}

void BattlePassItem::Init(int level) {
    // Stored before the early return below, so a claim aims at this level even if nothing could be
    // drawn yet.
    myLevel = level;
    UserProfile* u = Player();
    const ConfigManager* cfg = ConfigManager::Peek();
    const BattlePassConfig* pass = cfg ? cfg->BattlePassCfg.get() : nullptr;
    if (!u || !pass) return;
    const BattlePassData& d = *u->BattlePass;
    const auto free = pass->GetNormalReward(level);
    const auto premium = pass->GetPremiumReward(level);
    // A level with no configured reward on a track gets a default Reward, which replaces whatever
    // an earlier Init left.
    freeRw = free ? Reward(*free) : Reward();
    premiumRw = premium ? Reward(*premium) : Reward();
    // Despite their names, both fields are bit sets with a bit per level, so each track remembers
    // its claims level by level.
    freeClaimed = d.NormalRewardIndex & BattlePassData::LevelBit(level);
    premiumClaimed = d.PremiumRewardIndex & BattlePassData::LevelBit(level);
    const int levels = static_cast<int>(pass->FreeReward.size());
    // Levels count from 0: with CurrentLevel 3, levels 0 to 3 are reached, and their titles read 1
    // to 4.
    const bool reached = d.CurrentLevel >= level;
    auto draw = [](RewardItem* cell, const Reward& r, bool claimed) {
        if (!cell) return;
        cell->Init(r);
        // Set in both cases, so a tile drawn again for another level does not keep an earlier
        // fade.
        if (cell->ItemIcon) cell->ItemIcon->SetAlpha(claimed ? 0.5f : 1.0f);
    };
    draw(normalReward.get(), freeRw, freeClaimed);
    draw(premiumReward.get(), premiumRw, premiumClaimed);
    Show(normalReceived.get(), freeClaimed);
    Show(premiumReceived.get(), premiumClaimed);
    Show(premiumLock.get(), !d.IsPremium);
    if (levelTitle) levelTitle->SetText(std::to_string(level + 1));
    Show(bgLocked.get(), !reached);
    Show(levelBG.get(), reached);
    // On a reached level with the free reward taken, the mark stays on only if the pass is premium
    // and the premium reward is still open.
    Show(claimable.get(), reached && (!freeClaimed || (d.IsPremium && !premiumClaimed)));
    // The ends of the track have no outer bar: with 10 levels, level 0 hides its left pieces and
    // level 9 its right ones.
    Show(rightBarBG.get(), level < levels - 1);
    Show(leftBarBG.get(), level > 0);
    // Both fills follow this level's own state. With CurrentLevel 3, level 3 lights its right bar
    // while level 4 keeps its left one dark, so the fill stops between the two.
    Show(rightBar.get(), level < levels - 1 && reached);
    Show(leftBar.get(), level > 0 && reached);
    gameObject()->SetActive(true);
}

// Runs only after the claim has succeeded, so the tile and the badge are refreshed from the
// changed data.
void BattlePassItem::Claimed(const Reward& reward) {
    PopupShowReward::Show(reward, "", 5.0f);
    ReInit();
    LocalNotification::RefreshBadge(ShortcutType::BattlePass);
}

void BattlePassItem::ClaimFreeReward() {
    if (UserProfile* u = Player()) Answer(BattlePassActions::ClaimFree(*u, myLevel), true);
}

void BattlePassItem::ClaimPremiumReward() {
    if (UserProfile* u = Player()) Answer(BattlePassActions::ClaimPremium(*u, myLevel), false);
}

// Handles the result of both tracks; sound is true only for the free one, so a premium claim plays
// no claim sound here.
void BattlePassItem::Answer(const BattlePassActions::Result& r, bool sound) {
    switch (r.outcome) {
        case BattlePassActions::Outcome::NeedPremium:
            Warn(Localization::Get(KEY_LOCALIZATION::BattlePassPremiumRequire));
            return;
        case BattlePassActions::Outcome::NeedLevel:
            // Uses the level plus 1 so that the warning names the same number as the tile's title.
            Warn(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::BattlePassLevelRequire),
                                              {std::to_string(myLevel + 1)}));
            return;
        case BattlePassActions::Outcome::Claimed:
            Warn(Localization::Get(KEY_LOCALIZATION::ClaimedReward));
            return;
        case BattlePassActions::Outcome::Done:
            if (sound) AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
            // Passes on the reward the action reports as granted, not the tile's own freeRw or
            // premiumRw.
            Claimed(r.granted);
            return;
        // Any other outcome leaves the tile unchanged and shows no message.
        default:
            return;
    }
}

void BattlePassItem::OnEnable() {
    // The lock and the claimable mark depend on IsPremium, so a purchase must reach a tile that is
    // already showing.
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnBuyBattlePass.AddListener(this, &BattlePassItem::ReInit);
}

void BattlePassItem::OnDisable() {
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnBuyBattlePass.RemoveListener(this, &BattlePassItem::ReInit);
}
