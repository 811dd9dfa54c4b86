#pragma once

#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "game/config/enums/RARITY.h"
#include "game/core/SyncBehaviour.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class LayoutGroup;
class RectTransform;
}  // namespace engine::ui
class UISprite;

// A hero's star level: one star per star up to 7 (the first enlarged), above
// 7 one badge of a rarity frame with 1 to 3 marks and the tier number.
class StarBar : public SyncBehaviour {
  public:
    static constexpr int kMaxNormalStar = 7;
    static constexpr float kFirstStarScale = 1.25f;
    static constexpr const char* kAtlas = "stars";

    int Star = 4;
    RARITY Rarity = RARITY::NONE;
    bool SameSize = false;  // the template's: never enlarge the first star
    int SuperStar = 0;
    int SuperLevel = 0;
    std::vector<engine::Ref<UISprite>> ListObjects;
    bool firstInit = true;

    // Template parts.
    engine::Ref<engine::ui::RectTransform> Root;  // the stars' container
    engine::Ref<UISprite> templateStar;           // kept hidden
    engine::Ref<engine::ui::LayoutGroup> layout;
    engine::Ref<engine::GameObject> normalGroup;
    engine::Ref<engine::GameObject> superGroup;
    engine::Ref<UISprite> superBG;
    engine::Ref<UISprite> superLevel;

    // Builds a star bar named name under the builder's parent, stars of
    // starSize pixels; the bar node becomes current.
    static StarBar* Make(engine::ui::Builder& b, const std::string& name, float starSize);
    // The badge of a star above 7: marks (1 to 3) and tier.
    static int SuperStarOf(int star);
    static int SuperLevelOf(int star);

    // Redraws unless star and rarity equal the last drawn; star 0 leaves it empty.
    void Setup(int star, RARITY rarity, bool sameSize);
    // True while the one-frame ordering of the stars is pending.
    bool IsOrdering() const { return IsRoutineRunning(ordering_); }

  private:
    void Init(bool sameSize);
    void Clear();
    UISprite* NewStar(int index, bool isSuper);
    engine::Routine UpdateStarDepth(bool sameSize);

    engine::RoutineHandle ordering_;
};
