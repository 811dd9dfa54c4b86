#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GetPositionPlayer.h"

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
    // A unit's picture (1.6 x 1.6 field units) centred on a field point, in screen pixels.
    static engine::ui::Rect UnitOnScreen(engine::Vector3 at) {
        engine::Camera* cam = engine::Camera::main();
        const engine::Vector3 lo = cam->WorldToScreenPoint(at - engine::Vector3{0.8f, 0.8f, 0.0f});
        const engine::Vector3 hi = cam->WorldToScreenPoint(at + engine::Vector3{0.8f, 0.8f, 0.0f});
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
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
        if (engine::Transform* boss = screen->transform()->Find("Campaign/BossBar"))
            rects.emplace_back("BossBar",
                               boss->gameObject()->GetComponent<engine::ui::RectTransform>()->worldRect());
        const GetPositionPlayer* grid = GetPositionPlayer::Peek();
        ASSERT_NE(grid, nullptr);
        std::vector<engine::Vector3> spots;
        for (int i = 0; i < GetPositionPlayer::kGrid; ++i)
            for (int j = 0; j < GetPositionPlayer::kGrid; ++j) spots.push_back(grid->CellPosition(i, j));
        spots.push_back({grid->posXMoveMin, grid->minNewPosition.y, 0.0f});
        spots.push_back({grid->posXMoveMin, grid->maxNewPosition.y, 0.0f});
        for (const engine::Vector3& spot : spots)
            for (const auto& [name, rect] : rects)
                EXPECT_FALSE(UnitOnScreen(spot).Overlaps(rect))
                    << "a unit at (" << spot.x << ", " << spot.y << ") lies under " << name;
        EndRun();
    }
}

}  // namespace
