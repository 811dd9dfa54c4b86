/*
 * Runs the supply box through two hub events, one that shows it and one that opens it. The flags
 * canClick and isOpening hold its state: showing sets canClick after 0.5 s, opening trades it for
 * isOpening, and OpenBox clears that before it pays. The reward goes through ClaimActions first,
 * and a popup follows if the claim applied and the main screen is free for it.
 */
#include "game/modes/production/SuppliesController.h"

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "game/config/ConfigManager.h"
#include "game/config/ProductConfig.h"
#include "game/config/enums/UI_PANEL.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/CampaignData.h"
#include "game/data/ClaimActions.h"
#include "game/data/ProductData.h"
#include "game/data/QuestData.h"
#include "game/data/Reward.h"
#include "game/data/RewardList.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UIPanel.h"

namespace {
// Lambdas can't be compared, so the listeners are registered under these keys and OnDisable passes
// the same keys to remove them.
enum : std::uintptr_t { kActive = 1, kOpen };
}  // namespace

void SuppliesController::OnEnable() {
    canClick = false;
    if (engine::GameObject* go = model.get()) go->SetActive(false);
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) {
        hub->ActiveSuppliesBox.AddListener(this, kActive, [this] { ActiveSupplies(); });
        hub->OpenSuppliesBox.AddListener(this, kOpen, [this] { OnClickSupplies(); });
    }
}

void SuppliesController::OnDisable() {
    if (EventGlobalManager* hub = EventGlobalManager::Peek()) {
        hub->ActiveSuppliesBox.RemoveListener(this, kActive);
        hub->OpenSuppliesBox.RemoveListener(this, kOpen);
    }
}

void SuppliesController::ActiveSupplies() {
    if (canClick || isOpening) return;
    if (engine::GameObject* go = model.get()) go->SetActive(true);
    if (anim) anim->Play("Start");
    StartRoutine(Context::IECallback(0.5f, [this] { canClick = true; }));
}

void SuppliesController::OnClickSupplies() {
    if (!canClick) return;
    // Cleared at once, so a second open event during the 0.5 s wait can't start a second payout.
    // isOpening takes over and keeps ActiveSupplies from showing the box anew meanwhile.
    canClick = false;
    isOpening = true;
    if (anim) anim->SetTrigger("isOpen");
    StartRoutine(Context::IECallback(0.5f, [this] { OpenBox(); }));
}

void SuppliesController::OpenBox() {
    UserProfile* p = UserProfile::Peek();
    const ConfigManager* cfg = ConfigManager::Peek();
    const ProductConfig* product = cfg ? cfg->ProductCfg.get() : nullptr;
    // Reset ahead of the guard, so that a missing profile or config pays nothing but still lets
    // the box be called in again.
    isOpening = false;
    if (!p || !p->Production || !product) return;
    Reward reward;
    if (product->SupplyGemRate >= static_cast<float>(engine::Random::Range(0, 100))) {
        reward = Reward("GEM", product->SupplyGemAmount);
    } else {
        const int level = p->Campaign ? p->Campaign->PlayerLevel() : 1;
        // Level 1 pays the base alone, and each further level adds the factor. With factor 1.5,
        // base 100 and level 4 the sum is 104.5, which nearbyint in its default mode rounds to the
        // even 104.
        const float gold = product->SupplyGoldFactor * static_cast<float>(level - 1) +
                           static_cast<float>(product->SupplyGoldBase);
        reward = Reward("GOLD", static_cast<std::int64_t>(std::nearbyint(gold)));
    }
    if (!Applied(ClaimActions::SupplyBox(*p, reward))) return;
    // The popup only over the main screen with no popup, or the win or lose popup, on top.
    if (GUIManager* gui = GUIManager::Peek(); gui && UserDataLinks::ShowReward) {
        const UIPanel* screen = gui->GetCurrentScreen();
        const UIPanel* top = gui->GetTopPopup();
        if (screen && screen->GetID() == UI_PANEL::MainScreen &&
            (!top || top->GetID() == UI_PANEL::PopupWin || top->GetID() == UI_PANEL::PopupLose)) {
            RewardList shown;
            shown.Add(reward);
            UserDataLinks::ShowReward(shown, "", 3.0f);
        }
    }
}
