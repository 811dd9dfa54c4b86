#include <vector>

#include "LaunchFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/AbsEnemyController.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/ScenePlayController.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/HeroesData.h"
#include "game/heroes/HeroFilter.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/PopupAttackPattern.h"
#include "game/heroes/ScreenHeroDetail.h"
#include "game/launch/ScriptedPlayer.h"
#include "game/modes/field/PlayerInGameManager.h"
#include "game/modes/preview/AttackPatternSpawner.h"
#include "game/modes/preview/ScreenAttackPreview.h"

using namespace launch_test;

namespace {

// The preview through the real launch: logged in, every tutorial done, a
// hero owned at 5 stars and its detail screen open.
class AttackPreviewLaunchTest : public LaunchTest {
  protected:
    void SetUp() override {
        LaunchTest::SetUp();
        StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
        TapIntoMainScene();
        FinishAllTutorials();
        UserProfile* profile = UserProfile::Peek();
        profile->Heroes->AddHero(HERO::LISA, 1, 5);
        profile->Heroes->Save(true);
        const Hero* lisa = profile->Heroes->GetHero(HERO::LISA);
        ASSERT_NE(lisa, nullptr);
        ASSERT_NE(ScreenHeroDetail::Show(*lisa, {}), nullptr);
        app->StepFrames(3);
    }
    void Tap(const engine::Component* c) {
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->gameObject()->activeInHierarchy()) << c->gameObject()->name() << " is not shown";
        engine::ui::Input::InjectTap(
            engine::ui::RectTransform::Of(c->gameObject()->transform())->worldRect().center());
        app->StepFrames(3);
    }
    ScreenAttackPreview* PreviewScreen() const {
        UIPanel* p = GUIManager::Peek()->GetPanel(UI_PANEL::AttackPreviewScreen);
        return p && p->IsOpen() ? dynamic_cast<ScreenAttackPreview*>(p) : nullptr;
    }
    bool InScene(int index) {
        return StepUntil([&] { return engine::SceneManager::currentIndex() == index; });
    }
};

// The popup's button opens the preview at the star it shows; the dummies
// keep every hit point; leaving brings the main field back with a stage
// that hurts the squad and is hurt by it.
TEST_F(AttackPreviewLaunchTest, ThePopupOpensThePreviewAndAStageAfterItStillHurtsBothWays) {
    PopupAttackPattern* popup = PopupAttackPattern::Show(HeroLook::Config(HERO::LISA));
    ASSERT_NE(popup, nullptr);
    app->StepFrames(3);
    EXPECT_EQ(popup->shownStar, 5);  // the owned hero's star
    Tap(popup->btnPreview.get());
    ASSERT_TRUE(InScene(4));
    ASSERT_TRUE(StepUntil([&] { return PreviewScreen() != nullptr; }));
    EXPECT_FALSE(popup->IsOpen());
    AttackPatternSpawner* spawner = AttackPatternSpawner::Peek();
    ASSERT_NE(spawner, nullptr);
    ASSERT_TRUE(spawner->player);
    EXPECT_EQ(spawner->player->codeName, HERO::LISA);
    EXPECT_EQ(spawner->player->Star(), 5);
    Tap(PreviewScreen()->btnStar[3].get());
    ASSERT_TRUE(spawner->player);
    EXPECT_EQ(spawner->player->Star(), 7);
    std::size_t flying = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        app->Step();
        flying = std::max(flying, SalvixBulletManager::Instance()->Count());
    }
    EXPECT_GT(flying, 0u) << "the hero fired nothing";
    for (auto& d : *spawner->listEnemy) EXPECT_EQ(d->HpCurrent(), d->HpMax());

    Tap(PreviewScreen()->btnClose.get());
    ASSERT_TRUE(InScene(1));
    EXPECT_EQ(AttackPatternSpawner::Peek(), nullptr);
    // Three first-tier novices on the field: weak enough for the enemies to live and fire.
    PlayerInGameManager* field = PlayerInGameManager::Peek();
    ASSERT_NE(field, nullptr);
    std::vector<AbsPlayerController*> squad;
    for (float y : {-2.0f, 0.0f, 2.0f}) squad.push_back(field->Spawn(HERO::NOVICE1, {-6.0f, y, 0.0f}));
    for (AbsPlayerController* u : squad) ASSERT_NE(u, nullptr);
    bool hurt = false, hit = false;
    for (int frame = 0; frame < 60 * 120 && !(hurt && hit); ++frame) {
        app->Step();
        for (AbsPlayerController* u : squad) hurt = hurt || u->HpCurrent() < u->HpMax();
        // Hit and still alive (an enemy at the end of its path dies at once, unhit).
        for (auto& e : *ScenePlayController::Instance()->competitors)
            hit = hit || (e && e->HpCurrent() > 0 && e->HpCurrent() < e->HpMax());
    }
    EXPECT_TRUE(hit) << "the squad's bullets no longer hurt the stage";
    EXPECT_TRUE(hurt) << "the stage's bullets no longer hurt the squad";
}

// The scripted player on a hero's detail screen opens its attack pattern,
// the preview from there, looks at a star or two and goes back to the main scene.
TEST_F(AttackPreviewLaunchTest, TheScriptedPlayerOpensThePreviewFromTheHeroScreenAndLeaves) {
    ScriptedPlayer::Install(app->app(), 5);
    bool previewed = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            previewed = previewed || (PreviewScreen() && AttackPatternSpawner::Peek() &&
                                      AttackPatternSpawner::Peek()->player);
            return previewed && engine::SceneManager::currentIndex() == 1;
        },
        120.0))
        << "previewed: " << previewed;
    ScriptedPlayer::Stop();
    EXPECT_EQ(PreviewScreen(), nullptr);
}

// The launch flag on a new player's first run: once the main scene stands
// the preview opens instead of the first tutorial, and its hero fires.
class AttackPreviewFlagTest : public LaunchTest {};

TEST_F(AttackPreviewFlagTest, TheLaunchRequestOpensThePreviewOnceAfterTheLogin) {
    GameManager::launchPreview = {HERO::AGENT_K, 6};
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    TapIntoMainScene();
    ASSERT_TRUE(
        StepUntil([] { return engine::SceneManager::currentIndex() == 4 && AttackPatternSpawner::Peek(); }));
    EXPECT_FALSE(GameManager::launchPreview.has_value());
    ASSERT_TRUE(StepUntil([] { return AttackPatternSpawner::Peek()->player.get() != nullptr; }));
    EXPECT_EQ(AttackPatternSpawner::Peek()->player->codeName, HERO::AGENT_K);
    EXPECT_EQ(AttackPatternSpawner::Peek()->player->Star(), 6);
    std::size_t flying = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        app->Step();
        flying = std::max(flying, SalvixBulletManager::Instance()->Count());
    }
    EXPECT_GT(flying, 0u) << "the hero fired nothing";
    EXPECT_FALSE(TutorialHelper::IsShowingTut());
}

}  // namespace
