#include <filesystem>

#include <fmt/core.h>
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

    testing::internal::CaptureStderr();
    Log::Info("The room " + std::string(100'000, 'r'));
    const std::string line = testing::internal::GetCapturedStderr();
    EXPECT_EQ(line.size(), Log::MaxLineBytes);
    EXPECT_TRUE(line.ends_with("rrr…\n")) << line;
}

/// The words of the standard library speak of its insides: the user is told what went wrong, or that the program
/// itself is at fault.
TEST(Log, AnErrorOfALibraryIsToldInTheProgramsOwnWords) {
    namespace fs = std::filesystem;
    const std::string fault = "the program met a fault of its own; please report it, with what led to it";
    EXPECT_EQ(Log::Explained(std::out_of_range("basic_string::substr: __pos (which is 46)")), fault);
    EXPECT_EQ(Log::Explained(std::bad_alloc()), "the memory ran out");
    EXPECT_EQ(Log::Explained(fs::filesystem_error("cannot create directories", "/lesson/out",
                                                  std::make_error_code(std::errc::read_only_file_system))),
              "/lesson/out: Read-only file system");
    EXPECT_EQ(Log::Explained(std::runtime_error("the window was closed")), "the window was closed");

    testing::internal::CaptureStderr();
    Guarded([] { (void)std::string("ab").substr(3); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), fmt::format("error: {}{}\n", Log::ExceptionPrefix, fault));
}

}  // namespace
}  // namespace engine
