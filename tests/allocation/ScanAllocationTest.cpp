/*
 * Turns a simulated phone three times round a furnished box room and compares the count of
 * allocations before and after each turn.
 */
#include <gtest/gtest.h>

#include "CountedNew.h"
#include "omvira/scan/map/RoomSurfaceMap.h"
#include "support/BoxRoomProvider.h"
#include "support/ScanningPhone.h"

namespace omvira {
namespace {

TEST(ScanAllocation, AFrameOfAKnownRoomAllocatesNothing) {
    constexpr int FramesPerTurn = 60;
    BoxRoomProvider provider;
    provider.room.AddBox({0.7f, 1.4f}, {1.2f, 0.7f, 0.8f});
    provider.room.AddBox({-1.5f, -0.5f}, {0.8f, 0.45f, 2.0f});
    ScanningPhone phone(provider);
    RoomSurfaceMap map;
    phone.source.Begin();

    const auto allocationsOfOneTurn = [&] {
        const long before = counted_new::allocations;
        for (int i = 0; i < FramesPerTurn; ++i) {
            provider.pose.rotation = Euler(40.0f, 360.0f * static_cast<float>(i) / FramesPerTurn, 0.0f);
            if (!phone.Step()) continue;
            phone.frame.Transform(Matrix4x4());
            map.Integrate(phone.frame);
        }
        return counted_new::allocations - before;
    };
    // The first turn must allocate, which shows that the counter counts; the second goes
    // unchecked, and the third must allocate nothing.
    EXPECT_GT(allocationsOfOneTurn(), 0);
    allocationsOfOneTurn();
    EXPECT_EQ(allocationsOfOneTurn(), 0);

    // 3 * 60 = 180 integrated frames show that no Step was skipped.
    EXPECT_EQ(map.FramesIntegrated(), 3 * FramesPerTurn);
    EXPECT_EQ(map.Levels().size(), 3u);
    EXPECT_GT(map.Obstacles().BlockedCount(), 0);
}

}  // namespace
}  // namespace omvira
