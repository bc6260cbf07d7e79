/*
 * Checks how file sizes are worded and how ReadFile holds a file to the limit of its kind, with
 * files written to a temporary folder.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/FileError.h"
#include "engine/core/Files.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, ASizeAboveALimitNeverReadsAsTheLimit) {
    // Sizes round up, never down: 9 MB and one byte reads as 9.1 MB, 16 MB and one byte as 17 MB.
    // Rounded to the nearest, a file just over its limit would be reported as being exactly at it.
    const std::pair<std::uintmax_t, std::string> cases[] = {
        {0, "0 bytes"},
        {1023, "1023 bytes"},
        {1024, "1 KB"},
        {1536, "1.5 KB"},
        {Megabytes(1), "1 MB"},
        {Megabytes(16), "16 MB"},
        {Megabytes(16) + 1, "17 MB"},
        {Megabytes(9) + 1, "9.1 MB"},
        {std::uintmax_t{40} << 30U, "40 GB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(FormatBytes(bytes), text) << bytes;
}

TEST(Files, AFileOfItsKindsLimitIsReadAndOneByteMoreIsNot) {
    const TempFolder folder;
    // The limit is inclusive: 1024 bytes pass, while 1025 are refused and shown as 1.1 KB.
    const FileKind kind{"a note", 1024};
    EXPECT_EQ(ReadFile(folder.Write("full.txt", std::string(1024, 'a')), kind).size(), 1024);
    EXPECT_THAT([&] { ReadFile(folder.Write("over.txt", std::string(1025, 'a')), kind); },
                ThrowsMessage<FileError>(HasSubstr("over.txt: expected a note of at most 1 KB, found one of 1.1 KB")));
    EXPECT_THAT([&] { ReadFile(folder.Path(), kind); },
                ThrowsMessage<FileError>(HasSubstr(": expected a note, found a folder")));
    // A file that says it is empty, and yields more as it is read, is cut off at the limit all the same.
    EXPECT_THAT(
        [] {
            ReadFile("/proc/self/maps", FileKind{"a note", 16});
        },
        ThrowsMessage<FileError>(HasSubstr("expected a note of at most 16 bytes")));
}

}  // namespace
}  // namespace engine
