/*
 * Samples SmoothNoise along each of its two arguments in turn and checks that it is smooth, stays
 * strictly between 0 and 1 and uses most of that range.
 */
#include "engine/math/Noise.h"
#include "support/Near.h"

namespace engine {
namespace {

TEST(NoiseTest, WandersWidelyWithoutJumpsAcrossCellsAndZero) {
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int step = -5000; step < 5000; ++step) {
        const float at = static_cast<float>(step) * 0.01f;
        const float value = SmoothNoise(at, 0.3f);
        // A change of at most 0.02 over a step of 0.01 bounds the slope at about 2.
        ASSERT_NEAR(SmoothNoise(at + 0.01f, 0.3f), value, 0.02f) << at;
        ASSERT_NEAR(SmoothNoise(0.3f, at + 0.01f), SmoothNoise(0.3f, at), 0.02f) << at;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_THAT(lowest, testing::AllOf(testing::Gt(0.0f), testing::Lt(0.25f)));
    EXPECT_THAT(highest, testing::AllOf(testing::Gt(0.75f), testing::Lt(1.0f)));
}

}  // namespace
}  // namespace engine
