/*
 * Presses the photo button of a whole app, or calls its capture service directly, and judges the
 * outcome by the notices shown, the log and the files in the app's folder. The failure cases spoil
 * the place where photos go before the press: a plain file, a full disk or a link stands in the
 * way. One last case needs no app, as it checks the choice of folder from paths alone.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UIDocument.h"
#include "omvira/hud/ScreenshotPaths.h"
#include "omvira/hud/ScreenshotService.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

TEST(Photos, TwoInOneSecondAreBothKeptAndShowNoHud) {
    TestApp app("{}", {.size = {320, 180}});
    app.Play(R"(press "Photo"
                expect "Photo saved: Omvira_20260101_120000.png"
                press "Photo"
                expect "Photo saved: Omvira_20260101_120000_2.png")");

    // The HUD was on for both photos, and the second followed the first one's notice. Byte
    // equality with a picture drawn without the HUD shows that neither got into it.
    app.Hud().SetEnabled(false);
    const std::string bare = app.Application().Scene().Ports().graphics->EncodePng(app.Picture());
    EXPECT_TRUE(ReadFile(app.Folder().PathOf("Screenshots/Omvira_20260101_120000_2.png")) == bare);
    EXPECT_TRUE(std::filesystem::exists(app.Folder().PathOf("Screenshots/Omvira_20260101_120000.png")));
}

TEST(Photos, ACallDuringACaptureIsIgnored) {
    TestApp app("{}", {.size = {320, 180}});
    app.Find<ScreenshotService>().Capture({}, {}, {});
    // No frame has run since the first call, so that capture is still pending.
    app.Find<ScreenshotService>().Capture({}, {}, {});
    app.RunFrames(2);
    EXPECT_EQ(app.Log().Count("Screenshot saved: "), 1);
}

TEST(Photos, AFailedWriteIsReportedAndLeavesNoFile) {
    TestApp app("{}", {.size = {320, 180}});
    // A plain file takes the name of the photo folder, so the folder cannot be made.
    const std::string blocker = app.Folder().Write("Screenshots", "not a folder");
    app.Play(R"(press "Photo"
                expect "Could not save the photo.")");

    std::filesystem::remove(blocker);
    {
        // Fails the second try for another reason: the folder's name is free again, but the disk
        // is full until the closing brace.
        const FullDisk fullDisk;
        app.Play(R"(press "Photo")");
    }
    EXPECT_EQ(app.Log().Count("Screenshot failed: "), 2);
    EXPECT_TRUE(std::filesystem::is_empty(blocker));
    EXPECT_TRUE(app.Shows("Could not save the photo."));
}

/// As a tour's files do, the photos stay within the output folder: its "Screenshots" may be a link that stays in.
TEST(Photos, GoThroughNoLinkThatLeadsOutOfTheOutputFolder) {
    TestApp app("{}", {.size = {320, 180}});
    const TempFolder elsewhere;
    std::filesystem::create_directory_symlink(elsewhere.Path(), app.Folder().PathOf("Screenshots"));
    app.Play(R"(press "Photo"
                expect "Could not save the photo.")");
    EXPECT_EQ(app.Log().Count(R"(Screenshot failed: Screenshots/Omvira_20260101_120000.png: expected a file within )"
                              R"(the output folder, but "Screenshots" is a link that leads out of it)"),
              1);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));

    // Removes the link itself, not the folder it leads to.
    std::filesystem::remove(app.Folder().PathOf("Screenshots"));
    std::filesystem::create_directory(app.Folder().PathOf("photos"));
    // A relative target counts from the folder that holds the link, so this one stays inside.
    std::filesystem::create_directory_symlink("photos", app.Folder().PathOf("Screenshots"));
    app.Play(R"(press "Photo"
                expect "Photo saved: Omvira_20260101_120000.png")");
    EXPECT_TRUE(std::filesystem::is_regular_file(app.Folder().PathOf("photos/Omvira_20260101_120000.png")));
}

TEST(Photos, GoBesideTheDataFolderOnADesktopOnly) {
    EXPECT_EQ(ScreenshotPaths::GetDirectory(false, "/opt/omvira/data", "/home/kept"), "/opt/omvira/Screenshots");
    // A bare "data" names no parent folder to go beside, so the kept folder is used instead.
    EXPECT_EQ(ScreenshotPaths::GetDirectory(false, "data", "/home/kept"), "/home/kept/Screenshots");
    EXPECT_EQ(ScreenshotPaths::GetDirectory(true, "/opt/omvira/data", "/home/kept"), "/home/kept/Screenshots");
}

}  // namespace
}  // namespace omvira
