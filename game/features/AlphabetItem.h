#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/config/enums/STATUS_ALPHABET.h"
#include "game/data/Reward.h"

namespace engine::ui {
class Builder;
class Image;
}  // namespace engine::ui
class RewardItem;

// One of the day's five exchange rewards: to come, the next one, or taken.
class AlphabetItem : public engine::Behaviour {
  public:
    static constexpr std::uint32_t kBgLocked = 0x2E3B55FF, kBgReached = 0x3F6FD8FF;

    engine::Ref<engine::ui::Image> imgBg;
    engine::Ref<RewardItem> rewardItem;
    engine::Ref<engine::GameObject> imgClaim, imgChose;
    STATUS_ALPHABET status = STATUS_ALPHABET::LOCK;

    static AlphabetItem* Build(engine::ui::Builder& b);

    void Init(const Reward& reward, STATUS_ALPHABET state);
};
