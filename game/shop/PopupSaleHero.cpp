/*
 * Shows a timed sale built around one hero. Show obtains the panel and hands it the pack; OnAppear
 * lets the base start the countdown, then fills the reward cells, the title and the hero view. The
 * first shown reward plays two parts: it fills cell 0 and its code names the hero for the title
 * and the animation.
 */
#include "game/shop/PopupSaleHero.h"

#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/render/SkeletonData.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Builder.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/StringExtensions.h"
#include "game/data/Reward.h"
#include "game/features/RewardItem.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"

namespace {
constexpr float kCell = 190.0f;
constexpr const char* kIdle = "idle";
}  // namespace

PopupSaleHero* PopupSaleHero::Show(const ShopPack& pack, const engine::DateTime& time) {
    GUIManager* gui = GUIManager::Instance();
    // Null when there is no GUI manager or it gives no panel, so callers must check the result.
    auto* popup = gui ? gui->NewPanel<PopupSaleHero>(UI_PANEL::PopupSaleHero) : nullptr;
    if (popup) popup->OnAppear(pack, time);
    return popup;
}

void PopupSaleHero::Build(engine::ui::Builder& b) {
    RewardItem::RegisterTemplate();
    BuildFrame(b, 1400, 820, [&] {
        b.Image("HeroStage").Size(460, 540).Pos(-420, 0).Color(0x00000055).RaycastTarget(false).Children([&] {
            b.Node("Hero").Stretch(10).Add<engine::SkeletonGraphic>().Bind(&skeHero).Active(false);
        });
        // Four cells and three gaps make 4 * 190 + 3 * 20 = 820. Centred at 230 the row spans -180
        // to 640, just right of the hero stage, which ends at -190.
        b.Node("Rewards").Size(kRewardCells * kCell + (kRewardCells - 1) * 20, kCell).Pos(230, 20).Row(20);
        b.Children([&] {
            for (int i = 0; i < kRewardCells; ++i) {
                b.Node("Reward" + std::to_string(i)).Size(kCell, kCell);
                auto* cell = b.node().AddComponent<RewardItem>();
                cell->Build(b, kCell);
                reward[i] = cell;
            }
        });
    });
}

void PopupSaleHero::OnAppear(const ShopPack& sale, const engine::DateTime& time) {
    // Goes first: ShownRewards and the title below read the pack that it stores.
    OpenSale(sale, time);
    const ConfigRewardList shown = ShownRewards();
    for (int i = 0; i < kRewardCells; ++i) {
        if (!reward[i]) continue;
        // With two rewards, cells 2 and 3 are switched off; a fifth reward would not be drawn.
        const bool used = i < static_cast<int>(shown.size());
        reward[i]->gameObject()->SetActive(used);
        if (used) reward[i]->Init(Reward(shown[i]));
    }
    const std::string hero = shown.empty() ? std::string() : shown.front().CodeName;
    // The pack's localized name is a pattern that takes the hero's localized name.
    if (txtTit)
        txtTit->SetText(StringExtensions::FillFormat(Localization::Get(EnumName(pack.CodeName)),
                                                     {Localization::Get(hero)}));
    ShowHero(hero);
}

void PopupSaleHero::ShowHero(const std::string& heroCode) {
    const ConfigManager* cfg = ConfigManager::Peek();
    const HeroConfig* config =
        cfg && cfg->HeroSystemCfg
            ? cfg->HeroSystemCfg->GetHeroByName(StringExtensions::ToEnum<HERO>(heroCode))
            : nullptr;
    if (!skeHero) return;
    // Without skeletal data the view is as the template has it (hidden), never the last offer's hero.
    const bool animated = config && !config->skeletonData.empty();
    skeHero->gameObject()->SetActive(animated);
    if (!animated) return;
    // No skeletal art ships with the game: the view stands in for the hero's asset under its name.
    skeHero->SetSkeletonData(engine::SkeletonData::WithClip(config->skeletonData, kIdle, 1.0f));
    // The order matters: Initialize works from the data just set, and the animation state is used
    // only after it. Idle loops on track 0.
    skeHero->Initialize();
    skeHero->state().SetAnimation(0, kIdle, true);
}
