#include "game/ui/TutArrow.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Canvas.h"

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
    engine::Vector3 to = ListTargets[targetIndex]->position();
    to.y += Cfg.ArrowOffsetY;
    to.z = transform()->position().z;
    transform()->SetPosition(to);
}

void TutArrow::Update() {
    if (ListTargets.empty() || !ListTargets[targetIndex]) return;
    transform()->SetLocalScale(Cfg.ArrowOffsetY < 0 ? engine::Vector3(1, -1, 1) : engine::Vector3(1, 1, 1));
    Snap();
}
