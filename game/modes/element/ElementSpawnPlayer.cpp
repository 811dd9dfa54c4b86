/*
 * Manages the element team's heroes on the field: their registration for the mode, their damage
 * table, their deaths and the dragging that places them before a fight. Events from the hub report
 * deaths and the end of the battle, while LateUpdate turns pointer input into pick, move and drop.
 * The hero being dragged is held in cacheSelectHero, which every path that removes heroes has to
 * clear so that no later frame moves a hero that is gone.
 */
#include "game/modes/element/ElementSpawnPlayer.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/PlayerManagers.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/ElementTeamData.h"
#include "game/data/UserProfile.h"

namespace {
// Keys that tell this object's two listeners apart, so OnDisable can remove the lambdas it could
// not otherwise name.
enum : std::uintptr_t { kDie = 1, kEnd };
}  // namespace

void ElementSpawnPlayer::OnCreated() {
    SingletonDestroy<ElementSpawnPlayer>::OnCreated();
    PlayerManagers::Register(MODE_PLAY::ELEMENT_MODE, this);
}

void ElementSpawnPlayer::OnDestroy() {
    PlayerManagers::Unregister(MODE_PLAY::ELEMENT_MODE, this);
}

void ElementSpawnPlayer::OnEnable() {
    EventGlobalManager* hub = EventGlobalManager::Instance();
    // The flag keeps a repeated enable from adding the listeners twice, and it is left unset when
    // there is no hub, so a later enable can still subscribe.
    if (listening_ || !hub) return;
    listening_ = true;
    hub->OnPlayerDie.AddListener(this, kDie, [this](AbsPlayerController* u) { OnPlayerDie(u); });
    hub->OnElementEndBattle.AddListener(this, kEnd, [this](bool win) { OnElementEnd(win); });
}

void ElementSpawnPlayer::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    if (EventGlobalManager* hub = EventGlobalManager::Peek()) {
        hub->OnPlayerDie.RemoveListener(this, kDie);
        hub->OnElementEndBattle.RemoveListener(this, kEnd);
    }
}

void ElementSpawnPlayer::Init() {
    mainCamera = engine::Camera::main();
    BuildTargets();
    // The old entries go first, so heroes of the previous team do not linger. Each hero then
    // starts at zero damage under its code name, which needs BuildTargets to have run on the
    // current team.
    Context::listDmgElementPlayer.clear();
    for (const AbsPlayerController* u : lsPlayer) Context::listDmgElementPlayer[u->codeName] = 0.0;
}

void ElementSpawnPlayer::Clear() {
    DestroyAll();
    cacheSelectHero = nullptr;
}

void ElementSpawnPlayer::OnElementEnd(bool isWin) {
    // After a win the heroes stay where they stand until the next fight.
    if (!isWin) Clear();
    cacheSelectHero = nullptr;
    if (SalvixBulletManager* bullets = SalvixBulletManager::Peek()) bullets->RemoveAllBulletAppear();
}

// The drag is dropped before Die handles the unit. The loss is raised only for the death that
// empties the team, and not once the battle has ended, so a hero dying after a win does not turn
// it into a defeat. Raising it leads back to OnElementEnd, which clears the team.
void ElementSpawnPlayer::OnPlayerDie(AbsPlayerController* unit) {
    if (unit == cacheSelectHero) cacheSelectHero = nullptr;
    if (!Die(unit) || !lsPlayer.empty()) return;
    if (Context::stateElement == STATE_ELEMENT::END_BATTLE) return;
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnElementEndBattle.Raise(false);
}

// The limits apply after the grab offset is added, so it is the hero's position, not the pointer,
// that stays inside the field.
engine::Vector3 ElementSpawnPlayer::DragPosition(engine::Vector3 pointer) const {
    return {std::clamp(pointer.x + offset.x, kMinX, kMaxX), std::clamp(pointer.y + offset.y, kMinY, kMaxY),
            0.0f};
}

void ElementSpawnPlayer::MouseDown(engine::Vector3 p) {
    cacheSelectHero = PickAt(p, HERO::NONE);
    if (!cacheSelectHero) return;
    const engine::Vector3 at = cacheSelectHero->transform()->position();
    // Keeps the hero from jumping to the pointer. Grabbed at x 1.5 while standing at 2, the offset
    // is 0.5, and moving the pointer to 1 puts the hero at 1.5, limits permitting.
    offset = {at.x - p.x, at.y - p.y, 0.0f};
}

void ElementSpawnPlayer::MouseMove(engine::Vector3 p) {
    if (cacheSelectHero) cacheSelectHero->transform()->SetPosition(DragPosition(p));
}

void ElementSpawnPlayer::MouseUp() {
    // The selection is released first, so the drag ends even when an early return below skips the
    // save.
    AbsPlayerController* hero = cacheSelectHero;
    cacheSelectHero = nullptr;
    UserProfile* profile = UserProfile::Peek();
    if (!hero || !profile || !profile->ElementMode) return;
    auto team = profile->ElementMode->ElementFormation.find(Context::selectedElementZone);
    if (team == profile->ElementMode->ElementFormation.end()) return;
    for (FormationUnit& unit : team->second)
        if (unit.CodeName == hero->codeName) {
            // The dropped position goes into the selected zone's formation entry with the same
            // code name, and the profile is saved only if such an entry exists.
            unit.Position = hero->transform()->position();
            unit.Position.z = 0.0f;
            profile->ElementMode->Save(false);
            return;
        }
}

void ElementSpawnPlayer::LateUpdate() {
    using engine::ui::Input;
    // Heroes can be moved only in this state; leaving it mid-drag drops the selection without
    // saving the position.
    if (Context::stateElement != STATE_ELEMENT::START_BATTLE) {
        cacheSelectHero = nullptr;
        return;
    }
    engine::Vector3 p;
    if (!PointerWorld(mainCamera, p)) return;
    // Press, hold and release are tested in this order so that a press and release within one
    // frame still picks, places and saves the hero.
    if (Input::GetMouseButtonDown(0)) MouseDown(p);
    if (Input::GetMouseButton(0)) MouseMove(p);
    if (Input::GetMouseButtonUp(0)) MouseUp();
}
