#include <algorithm>
#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GetPositionPlayer.h"
#include "game/config/ConfigManager.h"
#include "game/config/HouseEnemySave.h"
#include "game/config/LevelPatterns.h"
#include "game/config/LevelSave.h"
#include "game/modes/field/MergeController.h"

using namespace launch_test;

namespace {

// Every spot the field hands a new unit, and the leftmost spot a dragged
// unit may take, leave the main screen's panels free, with the unit's whole
// picture, at the window sizes players use.
class FieldClearOfPanelsTest : public LaunchTest {
  protected:
    void TearDown() override {
        LaunchTest::TearDown();
        engine::ui::Screen::SetSize(1920, 1080);
    }
    // A field box (centre, half size), in screen pixels.
    static engine::ui::Rect OnScreen(engine::Vector3 at, engine::Vector3 half) {
        engine::Camera* cam = engine::Camera::main();
        const engine::Vector3 lo = cam->WorldToScreenPoint(at - half);
        const engine::Vector3 hi = cam->WorldToScreenPoint(at + half);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    // A unit's picture (1.6 x 1.6 field units) centred on a field point.
    static engine::ui::Rect UnitOnScreen(engine::Vector3 at) { return OnScreen(at, {0.8f, 0.8f, 0.0f}); }
    // Where an enemy at home goes as its home move sways it (the field box it sweeps).
    static std::pair<engine::Vector3, engine::Vector3> Sweep(engine::Vector3 home,
                                                             const HouseMoveData& move) {
        engine::Vector3 lo = home, hi = home;
        auto reach = [&](engine::Vector3 p) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), 0};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), 0};
        };
        const engine::Vector3 a = move.v3_MoveOnStartOffset, b = move.v3_MoveOnEndOffset;
        switch (move.moveOnHouseRule) {
            case MoveOnHouseRule::NOTMOVE:
                break;
            case MoveOnHouseRule::MOVEXY:
                reach(home + (a == engine::Vector3{} ? engine::Vector3{1, 1, 0} : a));
                reach(home + (b == engine::Vector3{} ? engine::Vector3{-1, -1, 0} : b));
                break;
            case MoveOnHouseRule::MOVEX:
                reach(home + engine::Vector3{a.x, 0, 0});
                reach(home - engine::Vector3{a.x, 0, 0});
                break;
            case MoveOnHouseRule::STAYANDJUMP:
            case MoveOnHouseRule::TWOPARTY:  // half a unit, away from the field's middle
                reach(home + engine::Vector3{0, 0.5f, 0});
                reach(home - engine::Vector3{0, 0.5f, 0});
                break;
            case MoveOnHouseRule::TWOPARTX:
                reach(home + engine::Vector3{0.5f, 0, 0});
                reach(home - engine::Vector3{0.5f, 0, 0});
                break;
            default:  // the random move: a unit either way
                reach(home + engine::Vector3{1, 1, 0});
                reach(home - engine::Vector3{1, 1, 0});
                break;
        }
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }
};

TEST_F(FieldClearOfPanelsTest, NewAndDraggedUnitsStayOffTheMainScreensPanels) {
    const char* panels[] = {"PlayerInfo", "DamageBoard", "Production", "Buffs", "Side", "Return", "Menu"};
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::ui::Screen::SetSize(w, h);
        StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
        TapIntoMainScene();
        FinishAllTutorials();
        app->StepFrames(2);
        UIPanel* screen = GUIManager::Peek()->GetCurrentScreen();
        ASSERT_NE(screen, nullptr);
        std::vector<std::pair<std::string, engine::ui::Rect>> rects;
        for (const char* name : panels) {
            engine::Transform* t = screen->transform()->Find(name);
            ASSERT_NE(t, nullptr) << name;
            auto* rect = t->gameObject()->GetComponent<engine::ui::RectTransform>();
            ASSERT_NE(rect, nullptr) << name;
            rects.emplace_back(name, rect->worldRect());
        }
        // The stage bar's boss bar, shown with a boss.
        engine::Transform* boss = screen->transform()->Find("Campaign/BossBar");
        ASSERT_NE(boss, nullptr) << "BossBar";
        rects.emplace_back("BossBar",
                           boss->gameObject()->GetComponent<engine::ui::RectTransform>()->worldRect());
        // The side buttons stand below the buff rows, the premium row included.
        {
            engine::Transform* premium = screen->transform()->Find("Buffs/Premium");
            ASSERT_NE(premium, nullptr);
            const engine::ui::Rect side = rects[4].second;
            EXPECT_FALSE(
                side.Overlaps(premium->gameObject()->GetComponent<engine::ui::RectTransform>()->worldRect()))
                << "the side buttons cover the premium row";
        }
        const GetPositionPlayer* grid = GetPositionPlayer::Peek();
        ASSERT_NE(grid, nullptr);
        std::vector<engine::Vector3> spots;
        for (int i = 0; i < GetPositionPlayer::kGrid; ++i)
            for (int j = 0; j < GetPositionPlayer::kGrid; ++j) spots.push_back(grid->CellPosition(i, j));
        // The corners of the band a dragged unit may take.
        for (float x : {grid->posXMoveMin, 0.0f})
            for (float y : {MergeController::posYMoveMin, MergeController::posYMoveMax})
                spots.push_back({x, y, 0.0f});
        for (const engine::Vector3& spot : spots)
            for (const auto& [name, rect] : rects)
                EXPECT_FALSE(UnitOnScreen(spot).Overlaps(rect))
                    << "a unit at (" << spot.x << ", " << spot.y << ") lies under " << name;
        // The stage bar holds the enemies back too.
        engine::Transform* bar = screen->transform()->Find("Campaign/StageInfo");
        ASSERT_NE(bar, nullptr) << "StageInfo";
        rects.emplace_back("StageInfo",
                           bar->gameObject()->GetComponent<engine::ui::RectTransform>()->worldRect());
        // Every enemy at home, swaying, with the largest enemy's picture (a boss's alone in its wave).
        const LevelPatterns* levels = ConfigManager::Peek()->levelPatterns.get();
        ASSERT_NE(levels, nullptr);
        for (const auto& [pattern, save] : levels->patterns)
            for (const HouseEnemySave& wave : save->lsHouseEnemySave)
                for (const engine::Vector3& home : wave.lsHouse) {
                    const auto [centre, half] = Sweep(home, wave.houseMoveData);
                    const engine::Vector3 size = wave.lsHouse.size() == 1 ? engine::Vector3{1.3f, 1.1f, 0}
                                                                          : engine::Vector3{0.7f, 0.55f, 0};
                    for (const auto& [name, rect] : rects)
                        EXPECT_FALSE(OnScreen(centre, half + size).Overlaps(rect))
                            << pattern << ": an enemy at home (" << home.x << ", " << home.y
                            << ") goes under " << name;
                }
        EndRun();
    }
}

}  // namespace
