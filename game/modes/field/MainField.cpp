/*
 * Puts together the main field at run time: the spawn grid, the unit manager with its units and
 * bullets built ahead, the ship with its labels and bar, and the supply box. Build runs from top
 * to bottom, setting up the grid before it asks for the manager, and hands back pointers to the
 * main parts in a MainField value. The helpers above it make small world-space canvases parented
 * to the ship, so they keep their place beside it. Ship and box are both placed from one point in
 * the camera's view.
 */
#include "game/modes/field/MainField.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/GetPositionPlayer.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"
#include "game/bullets/shots/ShotTemplates.h"
#include "game/modes/field/BulletInitUpdateInGame.h"
#include "game/modes/field/PlayerInGameManager.h"
#include "game/modes/production/ShipController.h"
#include "game/modes/production/SuppliesController.h"
#include "game/ui/TutObjective.h"

namespace {

// A caption in the field's world space, over the units.
engine::ui::Text* WorldLabel(engine::GameObject& parent, const char* name, engine::Vector2 at, int fontSize) {
    // The rect is 16 by 4 and the scale 0.08, so under an unscaled parent the label covers 1.28 by
    // 0.32 world units.
    engine::GameObject* go = engine::GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition({at.x, at.y, 0.0f});
    go->transform()->SetLocalScale({0.08f, 0.08f, 1.0f});
    go->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({16.0f, 4.0f});
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::RenderMode::WorldSpace);
    // Order 30 puts the label over the ship's sprite, which Build draws at 5.
    canvas->SetSortingOrder(30);
    auto* text = go->AddComponent<engine::ui::Text>();
    text->SetAlignment(engine::ui::Align::Center);
    text->SetOverflow(engine::ui::Text::Overflow::Overflow);
    text->SetFontSize(fontSize);
    text->SetBold(true);
    return text;
}

// The ship's production bar under it: a dark track and the fill of the next novice.
engine::ui::Image* WorldBar(engine::GameObject& parent, engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create("Progress", parent.transform());
    go->transform()->SetLocalPosition({at.x, at.y, 0.0f});
    go->transform()->SetLocalScale({0.08f, 0.08f, 1.0f});
    go->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({16.0f, 1.5f});
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::RenderMode::WorldSpace);
    canvas->SetSortingOrder(30);
    auto* track = go->AddComponent<engine::ui::Image>();
    track->SetColor({0.05f, 0.07f, 0.12f, 0.9f});
    // The fill is a child of the track and has its size, so it is drawn over the track and hides
    // it when full.
    engine::GameObject* fillGo = engine::GameObject::Create("Fill", go->transform());
    fillGo->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({16.0f, 1.5f});
    auto* fill = fillGo->AddComponent<engine::ui::Image>();
    fill->SetColor({0.3f, 0.76f, 0.42f, 1.0f});
    fill->SetType(engine::ui::Image::Type::Filled);
    fill->SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
    // The fill is handed back, not the track: Build stores it as the ship's processBar.
    return fill;
}

}  // namespace

MainField MainField::Build(engine::Camera* camera) {
    // The main camera can be missing too, so the ship's placing below tests the pointer again.
    if (!camera) camera = engine::Camera::main();
    GetPositionPlayer::Instance()->InitFindEmptyPosition(camera);
    MainField built;
    built.field = PlayerInGameManager::Instance();
    built.field->gameObject()->AddComponent<BulletInitUpdateInGame>();
    // Every unit's template is read, and units of each built, here: a tier's
    // or hero's first appearance parses and builds nothing.
    built.field->ReserveUnits();
    // And the bullets the authored pools ask for: a busy stage builds none.
    for (const InitializePool& pool : ShotTemplates::InitialPools())
        SalvixObjectPool::Instance()->CreatePool(pool.m_bulletTemplate, pool.m_initialPoolNum);
    // The ship hovers over the upper left of the field; a tap on its box opens it.
    engine::Vector3 shipAt{-8.0f, 3.0f, 0.0f};
    // A tenth of the way in from the left edge and a fifth down from the top; without a camera the
    // fixed (-8, 3) stands.
    if (camera) shipAt = camera->ViewportToWorldPoint({0.1f, 0.8f, 0.0f});
    // The converted point carries a depth that depends on the camera, so it is put back on the
    // field's plane before the ship and the box use it.
    shipAt.z = 0.0f;
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    ship->transform()->SetPosition(shipAt);
    ship->AddComponent<engine::BoxCollider2D>()->SetSize({1.6f, 1.2f});
    engine::GameObject* body = engine::GameObject::Create("Body", ship->transform());
    auto* sprite = body->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("ProductionShip");
    sprite->SetSize({1.6f, 1.2f});
    sprite->SetSortingOrder(5);
    built.ship = ship->AddComponent<ShipController>();
    built.ship->shipInfo = WorldLabel(*ship, "Stored", {1.5f, 0.0f}, 3);
    built.ship->shipTierLb = WorldLabel(*ship, "Tier", {0.0f, 0.85f}, 3);
    built.ship->processBar = WorldBar(*ship, {1.5f, -0.35f});
    ship->AddComponent<TutObjective>()->Type = TutObj::Ship;
    engine::GameObject* box = engine::GameObject::Create("SuppliesBox");
    // The box is not a child of the ship: it starts 1.5 to the right of it and does not follow if
    // the ship moves.
    box->transform()->SetPosition(shipAt + engine::Vector3{1.5f, 0.0f, 0.0f});
    engine::GameObject* model = engine::GameObject::Create("Model", box->transform());
    built.supplies = box->AddComponent<SuppliesController>();
    built.supplies->model = model;
    // The model alone is hidden; the box and its controller stay active.
    model->SetActive(false);
    return built;
}
