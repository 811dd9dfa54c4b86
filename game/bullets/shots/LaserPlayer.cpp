/*
 * Fires a hero's beam in timed phases driven by routines, with Update doing the drawing and
 * striking. Init binds the owner, muzzle, layers and two lines; Shoot resolves the angle and
 * starts BeamRoutine, which may run AlertRoutine first and ends in StopShot. The flags isShowAlert
 * and isShooting tell Update which line to draw, and startPoint follows the muzzle only while one
 * of them is set. Deactivation also goes through StopShot, so an interrupted beam leaves no
 * routine running and no line drawn.
 */
#include "game/bullets/shots/LaserPlayer.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/IDirectionHelper.h"
#include "game/battle/InterfacePlayerController.h"
#include "game/battle/PlayerParameter.h"
#include "game/battle/ShotEffects.h"
#include "game/bullets/pipeline/SalvixUtil.h"
#include "game/bullets/shots/LaserBeam.h"
#include "game/core/Context.h"
#include "game/core/Yielders.h"

void LaserPlayer::Init(IObject* unit, int index) {
    SalvixBaseShot::Init(unit, index);
    playerController = dynamic_cast<AbsPlayerController*>(unit);
    // Cleared so that a failed binding, or an index out of range, does not leave a muzzle set from
    // before.
    m_TransShoot = nullptr;
    if (!playerController) {
        engine::LogError("A laser of a player unit needs a player unit to bind to");
        return;
    }
    idGroup = playerController->IdGroup;
    const InterfacePlayerController* view = playerController->interfaceController;
    if (view && index >= 0 && static_cast<std::size_t>(index) < view->PositionAttack().size())
        m_TransShoot = view->PositionAttack()[static_cast<std::size_t>(index)];
    else
        engine::LogError("A laser names muzzle " + std::to_string(index) + " that its unit lacks");
    // Side 0 reads entry 0 and side 1 entry 1, while training reads entry 1 for both; a side
    // beyond the list gets mask 0, which selects no layer.
    const std::size_t entry =
        Context::modePlay == MODE_PLAY::TRAINING_MODE ? 1 : static_cast<std::size_t>(idGroup);
    layerUse = entry < layerMask.size() ? layerMask[entry] : 0u;
    // Lines are made once and reused when Init runs again; only their widths are set anew.
    if (!leftLine) leftLine = LaserBeam::MakeLine(*gameObject(), "LaserLine", 1.0f, 0.25f, 0.2f);
    if (!alertLine) alertLine = LaserBeam::MakeLine(*gameObject(), "LaserAlert", 1.0f, 0.9f, 0.3f);
    leftLine->SetWidthMultiplier(sizeLazer);
    alertLine->SetWidthMultiplier(sizeAlert);
    m_hits.reserve(16);
}

void LaserPlayer::OnEnable() {
    LaserBeam::Collapse(leftLine);
    LaserBeam::Collapse(alertLine);
    tempFireRate = fireRate;
}

float LaserPlayer::TurnBySide(float a) const {
    // The unit's own direction helper decides when there is one; otherwise side 0 keeps the angle
    // and other sides turn by half a circle, so 45 becomes 225.
    if (playerController && playerController->direction)
        return playerController->direction->GetRealDirection(a);
    return SalvixUtil::Get360Angle(a + (idGroup == 0 ? 0.0f : 180.0f));
}

engine::Vector3 LaserPlayer::Muzzle() const {
    return m_TransShoot ? m_TransShoot->position() : startPoint;
}

void LaserPlayer::Shoot() {
    LaserBeam::Collapse(leftLine);
    LaserBeam::Collapse(alertLine);
    tempFireRate = fireRate;  // the first tick strikes at once
    cacheAngle = TurnBySide(angle);
    isShowAlert = false;
    if (isRotate) {
        // A new sweep replaces the one running; it turns by the side like the start angle.
        engine::Tweens::Kill(gameObject());
        engine::Tweens::Float(angle, angleLast, timeRotate, [this](float v) { cacheAngle = TurnBySide(v); })
            .SetDelay(timeDelayRotate)
            .SetEase(typeRotate)
            .SetTarget(gameObject());
    }
    if (corShoot) StopRoutine(corShoot);
    corShoot = StartRoutine(BeamRoutine());
}

engine::Routine LaserPlayer::BeamRoutine() {
    if (timeDelay > 0.0f) co_await Yielders::Get(timeDelay);
    if (isAlert) {
        if (corAlert) StopRoutine(corAlert);
        corAlert = StartRoutine(AlertRoutine());
        // This wait and the warning's own length are separate: by default the warning shows for
        // 0.5 s and the beam starts 1 s after the warning began, leaving 0.5 s with neither.
        co_await Yielders::Get(timeDelayAlertShot);
    }
    isShooting = true;
    if (engine::GameObject* flash =
            ShotEffects::Spawn(MuzzleTemplate, startPoint, engine::Quaternion::identity())) {
        flash->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
        flash->transform()->SetParent(cachedTransform());
        flash->transform()->SetPosition(startPoint);
    }
    PlayAudio();
    co_await Yielders::Get(timeShot);
    corShoot = {};  // this routine ends here; StopShot must not stop it from inside
    StopShot();
}

engine::Routine LaserPlayer::AlertRoutine() {
    isShowAlert = true;
    co_await Yielders::Get(timeShowAlert);
    isShowAlert = false;
    LaserBeam::Collapse(alertLine);
    corAlert = {};
}

void LaserPlayer::StopShot() {
    // May be called at any stage, even before Init: empty handles are skipped and Collapse accepts
    // a null line.
    if (corShoot) StopRoutine(corShoot);
    if (corAlert) StopRoutine(corAlert);
    corShoot = {};
    corAlert = {};
    isShowAlert = false;
    isShooting = false;
    LaserBeam::Collapse(leftLine);
    LaserBeam::Collapse(alertLine);
}

void LaserPlayer::OnDeactivated() {
    StopShot();
    SalvixBaseShot::OnDeactivated();
}

void LaserPlayer::Update() {
    if (isShowAlert) {
        startPoint = Muzzle();
        LaserBeam::Draw(alertLine, startPoint, cacheAngle, LaserBeam::Length);
    }
    if (isShooting) {
        tempFireRate += engine::Time::deltaTime();
        startPoint = Muzzle();
        BeamStep();
    }
}

void LaserPlayer::BeamStep() {
    LaserBeam::CastAll(startPoint, cacheAngle, layerUse, m_hits);
    const engine::RaycastHit2D* held = LaserBeam::Strikes(m_hits, idGroup, isPiercing, tempFireRate, fireRate,
                                                          [this](IObject* unit) { Tick(unit); });
    float reach = LaserBeam::Length;
    if (held) {
        endPointLeft = held->collider->transform()->position() - startPoint;
        // The line ends 0.05 past the distance to the unit's position: an offset of (3, 4) gives
        // 5.05. When piercing, or with nobody holding the beam, the full 15 units are drawn.
        reach = engine::Vector2(endPointLeft.x, endPointLeft.y).magnitude() + 0.05f;
    }
    LaserBeam::Draw(leftLine, startPoint, cacheAngle, reach);
}

void LaserPlayer::Tick(IObject* unit) {
    // A strike needs the owner's parameters, name and instance id, so an unbound laser deals
    // nothing.
    if (!playerController) return;
    LaserBeam::Strike(unit, m_Damage, playerController->playerParameter.get(), playerController->codeName,
                      playerController->gameObject()->GetInstanceID());
}
