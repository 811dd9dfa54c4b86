#include "game/launch/PlayerSight.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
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

// The first object of that name under t (t included), depth first.
engine::Transform* FindByName(engine::Transform* t, std::string_view name) {
    if (t->gameObject()->name() == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::Transform* found = FindByName(t->GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace

PlayerSight PlayerSight::Look() {
    PlayerSight sight;
    // The screen's panels: the root canvases drawn over the field.
    // Buttons, and sliders (a finger drags them): what can be used.
    std::vector<engine::ui::Selectable*> buttons;
    std::vector<TutArrow*> arrows;
    engine::GameObject* slots = nullptr;
    for (engine::ui::Canvas* canvas : engine::ui::Canvas::AllCanvases()) {
        if (!canvas->isRootCanvas() || canvas->renderMode() == engine::ui::RenderMode::WorldSpace) continue;
        for (engine::ui::Button* b : canvas->GetComponentsInChildren<engine::ui::Button>())
            buttons.push_back(b);
        for (engine::ui::Slider* s : canvas->GetComponentsInChildren<engine::ui::Slider>())
            buttons.push_back(s);
        for (TutArrow* a : canvas->GetComponentsInChildren<TutArrow>()) arrows.push_back(a);
        if (!slots)
            if (engine::Transform* t = FindByName(canvas->transform(), "NoviceSlots"))
                slots = t->gameObject();
    }
    // What might be seen, and the points where a finger would meet it; what
    // lies on top at all those points is found in one pass over the drawing.
    constexpr float kAt[][2] = {{0.5f, 0.5f}, {0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}};
    constexpr std::size_t kPoints = std::size(kAt);
    const engine::Vector2 size = engine::ui::Screen::size();
    std::vector<engine::Vector2> points{{size.x * 0.35f, size.y * 0.45f}};  // the field's middle
    std::vector<engine::ui::Selectable*> shown;
    for (engine::ui::Selectable* button : buttons) {
        if (!button->isActiveAndEnabled() || !button->IsInteractable()) continue;
        auto* rect = button->gameObject()->GetComponent<engine::ui::RectTransform>();
        if (!rect) continue;
        // Its centre, else a few points near its edges (a full-screen background behind a popup's box).
        const engine::ui::Rect r = rect->worldRect();
        for (const auto& k : kAt) points.push_back({r.x + r.width * k[0], r.y + r.height * k[1]});
        shown.push_back(button);
    }
    std::vector<Seen> pictures;
    if (engine::Camera* cam = engine::Camera::main())
        for (engine::Renderer* r : engine::Renderer::All()) {
            // Units and the ship draw their bodies on a "Body" child; bullets and effects, many, are skipped
            // cheaply.
            if (r->gameObject()->name() != "Body") continue;
            auto* sprite = dynamic_cast<engine::SpriteRenderer*>(r);
            if (!sprite || sprite->color().a <= 0.01f) continue;
            const std::string& name = sprite->sprite();
            if (!name.starts_with("Novice_") && !name.starts_with("Hero_") && name != "ProductionShip")
                continue;
            const engine::Vector3 scale = sprite->transform()->lossyScale();
            if (std::abs(scale.x) < 0.05f) continue;  // not shown yet
            const engine::Vector3 s = cam->WorldToScreenPoint(sprite->transform()->position());
            if (!OnScreen({s.x, s.y})) continue;
            pictures.push_back({name, {s.x, s.y}});
            points.push_back({s.x, s.y});
        }
    const std::vector<engine::GameObject*> tops = engine::ui::EventSystem::RaycastTops(points);
    if (tops.front()) sight.fieldCover = PathOf(tops.front());
    // A button counts when a tap on it reaches it: drawn, on top.
    for (std::size_t b = 0; b < shown.size(); ++b)
        for (std::size_t k = 0; k < kPoints; ++k) {
            const std::size_t i = 1 + b * kPoints + k;
            engine::GameObject* top = tops[i];
            if (!OnScreen(points[i]) || !top) continue;
            if (top != shown[b]->gameObject() && !top->transform()->IsChildOf(shown[b]->transform()))
                continue;
            sight.buttons.push_back({PathOf(shown[b]->gameObject()), points[i]});
            break;
        }
    // Under a panel or popup a picture is not seen (nor reached by a finger).
    for (std::size_t p = 0; p < pictures.size(); ++p) {
        engine::GameObject* over = tops[1 + shown.size() * kPoints + p];
        if (over && PathOf(over).find("PopupTutorial") == std::string::npos) continue;
        sight.field.push_back(std::move(pictures[p]));
    }
    // In no set order as drawn: sorted, so a seed plays the same.
    std::sort(sight.field.begin(), sight.field.end(), [](const Seen& a, const Seen& b) {
        if (a.name != b.name) return a.name < b.name;
        if (a.at.x != b.at.x) return a.at.x < b.at.x;
        return a.at.y < b.at.y;
    });
    if (slots && slots->activeInHierarchy())
        for (int i = 0; i < slots->transform()->childCount(); ++i) {
            engine::GameObject* slot = slots->transform()->GetChild(i)->gameObject();
            if (!slot->activeInHierarchy()) continue;
            ++sight.slotsShown;
            engine::Transform* on = slot->transform()->Find("On");
            if (on && on->gameObject()->activeInHierarchy()) ++sight.slotsLit;
        }
    for (TutArrow* arrow : arrows) {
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
