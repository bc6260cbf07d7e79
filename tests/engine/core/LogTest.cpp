#include <filesystem>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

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

/// However long the line, the terminal gets whole characters and whole escapes, in at most 999 bytes.
TEST(Log, ALongLineIsCutBetweenCharactersAndBeforeAnEscape) {
    for (const std::string_view character : {"é", "中", "😀", "\x1B", "\u200B", "\xFF"}) {
        std::string text = "The room ";
        for (int i = 0; i < 2000; ++i) text += character;
        testing::internal::CaptureStderr();
        Log::Info(text);
        const std::string line = testing::internal::GetCapturedStderr();
        EXPECT_LE(line.size(), Log::MaxLineBytes);
        EXPECT_GT(line.size(), Log::MaxLineBytes - 10);
        for (std::size_t at = 0; at < line.size(); at += std::max<std::size_t>(Utf8SequenceLength(line.substr(at)), 1))
            ASSERT_NE(Utf8SequenceLength(line.substr(at)), 0u) << "a byte cut from its character at " << at;
        const std::string shown = Shown(character);
        EXPECT_TRUE(line.ends_with(shown + "…\n")) << line.substr(line.size() - 20);
    }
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
