/*
 * Checks the choice of the next drone clip from the idle flag, the clip that just finished and a
 * roll, as plain calls without a scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/features/DroneAnim.h"

namespace {

TEST(DroneAnimTest, EachClipQueuesTheNextByItsStateAndTheRoll) {
    struct Case {
        bool idle;
        const char* finished;
        int roll;
        const char* next;
    };
    // In these rows idle_01 leads to idle_02 on 9, idle_03 on 8 and itself on 7 or 0.
    const Case cases[] = {
        {true, "action_01", 9, "idle_01"},    {true, "idle_02", 9, "idle_01"},
        {true, "idle_01", 9, "idle_02"},      {true, "idle_01", 8, "idle_03"},
        {true, "idle_01", 7, "idle_01"},      {true, "idle_01", 0, "idle_01"},
        {false, "idle_01", 9, "action_01"},   {false, "action_02", 9, "action_01"},
        {false, "action_01", 8, "action_02"}, {false, "action_01", 9, "action_02"},
        {false, "action_01", 7, "action_01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DroneAnim::NextAnimation(c.idle, c.finished, c.roll), c.next)
            << c.idle << " " << c.finished << " " << c.roll;
}

}  // namespace
