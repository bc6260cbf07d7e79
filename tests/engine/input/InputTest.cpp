/*
 * Pushes raw mouse and touch events into an Input and checks how BeginFrame deals them out over
 * frames, so that a press and its release never fall into the same one.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace engine {

TEST(Input, AClickBetweenTwoFramesIsSeenAsAPressAndThenAReleaseEachInItsPlace) {
    Input input;
    input.Push(MouseMove{{10, 10}});
    input.Push(MouseButtonChange{MouseButton::Left, true});
    input.Push(MouseMove{{12, 10}});
    input.Push(MouseButtonChange{MouseButton::Left, false});
    input.Push(MouseMove{{500, 500}});

    // The frame stops at the move after the press, so the position is still (10, 10). The release
    // and its (12, 10) come with the next frame, and (500, 500) is left waiting.
    input.BeginFrame();
    EXPECT_TRUE(input[MouseButton::Left].wentDown);
    EXPECT_EQ(input.MousePosition(), Vector2(10, 10));
    EXPECT_EQ(input.MouseDelta(), Vector2());

    input.BeginFrame();
    EXPECT_TRUE(input[MouseButton::Left].wentUp);
    EXPECT_FALSE(input[MouseButton::Left].wentDown);
    EXPECT_EQ(input.MousePosition(), Vector2(12, 10));
}

TEST(Input, TouchesKeepTheirOrderAndLeaveAfterTheirLastFrame) {
    Input input;
    input.Push(Touch{7, {1, 1}, TouchPhase::Began});
    input.Push(Touch{3, {2, 2}, TouchPhase::Began});
    input.Push(Touch{7, {1, 1}, TouchPhase::Ended});
    input.BeginFrame();
    EXPECT_EQ(input.Touches().size(), 2U) << "fingers that land together share a frame";

    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 2U);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);

    // Finger 7 is gone after the frame that showed its end. Finger 3 sent nothing new, so it
    // counts as held and now leads the pointer.
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 1U);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Held);
    EXPECT_EQ(input.PointerPosition(), Vector2(2, 2));
}

}  // namespace engine
