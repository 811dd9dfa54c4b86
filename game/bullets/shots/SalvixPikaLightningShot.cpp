/*
 * Builds a lightning chain that jumps from target to target. Init prepares the enemy finder, and
 * Shoot starts ChainRoutine, which finds the next target, spawns and fires a link, then makes that
 * target the start of the following search. Each link's strike runs in its own TakeDamage
 * coroutine, so its delay does not hold up the chain. Chains may overlap: they work on local
 * state, while the public fields are overwritten by whichever chain moved last.
 */
#include "game/bullets/shots/SalvixPikaLightningShot.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/AbsPlayerMusicController.h"
#include "game/battle/ShotEffects.h"
#include "game/bullets/shots/ISetPosLightning.h"
#include "game/bullets/shots/SalvixBulletPikaLightning.h"
#include "game/core/Yielders.h"

void SalvixPikaLightningShot::Init(IObject* unit, int index) {
    SalvixBulletPlayerShot::Init(unit, index);
    lsObjectConnect.clear();
    // The clamp keeps a negative m_bulletNum from becoming a huge size when cast. ChainRoutine
    // also takes this capacity as the size to reserve for its exclusions.
    lsObjectConnect.reserve(static_cast<std::size_t>(std::max(0, m_bulletNum)));
    InitAlgorithmFindEnemy();
}

void SalvixPikaLightningShot::InitAlgorithmFindEnemy() {
    // Without a player controller the finder is dropped, and ChainRoutine then ends at its first
    // check.
    if (playerController)
        MakeFinder(findEnemy, typeFindEnemy, true);
    else
        findEnemy.reset();
}

void SalvixPikaLightningShot::Shoot() {
    StartRoutine(ChainRoutine());
}

engine::Routine SalvixPikaLightningShot::ChainRoutine() {
    if (!Bound() || !findEnemy) co_return;
    // This chain's own exclusions and start (the shot's fields mirror the latest chain).
    std::vector<int> except;
    // A list from an ended chain is moved out and reused with its capacity; when none is spare,
    // because it is the first chain or others are still running, a new one is made.
    if (!spareExclusions_.empty()) {
        except = std::move(spareExclusions_.back());
        spareExclusions_.pop_back();
    }
    except.clear();
    except.reserve(lsObjectConnect.capacity());
    engine::Ref<engine::Transform> start = m_TransShoot;
    tranStartLightning = start;
    lsObjectConnect.clear();
    if (m_music && isUseSound) m_music->PlayLoop();
    // The start, the controller and its Competitor are tested before each link because they may
    // have gone during the wait.
    for (int i = 0; i < m_bulletNum && start && playerController && playerController->Competitor; ++i) {
        IObject* target = findEnemy->Find(*playerController->Competitor, start->position(), except);
        if (!target) break;
        engine::GameObject* made =
            ShotEffects::Spawn(m_bulletTemplate, start->position(), engine::Quaternion::identity());
        auto* link = made ? made->GetComponent<SalvixBulletPikaLightning>() : nullptr;
        if (!link) break;  // no link template: the chain ends
        // The bolt spans from the old start to the target, so it must be set before start moves on
        // below.
        if (auto* bolt = made->GetComponent<ISetPosLightning>())
            bolt->SetPosLightning(start->gameObject(), target->gameObject());
        start = target->transform();
        tranStartLightning = start;
        except.push_back(target->gameObject()->GetInstanceID());
        lsObjectConnect = except;
        // With m_Damage 10 and damageMulti 0.5, the first three links carry 10, 15 and 20.
        link->damage = m_Damage * (1.0f + damageMulti * static_cast<float>(i));
        // Fired first: the strike (at once without a delay) needs the link's owner and draws.
        ShotBullet(link, m_bulletSpeed, 0, false, 100, nullptr, 0, false, 0, 0, 0);
        StartRoutine(TakeDamage(link, target->gameObject()));
        if (fireRateLightning > 0.0f) co_await Yielders::Get(fireRateLightning);
    }
    if (m_music) m_music->StopPlay();
    FinishedShot();
    spareExclusions_.push_back(std::move(except));  // the next chain reuses its room
}

engine::Routine SalvixPikaLightningShot::TakeDamage(SalvixBulletPikaLightning* link,
                                                    engine::Ref<engine::GameObject> target) {
    // Taken before the wait, because a raw pointer could not show afterwards that the link has
    // gone. If either the link or the target is lost by then, no strike happens.
    engine::Ref<SalvixBulletPikaLightning> held = link;
    if (fireRateTakeDamageEnemy > 0.0f) co_await Yielders::Get(fireRateTakeDamageEnemy);
    if (!held || !target) co_return;
    if (auto* unit = target->GetComponent<IObject>()) held->SetTakeDamage(unit);
}
