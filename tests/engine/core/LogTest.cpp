#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// A line may quote a name that a file gives: the terminal sees it escaped, while listeners get it as it was.
TEST(Log, ALineReachesTheTerminalWithItsControlsEscaped) {
    std::string heard;
    const Subscription listening = Log::Listen([&](LogLevel, const std::string& line) { heard = line; });

    testing::internal::CaptureStderr();
    Log::Warning("The room \"\x1B[2Jclass\u200Broom\" hangs no poster");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "warning: The room \"\\x1B[2Jclass\\u200Broom\" hangs no poster\n");
    EXPECT_EQ(heard, "The room \"\x1B[2Jclass\u200Broom\" hangs no poster");
}

}  // namespace
}  // namespace engine
