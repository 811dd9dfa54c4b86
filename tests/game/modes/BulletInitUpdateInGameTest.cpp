/*
 * Checks that adding a BulletInitUpdateInGame component is enough to install the movement, bounds
 * and two overlap passes in the shared SalvixBulletManager, and that a later Init leaves the
 * installed list equal to the component's own.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "game/bullets/pipeline/BulletCheckBoundManager.h"
#include "game/bullets/pipeline/BulletMoveManager.h"
#include "game/bullets/pipeline/OverLapSalvixEnemyWithPlayerManager.h"
#include "game/bullets/pipeline/OverLapSalvixPlayerWithEnemyManager.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/modes/field/BulletInitUpdateInGame.h"
#include "support/HeadlessApp.h"

namespace {

class BulletInitUpdateInGameTest : public testing_support::HeadlessTest {};

TEST_F(BulletInitUpdateInGameTest, TheMainFieldInstallsItsFourPassesOnceAtCreation) {
    auto* builder = engine::GameObject::Create("Bullets")->AddComponent<BulletInitUpdateInGame>();
    const BulletUpdateList& installed = SalvixBulletManager::Instance()->bulletUpdates();
    // An assert, since the checks below index all four entries.
    ASSERT_EQ(installed.size(), 4u);
    EXPECT_EQ(installed, builder->bulletUpdates);
    // Position matters as well as type: bullets move first, then bounds are checked, then the two
    // overlap passes run.
    EXPECT_NE(dynamic_cast<BulletMoveManager*>(installed[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<BulletCheckBoundManager*>(installed[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<OverLapSalvixPlayerWithEnemyManager*>(installed[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<OverLapSalvixEnemyWithPlayerManager*>(installed[3].get()), nullptr);
    builder->Init();  // builds nothing more
    EXPECT_EQ(SalvixBulletManager::Instance()->bulletUpdates(), builder->bulletUpdates);
}

}  // namespace
