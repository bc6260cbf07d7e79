/*
 * Halves a one-row ramp twice and compares the exact pixels.
 */
#include <gtest/gtest.h>

#include "platform/pictures/Halved.h"

namespace platform {
namespace {

TEST(Halved, AnOddSideKeepsItsMiddleAndASinglePixelStays) {
    Image ramp(5, 1);
    for (int x = 0; x < ramp.width; ++x) ramp.At(x, 0).r = static_cast<std::uint8_t>(40 * x);

    const Image half = Halved(ramp);
    EXPECT_EQ(half.height, 1);
    // Averaging plain pairs would give 20 and 100 and lose the last pixel, 160.
    EXPECT_EQ(half.pixels, (std::vector<Color32>{{.r = 30}, {.r = 130}}));
    EXPECT_EQ(Halved(half).pixels, (std::vector<Color32>{{.r = 80}}));
}

}  // namespace
}  // namespace platform
