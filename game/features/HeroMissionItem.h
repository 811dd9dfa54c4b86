#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class CanvasGroup;
class Image;
}  // namespace engine::ui
class Hero;
class StarBar;
struct InfoHeroMission;

// A hero avatar of the mission board and of the hero selection's slots:
// portrait, element, stars and rarity backdrop; greyed with a mark when the
// hero is away on a mission; an empty slot shows nothing.
class HeroMissionItem : public engine::Behaviour {
  public:
    static constexpr const char* kTemplate = "Features.HeroMissionItem";
    static constexpr float kSize = 150.0f;

    engine::Ref<engine::ui::CanvasGroup> groupAvatar;
    engine::Ref<engine::ui::Image> uiAvatar, uiElement, heroColorBG;
    engine::Ref<StarBar> starBar;
    engine::Ref<engine::GameObject> objDispatched;

    // Registers the avatar's template once.
    static void RegisterTemplate();

    // A board avatar (dispatched: alpha 0.6 and the mark).
    void Init(const InfoHeroMission& info);
    // A filled slot.
    void Init(const Hero& hero);
    // An empty slot.
    void Init();

  private:
    void Draw(const Hero& hero);
};
