/*
 * Checks shot patterns against a table of expected launches. A row holds a function that builds a
 * configured pattern, the seconds to step after Shoot, and the launches in firing order; one loop
 * runs the rows and compares the shared Launches() list entry by entry. Since that list and the
 * bullet pool outlive a row, the loop clears the list first and afterwards deactivates the bullets
 * and destroys the shot. A second table holds settings that must log a warning and launch nothing.
 * Expected values often rest on pattern defaults that a row leaves unset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ShotFixture.h"
#include "engine/platform/Random.h"
#include "game/bullets/shots/SalvixCircleEnemyShot.h"
#include "game/bullets/shots/SalvixCircleShot.h"
#include "game/bullets/shots/SalvixHoleCircleEnemyShot.h"
#include "game/bullets/shots/SalvixHoleCircleShot.h"
#include "game/bullets/shots/SalvixLinearEnemyShot.h"
#include "game/bullets/shots/SalvixNwayShot.h"
#include "game/bullets/shots/SalvixOutsideEnemyShot.h"
#include "game/bullets/shots/SalvixOverTakeNwayEnemyShot.h"
#include "game/bullets/shots/SalvixPaintEnemyShot.h"
#include "game/bullets/shots/SalvixPaintShot.h"
#include "game/bullets/shots/SalvixRandomPositionEnemyShot.h"
#include "game/bullets/shots/SalvixSpiralMultiNwayEnemyShot.h"
#include "game/bullets/shots/SalvixSpiralMultiNwayShot.h"
#include "game/bullets/shots/SalvixSpiralMultiShot.h"
#include "game/bullets/shots/SalvixSpiralNwayEnemyShoot.h"
#include "game/bullets/shots/SalvixSpiralShot.h"
#include "game/bullets/shots/SalvixSpreadNwayShot.h"
#include "support/LogCapture.h"

namespace shot_test {
namespace {

// Marks a value the row does not check. NaN compares unequal even to itself, so it has to be
// recognised with std::isnan, never with ==.
constexpr float kAny = NAN;

// One expected launch: heading, and where given its speed, start (x, y) and
// the seconds after Shoot it left.
struct Want {
    // Not explicit, and defaulted from the right, so rows can be written as plain braces: {95}
    // checks the heading alone, {180, 2} adds the speed, and {180, kAny, {}, 0.2} checks heading
    // and time but skips speed and start.
    Want(float a, float s = kAny, std::optional<engine::Vector2> from = {}, double when = kAny)
        : angle(a), speed(s), start(from), at(when) {}
    float angle;
    float speed;
    std::optional<engine::Vector2> start;
    double at;
};

struct Case {
    std::string name;
    // Called only when the row's turn comes, so patterns of later rows do not exist yet while an
    // earlier one fires. The lambdas capture the fixture by reference and must not outlive the
    // test.
    std::function<SalvixBaseShot*()> make;  // a configured pattern
    // Has to cover the whole pattern, not just its last launch, because the loop also requires
    // shooting() to be false afterwards.
    double run;                             // seconds stepped after Shoot
    std::vector<Want> want;
};

class PatternTableTest : public ShotTest {
  protected:
    // A unit-free pattern on its own object at the origin.
    template <typename S>
    S* Free() {
        S* s = engine::GameObject::Create("Shot")->AddComponent<S>();
        s->m_bulletTemplate = engine::Template("ShotBullet");
        s->Init(nullptr, 0);
        s->m_Damage = 7.0f;
        return s;
    }
    // An enemy pattern on a fresh enemy at (5, 0).
    template <typename S>
    S* Enemy() {
        return ArmEnemy<S>(MakeEnemy({5, 0, 0}), 7.0f);
    }
    // The text is handed over through a shared pointer, so a pattern can tell text that was never
    // set from text that is empty; the two give different warnings.
    static std::shared_ptr<const std::string> Text(const char* t) {
        return std::make_shared<const std::string>(t);
    }
};

// Rows that care only about headings and their order; speed, start and time stay unchecked.
std::vector<Want> Heads(std::initializer_list<float> angles) {
    std::vector<Want> w;
    for (float a : angles) w.push_back({a});
    return w;
}

TEST_F(PatternTableTest, EveryPatternFiresItsBulletsInOrder) {
    const std::vector<Case> cases = {
        {"circle of 8",
         [&] {
             auto* s = Free<SalvixCircleShot>();
             // The step is 360 / 8 = 45, starting at 0.
             s->m_bulletNum = 8;
             return s;
         },
         0.05, Heads({0, 45, 90, 135, 180, 225, 270, 315})},
        {"hole circle about 180",
         [&] {
             auto* s = Free<SalvixHoleCircleShot>();
             // The hole's default centre is 180, so that bullet is missing while its neighbours at
             // 135 and 225 still fire.
             s->m_bulletNum = 8;
             return s;
         },
         0.05, Heads({0, 45, 90, 135, 225, 270, 315})},
        {"hole circle about -90 (270)",
         [&] {
             auto* s = Free<SalvixHoleCircleShot>();
             s->m_bulletNum = 8;
             // A negative centre must be brought into the range of the bullets' headings: -90
             // means 270, and that bullet is the one missing.
             s->m_holeCenterAngle = -90;
             return s;
         },
         0.05, Heads({0, 45, 90, 135, 180, 225, 315})},
        {"spread fan slows line by line",
         [&] {
             auto* s = Free<SalvixSpreadNwayShot>();
             // Nine bullets in three ways make three lines, each 0.5 slower than the one before:
             // 2, 1.5, 1. Within a line the order is centre, then +10, then -10.
             s->m_bulletNum = 9;
             s->m_wayNum = 3;
             return s;
         },
         0.05,
         {{180, 2}, {190, 2}, {170, 2}, {180, 1.5f}, {190, 1.5f}, {170, 1.5f}, {180, 1}, {190, 1}, {170, 1}}},
        {"fan lines, the last cut short",
         [&] {
             auto* s = Free<SalvixNwayShot>();
             // The first line uses three bullets and leaves two, so the second line stops after
             // 180 and 190 and never reaches 170.
             s->m_bulletNum = 5;
             s->m_wayNum = 3;
             s->m_nextLineDelay = 0.2f;
             return s;
         },
         0.3,
         {{180, kAny, {}, 0},
          {190, kAny, {}, 0},
          {170, kAny, {}, 0},
          {180, kAny, {}, 0.2},
          {190, kAny, {}, 0.2}}},
        {"spiral",
         [&] {
             auto* s = Free<SalvixSpiralShot>();
             s->m_bulletNum = 3;
             return s;
         },
         0.5,
         {{180, kAny, {}, 0}, {185, kAny, {}, 0.2}, {190, kAny, {}, 0.4}}},
        {"two-arm spiral",
         [&] {
             auto* s = Free<SalvixSpiralMultiShot>();
             s->m_bulletNum = 4;
             // Two arms stand 360 / 2 = 180 apart, so the first round is 180 and 360 and the next,
             // shifted by 10, is 190 and 370. Headings are compared as recorded, without wrapping
             // to 360.
             s->m_spiralWayNum = 2;
             s->m_shiftAngle = 10;
             return s;
         },
         0.3, Heads({180, 360, 190, 370})},
        {"two arms of two-way fans",
         [&] {
             auto* s = Free<SalvixSpiralMultiNwayShot>();
             s->m_bulletNum = 4;
             // The arms point at 180 and 360. An even fan has no bullet on its centre, so each arm
             // fires 2.5 to either side of it.
             s->m_spiralWayNum = 2;
             s->m_wayNum = 2;
             return s;
         },
         0.05, Heads({177.5f, 182.5f, 357.5f, 362.5f})},
        {"unit-free text picture",
         [&] {
             auto* s = Free<SalvixPaintShot>();
             // Three columns, 3 degrees apart and centred on 180. The dot is an empty cell, so
             // only 177 and 183 fire.
             s->m_paintDataText = Text("*.*");
             return s;
         },
         0.05, Heads({177, 183})},

        {"hole ring defaults: ten single lines", [&] { return Enemy<SalvixHoleCircleEnemyShot>(); }, 1.1,
         [] {
             std::vector<Want> w;
             // With one bullet per line the ring shrinks to heading 0. The lines start after a
             // wait of 0.1 s and the tenth leaves at 1.0 s, just inside the run.
             for (int i = 0; i < 10; ++i) w.push_back({0, 2, engine::Vector2{5, 0}, 0.1 + 0.1 * i});
             return w;
         }()},
        {"hole ring of 12 about 90, two rings",
         [&] {
             auto* s = Enemy<SalvixHoleCircleEnemyShot>();
             // Bullets stand 30 apart, and a hole of 40 about 90 spans 70 to 110, which takes out
             // only j = 3. The skipped place still counts towards m_bulletNum: 24 makes two rings
             // of 12 places but 22 launches.
             s->m_wayNum = 12;
             s->m_holeSize = 40;
             s->m_holeCenterAngle = 90;
             s->m_bulletNum = 24;
             return s;
         },
         0.3,
         [] {
             std::vector<Want> w;
             for (int ring = 0; ring < 2; ++ring)
                 for (int j = 0; j < 12; ++j)
                     if (j != 3) w.push_back({30.0f * j, kAny, {}, 0.1 + 0.1 * ring});
             return w;
         }()},
        {"hole about 355 wraps past 0",
         [&] {
             auto* s = Enemy<SalvixHoleCircleEnemyShot>();
             s->m_wayNum = 36;
             s->m_bulletNum = 36;
             // The places at 350 and 0 are each 5 away from 355, so the distance must be measured
             // across the wrap; taken plainly, 0 would be 355 away and would fire. The neighbours
             // at 340 and 10 are 15 away and stay.
             s->m_holeCenterAngle = 355;
             return s;
         },
         0.2,
         [] {
             std::vector<Want> w;
             for (int j = 1; j < 35; ++j) w.push_back({10.0f * j});  // 350 and 0 lie in the hole
             return w;
         }()},
        {"overtaking lines speed up and turn",
         [&] {
             auto* s = Enemy<SalvixOverTakeNwayEnemyShot>();
             s->m_wayNum = 1;
             s->m_bulletNum = 3;
             // Each line turns by 10 and gains 0.5 in speed, so later bullets catch up with
             // earlier ones.
             s->m_shiftAngle = 10;
             return s;
         },
         0.4,
         {{180, 2, {}, 0.1}, {190, 2.5f, {}, 0.2}, {200, 3, {}, 0.3}}},
        {"spiral lines turn by the shift",
         [&] {
             auto* s = Enemy<SalvixSpiralNwayEnemyShoot>();
             s->m_wayNum = 1;
             s->m_bulletNum = 3;
             return s;
         },
         0.4, Heads({180, 185, 190})},
        {"multi spiral offsets every group",
         [&] {
             auto* s = Enemy<SalvixSpiralMultiNwayEnemyShot>();
             // The shift of 5 builds up with every group, not with every round of four. Group n
             // leaves at 90 * (n % 4) + 5 * n: group 1 at 95, group 4 at 20, group 7 at 270 + 35 =
             // 305.
             s->m_spiralWayNum = 4;
             s->m_wayNum = 1;
             s->m_bulletNum = 8;
             s->m_startAngle = 0;
             return s;
         },
         0.3,
         {{0, kAny, {}, 0.1}, {95}, {190}, {285}, {20, kAny, {}, 0.2}, {115}, {210}, {305}}},
        {"text picture: comment, star dot star, space star space",
         [&] {
             auto* s = Enemy<SalvixPaintEnemyShot>();
             // Rows fire from the bottom up: the single star at 180 leaves first and the upper row
             // follows 0.1 s later. The comment line and the final line break produce no row.
             s->m_paintDataText = Text("# a skull\n*.*\n * \n");
             return s;
         },
         0.3,
         {{180, kAny, {}, 0.1}, {177, kAny, {}, 0.2}, {183, kAny, {}, 0.2}}},
        {"text picture with Windows line ends and blank lines",
         [&] {
             auto* s = Enemy<SalvixPaintEnemyShot>();
             // Must give the same headings as the picture above. A carriage return kept as a
             // column would widen the rows and move their centre.
             s->m_paintDataText = Text("# a skull\r\n\r\n*.*\r\n * \r\n\r\n");
             return s;
         },
         0.3, Heads({180, 177, 183})},
        {"even-width row sits half a step low",
         [&] {
             auto* s = Enemy<SalvixPaintEnemyShot>();
             // The first star is at 180 - 2 * 3 - 1.5 = 172.5 and the others follow in steps of 3,
             // so the middle of this row is at 177, not 180.
             s->m_paintDataText = Text("****");
             return s;
         },
         0.2, Heads({172.5f, 175.5f, 178.5f, 181.5f})},
        {"comments only fire nothing",
         [&] {
             auto* s = Enemy<SalvixPaintEnemyShot>();
             s->m_paintDataText = Text("# one\n# two");
             return s;
         },
         0.3,
         {}},
        {"no row delay: one frame",
         [&] {
             auto* s = Enemy<SalvixPaintEnemyShot>();
             s->m_paintDataText = Text("*\n**");
             // Without a delay both rows leave together, still bottom row first. The lone star of
             // the upper row fires at 175.5, the first column of a two-column picture, and not at
             // 180: rows share one left edge.
             s->m_nextLineDelay = 0;
             return s;
         },
         0.2,
         {{175.5f, kAny, {}, 0.1}, {178.5f, kAny, {}, 0.1}, {175.5f, kAny, {}, 0.1}}},
        {"ring of 10",
         [&] {
             auto* s = Enemy<SalvixCircleEnemyShot>();
             s->m_bulletNum = 10;
             return s;
         },
         0.05, Heads({0, 36, 72, 108, 144, 180, 216, 252, 288, 324})},
        {"ring of 10 without its top bullets",
         [&] {
             auto* s = Enemy<SalvixCircleEnemyShot>();
             s->m_bulletNum = 10;
             // Of the ten places 36 apart, those at 0, 36, 216 and 252 are left out, which are
             // indexes 0, 1, 6 and 7.
             s->isBreak2TopBullet = true;
             return s;
         },
         0.05, Heads({72, 108, 144, 180, 288, 324})},
        {"ring of 5 without its top bullets",
         [&] {
             auto* s = Enemy<SalvixCircleEnemyShot>();
             s->m_bulletNum = 5;
             // Places are 72 apart here. Indexes 0 and 1, at 0 and 72, are left out; a ring of
             // five has no index 6 or 7.
             s->isBreak2TopBullet = true;
             return s;
         },
         0.05, Heads({144, 216, 288})},
        {"stream at speed 0",
         [&] {
             auto* s = Enemy<SalvixLinearEnemyShot>();
             s->m_bulletNum = 2;
             // Zero is a valid speed for this pattern and its bullets launch standing still,
             // whereas the hole ring refuses it in the warning table below.
             s->m_bulletSpeed = 0;
             s->m_angle = 90;
             return s;
         },
         0.2,
         {{90, 0, {}, 0}, {90, 0, {}, 0.1}}},
        {"listed places, started back along the flight",
         [&] {
             auto* s = Enemy<SalvixRandomPositionEnemyShot>();
             s->m_angle = 90;
             // The start is moved back by speed times pause, 2 * 1 = 2 units. Heading 90 flies
             // along -x, so a bullet listed at x = 0 starts at x = 2 and gets there after one
             // second.
             s->m_pauseTime = 1;
             s->listPosition = {{0, 1, 0}, {0, -1, 0}};
             s->timeBetween = {0.2f, 0.2f};
             return s;
         },
         0.4,
         {{90, 2, engine::Vector2{2, 1}, 0.1}, {90, 2, engine::Vector2{2, -1}, 0.3}}},
        {"outside scatter every 0.2 s",
         [&] {
             auto* s = Enemy<SalvixOutsideEnemyShot>();
             s->m_bulletNum = 3;
             s->m_angle = 90;
             // Equal ends collapse each random range to a single value, which makes start and wait
             // predictable. The start is (3, 1) itself, not an offset from the enemy at (5, 0).
             s->RangeX = {3, 3};
             s->RangeY = {1, 1};
             s->timeBetween = {0.2f, 0.2f};
             return s;
         },
         0.6,
         {{90, 2, engine::Vector2{3, 1}, 0.1},
          {90, 2, engine::Vector2{3, 1}, 0.3},
          {90, 2, engine::Vector2{3, 1}, 0.5}}},
    };
    // Raised before it is assigned, so the first row runs with 8 and no two rows share a value. A
    // pooled bullet still carrying an earlier flight's damage would therefore be noticed.
    float damage = 7.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launches().clear();
        SalvixBaseShot* shot = c.make();
        shot->m_Damage = damage += 1.0f;  // pooled bullets come back from the last case's flights
        const double t0 = engine::Time::timeSinceLevelLoad();
        shot->Shoot();
        app.StepSeconds(c.run);
        const std::vector<Launch>& got = Launches();
        // The loop below indexes both lists by the same i, so a mismatch must stop here. The
        // assertion ends the whole test, and the rows after a failing one do not run.
        ASSERT_EQ(got.size(), c.want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE("bullet " + std::to_string(i));
            const Want& w = c.want[i];
            EXPECT_NEAR(got[i].angle, w.angle, 1e-3f);
            if (!std::isnan(w.speed)) {
                EXPECT_FLOAT_EQ(got[i].speed, w.speed);
            }
            if (w.start) {
                EXPECT_NEAR(got[i].start.x, w.start->x, 1e-4f);
                EXPECT_NEAR(got[i].start.y, w.start->y, 1e-4f);
            }
            // A line leaves on the first frame after its wait.
            if (!std::isnan(w.at)) {
                // Accepts a launch from 0.005 s before to 0.025 s after the nominal time, for
                // example 0.195 to 0.225 for a line due at 0.2.
                EXPECT_NEAR(got[i].time - t0, w.at + 0.01, 0.015);
            }
            // Every flight carries the shot's damage, pooled bullets included.
            EXPECT_FLOAT_EQ(got[i].bullet->damage, damage);
        }
        EXPECT_FALSE(shot->shooting());
        for (const Launch& l : got)
            l.bullet->gameObject()->SetActive(false);  // back to the pool for the next
        // The shot goes only after its bullets have been checked and deactivated, and before the
        // next row builds its own.
        engine::Object::DestroyImmediate(shot->gameObject());
    }
}

TEST_F(PatternTableTest, SettingsThatCannotFireWarnAndFireNothing) {
    struct Bad {
        std::function<SalvixBaseShot*()> make;
        const char* warning;
    };
    const std::vector<Bad> cases = {
        {[&] {
             auto* s = Free<SalvixCircleShot>();
             s->m_bulletNum = 0;
             return s;
         },
         "Cannot shot because BulletNum or BulletSpeed is not set."},
        {[&] {
             auto* s = Free<SalvixNwayShot>();
             // The fan names WayNum in its warning and the circle does not, so the expected texts
             // also tell which check refused the shot.
             s->m_wayNum = 0;
             return s;
         },
         "Cannot shot because BulletNum or BulletSpeed or WayNum is not set."},
        {[&] { return Free<SalvixPaintShot>(); },
         "Cannot shot because BulletSpeed or PaintDataText is not set."},
        {[&] {
             auto* s = Free<SalvixPaintShot>();
             // Empty text gets past the "not set" check that stops the row above and is refused
             // only when the picture is loaded, hence the other message.
             s->m_paintDataText = Text("");
             return s;
         },
         "Cannot load paint data because PaintDataText file is empty."},
        {[&] {
             auto* s = Enemy<SalvixHoleCircleEnemyShot>();
             s->m_bulletSpeed = 0;
             return s;
         },
         "Cannot shot because BulletNum or BulletSpeed or WayNum is not set."},
        {[&] {
             auto* s = Enemy<SalvixSpiralMultiNwayEnemyShot>();
             s->m_spiralWayNum = 0;
             return s;
         },
         "Cannot shot because BulletNum or BulletSpeed or WayNum or SpiralWayNum is not set."},
        {[&] {
             auto* s = Enemy<SalvixPaintEnemyShot>();
             s->m_paintDataText = Text("");
             return s;
         },
         "Cannot load paint data because PaintDataText file is empty."},
        {[&] {
             auto* s = Enemy<SalvixCircleEnemyShot>();
             // A negative speed is refused with the same message as one that was not set.
             s->m_bulletSpeed = -1;
             return s;
         },
         "Cannot shot because BulletNum or BulletSpeed is not set."},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.warning);
        // A fresh capture per row, because several rows expect the same text and an earlier row's
        // warning must not satisfy a later one.
        testing_support::LogCapture log;
        Launches().clear();
        SalvixBaseShot* shot = c.make();
        shot->Shoot();
        // Enemy patterns in the table above may wait 0.1 s before their first line, so time has to
        // pass before an empty list proves that nothing fires.
        app.StepSeconds(0.3);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
        EXPECT_TRUE(Launches().empty());
        EXPECT_FALSE(shot->shooting());
    }
}

}  // namespace
}  // namespace shot_test
