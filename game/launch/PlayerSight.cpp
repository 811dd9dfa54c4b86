#include "game/launch/PlayerSight.h"

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/ui/TutArrow.h"

namespace {

std::string PathOf(const engine::GameObject* go) {
    std::string path = go->name();
    for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

bool EndsWithNames(std::string_view path, std::string_view suffix) {
    if (path.size() < suffix.size() || path.substr(path.size() - suffix.size()) != suffix) return false;
    return path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/';
}

bool HasName(std::string_view path, std::string_view name) {
    for (std::size_t at = path.find(name); at != std::string_view::npos; at = path.find(name, at + 1)) {
        const bool starts = at == 0 || path[at - 1] == '/';
        const std::size_t end = at + name.size();
        if (starts && (end == path.size() || path[end] == '/')) return true;
    }
    return false;
}

bool OnScreen(engine::Vector2 p) {
    const engine::Vector2 size = engine::ui::Screen::size();
    return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y;
}

}  // namespace

PlayerSight PlayerSight::Look() {
    PlayerSight sight;
    // A button counts when a tap at its centre reaches it: drawn, on top.
    for (engine::ui::Button* button : engine::Object::FindObjectsOfType<engine::ui::Button>()) {
        if (!button->isActiveAndEnabled() || !button->IsInteractable()) continue;
        auto* rect = button->gameObject()->GetComponent<engine::ui::RectTransform>();
        if (!rect) continue;
        const engine::ui::Rect r = rect->worldRect();
        const engine::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
        if (!OnScreen(centre)) continue;
        engine::GameObject* top = engine::ui::EventSystem::RaycastTop(centre);
        if (!top || !(top == button->gameObject() || top->transform()->IsChildOf(button->transform())))
            continue;
        sight.buttons.push_back({PathOf(button->gameObject()), centre});
    }
    if (engine::Camera* cam = engine::Camera::main()) {
        for (engine::SpriteRenderer* sprite : engine::Object::FindObjectsOfType<engine::SpriteRenderer>()) {
            if (!sprite->isActiveAndEnabled() || sprite->color().a <= 0.01f) continue;
            const std::string& name = sprite->sprite();
            if (!name.starts_with("Novice_") && !name.starts_with("Hero_") && name != "ProductionShip")
                continue;
            const engine::Vector3 scale = sprite->transform()->lossyScale();
            if (std::abs(scale.x) < 0.05f) continue;  // not shown yet
            const engine::Vector3 s = cam->WorldToScreenPoint(sprite->transform()->position());
            if (OnScreen({s.x, s.y})) sight.field.push_back({name, {s.x, s.y}});
        }
    }
    for (TutArrow* arrow : engine::Object::FindObjectsOfType<TutArrow>()) {
        auto* rect = arrow->gameObject()->GetComponent<engine::ui::RectTransform>();
        if (!rect || !arrow->isActiveAndEnabled()) continue;
        const engine::ui::Rect r = rect->worldRect();
        // It points down at what lies under it, or, flipped, up at what lies over it.
        const bool flipped = arrow->transform()->localScale().y < 0;
        const engine::Vector2 tip{r.x + r.width / 2, flipped ? r.y + r.height : r.y};
        const engine::Vector2 beyond{tip.x, tip.y + (flipped ? r.height * 0.6f : -r.height * 0.6f)};
        if (OnScreen(beyond)) sight.arrowTip = beyond;
    }
    return sight;
}

const PlayerSight::Seen* PlayerSight::Button(std::string_view suffix) const {
    for (const Seen& b : buttons)
        if (EndsWithNames(b.name, suffix)) return &b;
    return nullptr;
}

const PlayerSight::Seen* PlayerSight::ButtonIn(std::string_view part, std::string_view suffix) const {
    for (const Seen& b : buttons)
        if (HasName(b.name, part) && EndsWithNames(b.name, suffix)) return &b;
    return nullptr;
}

std::vector<const PlayerSight::Seen*> PlayerSight::Field(std::string_view prefix) const {
    std::vector<const Seen*> out;
    for (const Seen& f : field)
        if (f.name.starts_with(prefix)) out.push_back(&f);
    return out;
}
