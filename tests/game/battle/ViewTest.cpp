/*
 * Checks what a unit shows on screen: the glow of its shots, the health bars, fading and drawing
 * order, and the blink that takes it away and brings it back. Each test starts with a LISA from
 * Spawn and calls her view directly, without any fight. Time runs in frames of 0.05 s with the
 * fixed step set to the same length, so the waits below can be counted in whole steps.
 */
#include <gtest/gtest.h>

#include "UnitFixture.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/battle/HealthEnemyBar.h"

namespace {

class ViewTest : public UnitTest {
  protected:
    void SetUp() override {
        UnitTest::SetUp();
        engine::Time::SetFixedDeltaTime(0.05f);
        unit = Spawn(HERO::LISA);
        view = unit->interfaceController;
    }
    void TearDown() override {
        // The fixed step is global and outlives the test, so it is put back for the tests that
        // follow.
        engine::Time::SetFixedDeltaTime(0.02f);
        UnitTest::TearDown();
    }
    float Glow() const { return view->glowShoot->color().a; }
    AbsPlayerController* unit = nullptr;
    InterfacePlayerController* view = nullptr;
};

TEST_F(ViewTest, ShotGlowGoesOutAFifthOfASecondAfterTheLastShot) {
    view->ShootBullet();
    EXPECT_FLOAT_EQ(Glow(), 0.7f);
    app.Step(0.05f);
    // One step has used 0.05 of the 0.2 s. The second shot fills the time up to 0.2 again, where
    // adding would give 0.35.
    view->ShootBullet();  // capped at 0.2 s, not summed
    EXPECT_FLOAT_EQ(view->timeFade, 0.2f);
    // Three steps use 0.15 s, leaving about 0.05, so the glow is still lit. The two after that
    // pass the end and put it out.
    app.StepFrames(3, 0.05f);
    EXPECT_FLOAT_EQ(Glow(), 0.7f);
    app.StepFrames(2, 0.05f);
    EXPECT_FLOAT_EQ(Glow(), 0.0f);

    view->glowShoot = nullptr;  // a template without a glow fires without one
    view->ShootBullet();
    app.StepFrames(5, 0.05f);
}

TEST_F(ViewTest, HealthBarShowsTheShareAndHidesASecondAfterTheLastHit) {
    HealthPlayerBar* bar = view->healthBar;
    engine::Transform* fill = bar->transhealthFilter;
    EXPECT_FALSE(bar->go_healthBar->activeSelf());
    // The arguments are the hit points left and the maximum, not the damage: 25 of 100 gives a
    // scale of 0.25.
    view->TakeDamage(25, 100);
    EXPECT_TRUE(bar->go_healthBar->activeSelf());
    EXPECT_FLOAT_EQ(fill->localScale().x, 0.25f);
    app.StepSeconds(0.5, 0.05f);
    view->TakeDamage(-40, 100);  // below 0: an empty bar, not a negative one
    EXPECT_FLOAT_EQ(fill->localScale().x, 0.0f);
    // Each hit starts the one-second wait again, so the bar is still up here; another 0.4 s makes
    // 1.2 s since the last hit and hides it.
    app.StepSeconds(0.8, 0.05f);
    EXPECT_TRUE(bar->go_healthBar->activeSelf());  // 1.3 s after the first hit, 0.8 s after the last
    app.StepSeconds(0.4, 0.05f);
    EXPECT_FALSE(bar->go_healthBar->activeSelf());
    // Refills the bar without bringing it back into view.
    bar->ResetHP();
    EXPECT_FLOAT_EQ(fill->localScale().x, 1.0f);
    EXPECT_FALSE(bar->go_healthBar->activeSelf());
}

TEST_F(ViewTest, EnemyBarsUseTheFillAndHideLikeThePlayers) {
    engine::GameObject* go = engine::GameObject::Create("EnemyBar");
    auto* bar = go->AddComponent<HealthEnemyBar>();
    bar->go_healthBar = engine::GameObject::Create("Shown", go->transform());
    // Switches the bar from scaling a transform to setting the image's fill amount: 30 of 120
    // gives 0.25.
    bar->isUseScale = false;
    bar->imgHealth = bar->go_healthBar->AddComponent<engine::ui::Image>();
    bar->InitFirst(nullptr);
    bar->Init();
    EXPECT_FALSE(bar->go_healthBar->activeSelf());
    bar->TakeDamage(30, 120);
    EXPECT_FLOAT_EQ(bar->imgHealth->fillAmount(), 0.25f);
    EXPECT_TRUE(bar->go_healthBar->activeSelf());
    app.StepSeconds(1.1, 0.05f);
    EXPECT_FALSE(bar->go_healthBar->activeSelf());
}

TEST_F(ViewTest, HeroBarsSitBehindTheUnitsUnlessTheHeroIsSelected) {
    HealthPlayerBar* bar = view->healthBar;
    EXPECT_FALSE(bar->_isNovice);
    // Units draw at order 0, so -2 and -1 lie behind them, and 1 and 2 after ActiveHero lie in
    // front. The background stays one below the fill in both cases.
    EXPECT_EQ(bar->imgHealthBg->sortingOrder(), -2);
    EXPECT_EQ(bar->imgHealthProgess->sortingOrder(), -1);
    EXPECT_EQ(bar->imgHealthProgess->color(), engine::Color::green());
    bar->ActiveHero();
    EXPECT_EQ(bar->imgHealthBg->sortingOrder(), 1);
    EXPECT_EQ(bar->imgHealthProgess->sortingOrder(), 2);
    EXPECT_TRUE(Spawn(HERO::NOVICE2)->interfaceController->healthBar->_isNovice);
}

TEST_F(ViewTest, FadeAndDrawingOrder) {
    auto* body = unit->gameObject()->AddComponent<engine::SpriteRenderer>();
    // Spawn leaves the view without a body renderer, so the test supplies one.
    view->renderPlayer = body;
    view->Fade(0.5f);
    // Fading darkens the colour and leaves alpha at 1, so the unit turns grey, not transparent.
    EXPECT_EQ(body->propertyBlock().GetColor("_MainColor"), engine::Color(0.5f, 0.5f, 0.5f, 1));
    view->SelectDragon();
    EXPECT_EQ(body->sortingOrder(), 100);
    view->UnSelectDragon();
    EXPECT_EQ(body->sortingOrder(), 0);
}

TEST_F(ViewTest, ReturnBlinkHidesTheUnitAndBringsItBackOnTime) {
    auto* body = unit->gameObject()->AddComponent<engine::SpriteRenderer>();
    // The blink writes its strength into the material, so the body needs one; a new one keeps the
    // value within this test.
    body->SetSharedMaterial(std::make_shared<engine::Material>());
    view->renderPlayer = body;
    unit->transform()->SetPosition({2, 3, 0});
    view->StartLerp(1.0f);
    app.StepSeconds(1.0, 0.05f);
    view->StartLerp(1.0f);  // restarts from strength 0
    app.Step(0.05f);
    EXPECT_LT(body->sharedMaterial()->GetFloat("_BlinkStrength"), 0.05f);
    // About 2.95 s after the restart the unit is hidden by being moved far up, not by being
    // switched off. By 7.05 s it must be back at the position it had before.
    app.StepSeconds(2.9, 0.05f);
    EXPECT_GT(unit->transform()->position().y, 1000.0f);  // out of sight
    app.StepSeconds(4.1, 0.05f);
    EXPECT_EQ(unit->transform()->position(), engine::Vector3(2, 3, 0));
    EXPECT_FLOAT_EQ(body->sharedMaterial()->GetFloat("_BlinkStrength"), 0.0f);

    // The argument is time already passed: with 1 the return took until the check at 7.05 s, with
    // 6 it is over within 3 s.
    view->StartLerp(6.0f);  // skipped more than the wait: back as soon as the blink ran
    app.StepSeconds(3.0, 0.05f);
    EXPECT_EQ(unit->transform()->position(), engine::Vector3(2, 3, 0));
}

}  // namespace
