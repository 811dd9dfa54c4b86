#pragma once

#include <array>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/platform/DateTime.h"
#include "engine/tween/Tween.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/RESOURCE.h"

class AbsPlayerController;
class PlayerInGameManager;

// The merge state of the main field: the pointer controls (pick, hold,
// drag, drop and double tap), the merge rules and auto play. Made by the
// field when it starts; lives as long as the field.
class MergeController {
  public:
    static constexpr float MAX_MERGEABLE_DISTANCE = 0.5f;
    static constexpr float MAX_TOUCH_DISTANCE = 0.2f;
    static constexpr float DOUBLE_CLICK_TIME = 0.5f;
    static constexpr float MOVE_DOUBLE_TAP_DURATION = 0.2f;
    // A dragged unit stays clear of the production panel below and the stage
    // and boss bars above.
    static constexpr float posYMoveMin = -2.2f;
    static constexpr float posYMoveMax = 1.4f;
    static constexpr float TIME_DELAY_MERGE = 0.7f;
    static constexpr float AUTO_MERGE_DURATION = 0.3f;

    PlayerInGameManager* playerManager = nullptr;
    float doubleMergeChance = 0.0f;  // percent
    AbsPlayerController* currentControlledNovice = nullptr;
    AbsPlayerController* targetMergeNovice = nullptr;
    engine::Vector3 offset, posClick, newPos;
    float timeDelayShowInfo = 0.0f;
    HERO cacheHeroSelect = HERO::NONE;
    bool isShowHighlight = false;
    double firstClickTimeStamp = 0.0;  // unscaled seconds
    bool isCheckDoubleClick = false;
    bool isMerging = false;
    float timeDelayMerge = 1.0f;
    // The two moves of the auto-play pair in flight.
    std::array<engine::Tween, 2> tweens;

    // Attaches the controls to the field's pointer callbacks and auto play to OnAutoPlayFrame.
    explicit MergeController(PlayerInGameManager* manager);
    ~MergeController();
    MergeController(const MergeController&) = delete;
    MergeController& operator=(const MergeController&) = delete;

    // Press: picks the mergeable unit under the point.
    void FindCurrentControlledNovice(engine::Vector3 point);
    // Hold and drag: the hold timers, then the held unit follows within the band.
    void MoveHero(engine::Vector3 point);
    // Release: a drop merge, a double-tap merge, or the new place saved.
    void ManualMerge(engine::Vector3 point);

    // The shared merge step: the pair leaves, the result stands where target1 stood.
    void Merge(AbsPlayerController* target1, AbsPlayerController* target2);
    // The next novice tier of a pair of this code (two up by the double-merge chance).
    HERO GetNextTier(HERO codeName);
    // The draw for a NOVICE9, NOVICE10 or NOVICE11 pair; NONE for other codes.
    HERO GetHERO(HERO mergeFrom);
    void UpdateBuff();
    // What a hero merge shows: the element for the merge effect, the pooled
    // effect and the result popup after the delay both chosen by the pair
    // and the hero's rarity (nothing for a common result).
    void SpawnMergeHeroFx(HERO pair, HERO newHero, bool needShare, RESOURCE piece);
    // The legend sale a merge opened at `from` (recorded with the merge):
    // queues its popup, ending 3 days after.
    static void ShowLegendSale(HERO hero, engine::DateTime from);

    // Each OnAutoPlayFrame: every second tick one eligible pair moves together and merges.
    void AutoPlay();
    // Stops auto play's moves without completing them, frees the pair and empties both slots.
    void CancelAllCurrentAutoPlay();

  private:
    AbsPlayerController* FindMergeTarget() const;
    void DoubleClickMerge();
    void HightlightSameTier();
    void LetGo();
    bool IsAutoMoving(const AbsPlayerController* unit) const;
    void NoviceMerge(engine::Vector3 at, HERO pair);
    void HeroMerge(engine::Vector3 at, HERO pair);

    // The pair auto play is moving (freed again when it is cancelled).
    std::array<engine::Ref<AbsPlayerController>, 2> autoPair_{};
    int autoArrived_ = 0;
};
