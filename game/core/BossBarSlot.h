#pragma once

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}  // namespace engine::ui

// The boss bar a screen lends a campaign mini-boss (the hub's OnAskBossBar):
// the group shown while the boss fights and the fill of its hit points;
// both empty when no screen has one.
struct BossBarSlot {
    engine::GameObject* group = nullptr;
    engine::ui::Image* fill = nullptr;
};
