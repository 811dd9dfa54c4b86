/*
 * Checks that a FramePost lets one call through per frame however often Post is called, and that
 * Reset allows another within the same frame.
 */
#include <gtest/gtest.h>

#include "engine/time/FramePost.h"
#include "support/HeadlessApp.h"

using testing_support::HeadlessTest;

TEST_F(HeadlessTest, FramePostSendsOneCallPerFrameAndResetLetsAnotherGo) {
    engine::FramePost post;
    int runs = 0;
    for (int i = 0; i < 5; ++i) post.Post([&] { ++runs; });
    app.Step();
    EXPECT_EQ(runs, 1);

    post.Post([&] { ++runs; });
    post.Reset();
    post.Post([&] { ++runs; });
    app.Step();
    EXPECT_EQ(runs, 3);
}
