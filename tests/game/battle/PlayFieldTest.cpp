/*
 * Tests the space a battle is played in: the bounds worked out from the camera, the grid of spawn
 * cells over the left half of the screen, and the search for a free cell. The fixture sizes the
 * camera, lays the grid from it and then fetches the unit manager. Units spawned through that
 * manager occupy cells, and the tests turn the points the search returns back into cell indices to
 * judge them. The play mode, the selected hero and the random seed are global state that changes
 * the answers, so they are set before a search.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/GetPositionPlayer.h"
#include "game/battle/ScenePlayController.h"
#include "game/core/Context.h"
#include "game/modes/field/PlayerInGameManager.h"
#include "support/HeadlessApp.h"

namespace {

// An orthographic camera of half height 5 and aspect 2 at the origin: the
// screen spans x -10..10, y -5..5.
class PlayFieldTest : public testing_support::HeadlessTest {
  protected:
    // The camera's size and aspect must be set before InitFindEmptyPosition lays the cells from
    // them. selectedHero is cleared because a selected hero lifts the returned point to z 5, where
    // CellOf would match no cell.
    void SetUp() override {
        Context::modePlay = MODE_PLAY::NORMAL_MODE;
        Context::selectedHero = nullptr;
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        camera->SetAspect(2);
        positions = engine::GameObject::Create("Positions")->AddComponent<GetPositionPlayer>();
        positions->InitFindEmptyPosition(camera);
        field = PlayerInGameManager::Instance();
    }
    void TearDown() override { Context::modePlay = MODE_PLAY::NORMAL_MODE; }

    // Inverts CellPosition by trying each cell. The tolerance is far below the smallest spacing of
    // about 0.43, so two cells cannot be confused. {-1, -1} means the point is off the grid, which
    // is how the tests recognise a random fallback point.
    std::pair<int, int> CellOf(engine::Vector3 p) const {
        for (int i = 0; i < GetPositionPlayer::kGrid; ++i)
            for (int j = 0; j < GetPositionPlayer::kGrid; ++j)
                if (engine::Vector3::Distance(positions->CellPosition(i, j), p) < 1e-4f) return {i, j};
        return {-1, -1};
    }
    // Novices are used because they can be spawned repeatedly, while a second LISA is refused with
    // nullptr.
    void FillAllCells() {
        for (int i = 0; i < GetPositionPlayer::kGrid; ++i)
            for (int j = 0; j < GetPositionPlayer::kGrid; ++j)
                field->Spawn(HERO::NOVICE1, positions->CellPosition(i, j), false, false);
    }

    engine::Camera* camera = nullptr;
    GetPositionPlayer* positions = nullptr;
    PlayerInGameManager* field = nullptr;
};

TEST_F(PlayFieldTest, BoundsFollowTheCamera) {
    auto* scene = engine::GameObject::Create("Scene")->AddComponent<ScenePlayController>();
    scene->cam = camera;
    scene->InitBoundGame();
    EXPECT_EQ(ScenePlayController::Instance(), scene);
    // The half width is 5 * 2 = 10, so the damage bounds lie 0.2 outside the left and right edges
    // but 0.2 inside the top and bottom.
    EXPECT_FLOAT_EQ(scene->boundDamageL, -10.2f);
    EXPECT_FLOAT_EQ(scene->boundDamageR, 10.2f);
    EXPECT_FLOAT_EQ(scene->boundDamageT, 4.8f);
    EXPECT_FLOAT_EQ(scene->boundDamageD, -4.8f);
    // The upper drag border is a third of the half height, so dragging stays in the lower two
    // thirds of the screen.
    EXPECT_FLOAT_EQ(scene->borderDragDragonT, 5.0f / 3.0f);
    EXPECT_FLOAT_EQ(scene->borderDragDragonD, -4.7f);
    EXPECT_FLOAT_EQ(scene->borderDragDragonL, -9.9f);
    // Bullets get a margin of 0.6 at the side and 0.3 at the top, while the reflecting bounds sit
    // exactly on the screen edge.
    EXPECT_FLOAT_EQ(scene->boundBulletR, 10.6f);
    EXPECT_FLOAT_EQ(scene->boundBulletT, 5.3f);
    EXPECT_FLOAT_EQ(scene->boundBulletReflectL, -10.0f);
    EXPECT_FLOAT_EQ(scene->boundBulletReflectD, -5.0f);
    EXPECT_TRUE(scene->allowBack);
    EXPECT_FLOAT_EQ(scene->gameSpeed, 1.0f);

    // A second controller removes itself; the first stays the instance.
    engine::GameObject* second = engine::GameObject::Create("Scene2");
    second->AddComponent<ScenePlayController>();
    app.Step();
    EXPECT_EQ(ScenePlayController::Instance(), scene);
}

TEST_F(PlayFieldTest, SpawnGridOverTheLeftOfTheScreen) {
    EXPECT_FLOAT_EQ(positions->minNewPosition.x, -5.6f);
    EXPECT_FLOAT_EQ(positions->minNewPosition.y, -2.0f);
    EXPECT_FLOAT_EQ(positions->maxNewPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(positions->maxNewPosition.y, 1.0f);
    // Eight cells along an axis leave seven gaps: 5.6 / 7 = 0.8 across and 3 / 7, about 0.43,
    // upwards.
    EXPECT_FLOAT_EQ(positions->xSize, 5.6f / 7.0f);
    EXPECT_FLOAT_EQ(positions->ySize, 3.0f / 7.0f);
    EXPECT_FLOAT_EQ(positions->posXMoveMin, -6.0f);
}

TEST_F(PlayFieldTest, FreeSpotsAvoidTheLastCellAndStandingUnits) {
    engine::Random::Seed(7);
    std::pair<int, int> last{0, 0};  // the first cell counts as handed out
    int cells = 0;
    // Each pass fills one more cell, so 64 passes cover the 8 by 8 grid at most. The cells are
    // closer together than the occupancy radius, so a unit also blocks neighbours.
    for (int n = 0; n < 64; ++n) {
        engine::Vector3 p = positions->GetEmptyPosition();
        std::pair<int, int> cell = CellOf(p);
        if (cell.first == -1) break;  // no free cell is left
        ++cells;
        EXPECT_NE(cell, last);
        EXPECT_EQ(p.z, 0.0f);
        // Checked before the spawn below, which makes this very spot occupied.
        EXPECT_FALSE(positions->IsSpotOccupied(p));
        last = cell;
        field->Spawn(HERO::NOVICE2, p, false, false);
    }
    // Keeps the test from passing when the loop breaks at once.
    EXPECT_GT(cells, 5);
}

TEST_F(PlayFieldTest, TwoRequestsInARowGiveTwoCellsAndTheScanReachesTheLastCell) {
    // A wider camera spaces the cells beyond the occupancy radius.
    camera->SetOrthographicSize(20);
    // The grid does not follow the camera by itself, so it is laid again after the resize.
    positions->InitFindEmptyPosition(camera);
    engine::Random::Seed(5);
    for (int n = 0; n < 50; ++n) {
        // Nothing is spawned between the two requests, so only the memory of the last cell keeps
        // them apart.
        std::pair<int, int> a = CellOf(positions->GetEmptyPosition());
        std::pair<int, int> b = CellOf(positions->GetEmptyPosition());
        EXPECT_NE(a, b);
    }
    // Every cell but (7, 7) taken: only the scan can hand it out.
    for (int i = 0; i < GetPositionPlayer::kGrid; ++i)
        for (int j = 0; j < GetPositionPlayer::kGrid; ++j)
            if (i != 7 || j != 7) field->Spawn(HERO::NOVICE1, positions->CellPosition(i, j), false, false);
    EXPECT_EQ(CellOf(positions->GetEmptyPosition()), std::make_pair(7, 7));
    // It is now the last handed out: a random point follows.
    EXPECT_EQ(CellOf(positions->GetEmptyPosition()).first, -1);
}

TEST_F(PlayFieldTest, RandomTriesStayOffTheLastRowAndColumn) {
    engine::Random::Seed(11);
    for (int n = 0; n < 300; ++n) {
        positions->xCache = positions->yCache = -1;  // no cell excluded
        std::pair<int, int> cell = CellOf(positions->GetEmptyPosition());
        EXPECT_LT(cell.first, 7);
        EXPECT_LT(cell.second, 7);
    }
}

TEST_F(PlayFieldTest, AFullFieldGivesAPointOfTheArea) {
    FillAllCells();
    engine::Random::Seed(3);
    for (int n = 0; n < 20; ++n) {
        engine::Vector3 p = positions->GetEmptyPosition();
        // This fallback area is larger than the grid, which spans x -5.6..0 and y -2..1.
        EXPECT_GE(p.x, -9.0f);
        EXPECT_LE(p.x, 0.0f);
        EXPECT_GE(p.y, -3.0f);
        EXPECT_LE(p.y, 2.5f);
    }
    // A selected hero lifts the spot to z 5.
    Context::selectedHero = field->ListNovices.front();
    EXPECT_EQ(positions->GetEmptyPosition().z, 5.0f);
    Context::selectedHero = nullptr;
}

TEST_F(PlayFieldTest, OutsideTheCampaignEveryCellIsFree) {
    FillAllCells();
    for (MODE_PLAY mode : {MODE_PLAY::TRAINING_MODE, MODE_PLAY::ELEMENT_MODE}) {
        Context::modePlay = mode;
        // A unit does stand on this cell, but these modes do not count it.
        EXPECT_FALSE(positions->IsSpotOccupied(positions->CellPosition(3, 3)));
        EXPECT_NE(CellOf(positions->GetEmptyPosition()).first, -1);
    }
    Context::modePlay = MODE_PLAY::NORMAL_MODE;
    EXPECT_TRUE(positions->IsSpotOccupied(positions->CellPosition(3, 3)));
    // Heroes count too.
    field->ListNovices.clear();
    // The offset puts LISA about 1.41 from the cell, still within the occupancy radius. The
    // novices were cleared first so that she alone can occupy it.
    field->Spawn(HERO::LISA, positions->CellPosition(2, 2) + engine::Vector3{1.0f, 1.0f, 0.0f}, false, false);
    EXPECT_TRUE(positions->IsSpotOccupied(positions->CellPosition(2, 2)));
    EXPECT_EQ(field->Spawn(HERO::LISA, {}, false, false), nullptr);  // one unit per hero
}

}  // namespace
