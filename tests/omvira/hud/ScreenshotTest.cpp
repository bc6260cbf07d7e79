#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/core/Files.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UIDocument.h"
#include "omvira/hud/ScreenshotPaths.h"
#include "omvira/hud/ScreenshotService.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

/// While it stands, a write beyond a file's first bytes fails as on a full disk.
class FullDisk {
public:
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{100, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit usual{};
};

TEST(Photos, TwoInOneSecondAreBothKeptAndShowNoHud) {
    TestApp app("{}", {.size = {320, 180}});
    app.Play(R"(press "Photo"
                expect "Photo saved: Omvira_20260101_120000.png"
                press "Photo"
                expect "Photo saved: Omvira_20260101_120000_2.png")");

    app.Hud().SetEnabled(false);
    const std::string bare = app.Application().Scene().Ports().graphics->EncodePng(app.Picture());
    EXPECT_TRUE(ReadFile(app.Folder().PathOf("Screenshots/Omvira_20260101_120000_2.png")) == bare);
    EXPECT_TRUE(std::filesystem::exists(app.Folder().PathOf("Screenshots/Omvira_20260101_120000.png")));
}

TEST(Photos, ACallDuringACaptureIsIgnored) {
    TestApp app("{}", {.size = {320, 180}});
    app.Find<ScreenshotService>().Capture({}, {}, {});
    app.Find<ScreenshotService>().Capture({}, {}, {});
    app.RunFrames(2);
    EXPECT_EQ(app.Log().Count("Screenshot saved: "), 1);
}

TEST(Photos, AFailedWriteIsReportedAndLeavesNoFile) {
    TestApp app("{}", {.size = {320, 180}});
    const std::string blocker = app.Folder().Write("Screenshots", "not a folder");
    app.Play(R"(press "Photo"
                expect "Could not save the photo.")");

    std::filesystem::remove(blocker);
    {
        const FullDisk fullDisk;
        app.Play(R"(press "Photo")");
    }
    EXPECT_EQ(app.Log().Count("Screenshot failed: "), 2);
    EXPECT_TRUE(std::filesystem::is_empty(blocker));
    EXPECT_TRUE(app.Shows("Could not save the photo."));
}

TEST(Photos, GoBesideTheDataFolderOnADesktopOnly) {
    EXPECT_EQ(ScreenshotPaths::GetDirectory(false, "/opt/omvira/data", "/home/kept"), "/opt/omvira/Screenshots");
    EXPECT_EQ(ScreenshotPaths::GetDirectory(false, "data", "/home/kept"), "/home/kept/Screenshots");
    EXPECT_EQ(ScreenshotPaths::GetDirectory(true, "/opt/omvira/data", "/home/kept"), "/home/kept/Screenshots");
}

}  // namespace
}  // namespace omvira
