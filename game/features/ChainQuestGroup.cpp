/*
 * Draws the quest chain selected by the profile's chain index: one row per step and a master row
 * for the finishing bonus. Init looks up the template, fills the rows, then calls InitMasterItem,
 * which relies on the currentTemplate just stored. OnEnable only subscribes, so the rows are
 * filled by a direct call to Init or by the next quest event.
 */
#include "game/features/ChainQuestGroup.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/QuestSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/QuestData.h"
#include "game/data/UserProfile.h"
#include "game/features/ChainQuestItem.h"
#include "game/features/PopupShowReward.h"
#include "game/features/RewardItem.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIProgressBar.h"
#include "game/ui/UIScrollview.h"
#include "game/ui/UIShortcutButton.h"

namespace {

// Null until the profile is loaded, so callers treat an unloaded profile like a missing one.
QuestData* Quests() {
    UserProfile* u = UserProfile::Peek();
    return u && u->Loaded ? u->QuestData.get() : nullptr;
}

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void ChainQuestGroup::Init() {
    QuestData* quests = Quests();
    const ConfigManager* cfg = ConfigManager::Peek();
    // Null when the profile, the config or the template is missing; no step rows are made then.
    currentTemplate = quests && cfg && cfg->QuestSystemCfg
                          ? cfg->QuestSystemCfg->GetChainQuestTemplate(quests->ChainQuestIndex)
                          : nullptr;
    if (questView) questView->Renew();
    if (currentTemplate && questView) {
        const int stage = quests->ChainQuestStage;
        Quest* current = quests->GetCurrentChainQuest();
        for (std::size_t i = 0; i < currentTemplate->ListQuest.size(); ++i) {
            ChainQuestItem* row = questView->NewObject<ChainQuestItem>(static_cast<int>(i));
            if (!row) break;
            const int step = static_cast<int>(i) + 1;
            const QuestConfig* stepCfg = cfg->QuestSystemCfg->GetQuest(currentTemplate->ListQuest[i]);
            // With stage 2 in a chain of five, rows 0 and 1 get a full bar, row 2 follows the live
            // quest, and rows 3 and 4 stay at 0. If there is no live quest, the row at the stage
            // is drawn from its config with an empty bar.
            if (static_cast<int>(i) == stage && current)
                row->Init(*current, step);
            else if (stepCfg)
                row->Init(*stepCfg, static_cast<int>(i) < stage ? 1.0f : 0.0f, step);
        }
    }
    InitMasterItem();
}

void ChainQuestGroup::InitMasterItem() {
    if (!masterItem) return;
    ChainQuestItem& m = *masterItem;
    // The master row reuses the step row's class, so the parts the bonus has no use for are
    // switched off.
    Show(m.shortcutBtn.get(), false);
    Show(m.highlight.get(), false);
    // Init runs again at each quest event; without this the claim handler would pile up and one
    // tap would call it several times.
    if (m.Interaction) m.Interaction->onClick.RemoveAllListeners();
    if (!currentTemplate) {
        // Every chain is finished: nothing left to claim.
        if (m.stageLb) m.stageLb->SetText("");
        if (m.descLb) m.descLb->SetText(Localization::Get(KEY_LOCALIZATION::ChainQuestAllDone));
        if (m.QuantityLb) m.QuantityLb->SetText("");
        if (m.progressBar) m.progressBar->SetValue(1.0f, true);
        Show(m.rewardItem.get(), false);
        Show(m.Interaction.get(), false);
        if (m.disableBtn) m.disableBtn->SetActive(false);
        if (m.claimedObj) m.claimedObj->SetActive(true);
        return;
    }
    const int steps = static_cast<int>(currentTemplate->ListQuest.size());
    QuestData* quests = Quests();
    const int stage = quests ? quests->ChainQuestStage : 0;
    // The bonus is numbered after the last step: a chain of five labels it stage 6.
    m.SetStage(steps + 1);
    if (m.descLb) m.descLb->SetText(Localization::Get(KEY_LOCALIZATION::CompleteAllChainQuest));
    // Stage 3 of 5 gives 0.6 and the text 3/5, with the 3 in the row's text colour. A chain
    // without steps counts as full.
    if (m.progressBar) m.progressBar->SetValue(steps > 0 ? static_cast<float>(stage) / steps : 1.0f, true);
    if (m.QuantityLb)
        m.QuantityLb->SetText("<color=#" + m.textHexColor + ">" + std::to_string(stage) + "</color>/" +
                              std::to_string(steps));
    Show(m.rewardItem.get(), true);
    if (m.rewardItem)
        m.rewardItem->Init(Reward(currentTemplate->FinishRewardName, currentTemplate->FinishRewardQuantity));
    if (m.claimedObj) m.claimedObj->SetActive(false);
    // The stage is the index of the current step, so it equals the number of steps once the last
    // one is behind. The claim button and its disabled twin are shown in turn, and the handler is
    // attached only when ready.
    const bool ready = stage >= steps;
    Show(m.Interaction.get(), ready);
    if (m.disableBtn) m.disableBtn->SetActive(!ready);
    if (ready && m.Interaction)
        m.Interaction->onClick.AddListener(this, &ChainQuestGroup::FinishChainQuestTemplate);
}

void ChainQuestGroup::FinishChainQuestTemplate() {
    QuestData* quests = Quests();
    if (!quests) return;
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    // QuestData decides whether the bonus is paid; an empty result shows no popup, though the
    // click sound has already played.
    if (std::optional<Reward> granted = quests->FinishChainQuestTemplate())
        PopupShowReward::Show(*granted, "", 5.0f);
}

void ChainQuestGroup::OnEnable() {
    Listen(true);
}

void ChainQuestGroup::OnDisable() {
    Listen(false);
}

void ChainQuestGroup::Listen(bool on) {
    auto* hub = on ? EventGlobalManager::Instance() : EventGlobalManager::Peek();
    if (!hub) return;
    if (on)
        hub->OnUpdateQuest.AddListener(this, &ChainQuestGroup::Init);
    else
        hub->OnUpdateQuest.RemoveListener(this, &ChainQuestGroup::Init);
}
