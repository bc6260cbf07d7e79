#include <gtest/gtest.h>

#include "CountedNew.h"
#include "app/Program.h"
#include "support/TempFolder.h"

namespace app {
namespace {

/// Whatever runs out, the user is told it in the program's words, never in the library's ("std::bad_alloc").
TEST(FrontDoor, MemoryThatRunsOutIsToldAsMemory) {
    const TempFolder folder;
    // A scene of 8 MB is read whole, in one piece larger than the ceiling.
    const std::string scene = folder.Write("scene.json", "{}" + std::string(8 << 20, ' '));

    testing::internal::CaptureStderr();
    counted_new::ceiling = 4 << 20;
    const ExitStatus status = RunProgram(std::vector<const char*>{"omvira", "--headless", scene.c_str()});
    counted_new::ceiling = std::numeric_limits<std::size_t>::max();
    const std::string output = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, InputRefused);
    EXPECT_TRUE(output.ends_with("omvira: the memory ran out\n")) << output;
}

}  // namespace
}  // namespace app
