#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "game/config/enums/QUEST_ACTION.h"
#include "game/config/enums/ShortcutType.h"
#include "game/data/Quest.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class Builder;
class Button;
class Image;
class Text;
}  // namespace engine::ui
struct QuestConfig;
class RewardItem;
class UIProgressBar;
class UIShortcutButton;

// One quest row: the action's text, the progress, the reward, and the claim
// button while claimable (a shortcut to the quest's feature while it is
// neither claimable nor finished). Interaction is the claim button.
class QuestItem : public UIItem {
  public:
    static constexpr const char* kTemplate = "Features.QuestItem";
    static constexpr float kWidth = 1100.0f, kHeight = 150.0f;

    engine::Ref<engine::ui::Image> highlight;
    engine::Ref<RewardItem> rewardItem;
    engine::Ref<UIProgressBar> progressBar;
    engine::Ref<UIShortcutButton> shortcutBtn;   // optional; shows the feature's lock state
    engine::Ref<engine::GameObject> disableBtn;  // optional
    engine::Ref<engine::ui::Text> disableLb, descLb;
    engine::Ref<engine::GameObject> claimedObj;  // optional
    std::string textHexColor = "F6B236";
    QUEST_ACTION specialAction = QUEST_ACTION::NONE;
    Quest data;                        // the quest shown (its code), when hasQuest
    const QuestConfig* cfg = nullptr;  // the row shown
    bool hasQuest = false;

    static void RegisterTemplate();
    // The row's widgets on the builder's node (also the chain row's).
    void Build(engine::ui::Builder& b);

    using UIItem::Init;
    // The live row of a held quest.
    void Init(const Quest& quest, QUEST_ACTION special);
    // A static row of a chain step that is not the current one: percent of
    // its first target (1 done, 0 to come).
    void Init(const QuestConfig& config, float percent);
    // The claim: nothing unless the held quest is claimable (a second tap
    // finds it claimed). The reward popup shows once stored.
    void Claim();
    // Init again from the held quest.
    void Refresh();

  protected:
    // "<color=#hex>value</color>/require".
    std::string Progress(long long value, long long require) const;
    void ShowClaim(bool on);
    // Points the shortcut button at a feature (NONE: hidden) and redraws its lock state.
    void SetShortcut(ShortcutType type, bool shown);
};
