#include "game/ui/TutArrow.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

void TutArrow::Start() {
    myTransform = transform();
    Snap();
    if (!myCanvas) myCanvas = GetComponent<engine::ui::Canvas>();
    if (myCanvas) myCanvas->SetSortingLayerName("UI");
}

void TutArrow::OnEnable() {
    Snap();
}

void TutArrow::Snap() {
    if (ListTargets.empty() || !ListTargets[targetIndex]) return;
    engine::Transform* target = ListTargets[targetIndex].get();
    // The offset is in the field's units; the arrow stands on the screen, so
    // a target on the field (the ship, a unit) is seen through the camera.
    engine::Camera* cam = engine::Camera::main();
    const auto* canvas = target->gameObject()->GetComponentInParent<engine::ui::Canvas>();
    const bool onScreen = canvas && canvas->renderMode() != engine::ui::RenderMode::WorldSpace;
    engine::Vector3 to = target->position();
    if (onScreen) {
        // At the middle of what is drawn, whatever its pivot.
        if (const auto* rect = target->gameObject()->GetComponent<engine::ui::RectTransform>()) {
            const engine::ui::Rect r = rect->worldRect();
            to = {r.x + r.width / 2, r.y + r.height / 2, to.z};
        }
        const float pixelsPerUnit = cam && cam->orthographicSize() > 0
                                        ? engine::ui::Screen::size().y / (2 * cam->orthographicSize())
                                        : 1;
        to.y += Cfg.ArrowOffsetY * pixelsPerUnit;
    } else if (cam) {
        to.y += Cfg.ArrowOffsetY;
        to = cam->WorldToScreenPoint(to);
    }
    to.z = transform()->position().z;
    transform()->SetPosition(to);
}

void TutArrow::Update() {
    if (ListTargets.empty() || !ListTargets[targetIndex]) return;
    transform()->SetLocalScale(Cfg.ArrowOffsetY < 0 ? engine::Vector3(1, -1, 1) : engine::Vector3(1, 1, 1));
    Snap();
}
