/*
 * Plays tours, short scripts of taps, drags, reports and pictures, against a running app and
 * checks what they write, move or refuse. A tour's text is either played through the app, where
 * its files land in the app's folder, or made into an app::Tour alone to test its options, its
 * errors and its memory. Files are read back from disk after the play, and a text that cannot be
 * read has to end in an error that names its line.
 */
#include <filesystem>
#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/monkey/Holdings.h"
#include "app/tour/ObjectAim.h"
#include "app/tour/Tour.h"
#include "engine/core/FileError.h"
#include "engine/core/Files.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "omvira/core/OmviraManager.h"
#include "platform/pictures/Pictures.h"
#include "support/FullDisk.h"
#include "support/Near.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace app {
namespace {

/// The middle of the gate is thin air.
constexpr const char* GateScene = R"({
    "templates": { "Gate": { "children": [
        { "primitive": "cube", "position": [-0.2, 0.15, 0], "scale": [0.05, 0.3, 0.05] },
        { "primitive": "cube", "position": [0.2, 0.15, 0], "scale": [0.05, 0.3, 0.05] } ] } },
    "config": { "placeables": [ { "prefab": "Gate" } ] } })";

TEST(Tour, TheReportTellsWhatATapPlacedAndThePictureIsTheFrame) {
    TestApp app(GateScene, {.size = {320, 180}});
    app.Play("tap 0.5 0.5\nreport state/report.json\npicture frame.png");

    const auto report = nlohmann::json::parse(ReadFile(app.Folder().PathOf("state/report.json")));
    EXPECT_EQ(report["mode"], "Desktop");
    EXPECT_EQ(report["texts"], app.Texts());
    EXPECT_EQ(report["placed"], R"([ { "name": "Gate", "position": [0, 0, 0] } ])"_json);
    // at() throws on a missing key, so the room has to be written out as null and not left away.
    EXPECT_TRUE(report.at("room").is_null());
    EXPECT_TRUE(report.at("markers").is_object());
    EXPECT_TRUE(platform::LoadPicture(app.Folder().PathOf("frame.png")).pixels == app.Picture().pixels);
}

/// The output folder is opened once: the files of a run go where its first went, whatever takes the folder's name
/// since.
TEST(Tour, WritesThroughTheOutputFolderItOpened) {
    // Made before the app and outside its block, so it is still there to be checked after the app
    // has gone.
    const TempFolder elsewhere;
    std::optional<std::string> moved;
    {
        TestApp app(GateScene, {.size = {320, 180}});
        app.Play("report first.json");
        moved = app.Folder().Path() + "-moved";
        std::filesystem::rename(app.Folder().Path(), *moved);
        // The old name now leads to the other folder, so a write that looks the folder up by path
        // would land there and fail the last check.
        std::filesystem::create_directory_symlink(elsewhere.Path(), app.Folder().Path());

        app.Play("report d/later.json\npicture d/later.png");
        // Removes the link and not what it points at; the real folder then gets its name back, so
        // that PathOf finds the files.
        std::filesystem::remove(app.Folder().Path());
        std::filesystem::rename(*moved, app.Folder().Path());
        EXPECT_TRUE(std::filesystem::is_regular_file(app.Folder().PathOf("d/later.json")));
        EXPECT_TRUE(std::filesystem::is_regular_file(app.Folder().PathOf("d/later.png")));
    }
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));
}

/// A write that fails half way leaves the picture of the last run whole, and nothing beside it.
TEST(Tour, AFailedWriteKeepsTheOldFile) {
    TestApp app(GateScene, {.size = {320, 180}});
    app.Play("picture frame.png");
    const std::string old = ReadFile(app.Folder().PathOf("frame.png"));
    // Counts the entries of the folder, so a temporary file left behind by the failed write would
    // show.
    const auto files = [&] { return std::distance(std::filesystem::directory_iterator(app.Folder().Path()), {}); };
    const auto filesBefore = files();
    // Changes the picture, so that the second write has other content than the file it must not
    // touch.
    app.Play("tap 0.5 0.5");
    {
        const FullDisk fullDisk;
        EXPECT_THAT([&] { app.Play("picture frame.png"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::HasSubstr("frame.png: expected room for the whole file")));
    }
    EXPECT_TRUE(ReadFile(app.Folder().PathOf("frame.png")) == old);
    EXPECT_EQ(files(), filesBefore);
}

/// As an editor may save it: with a byte-order mark, CR LF or CR alone, and a picture in the kind that its name asks
/// for.
TEST(Tour, TakesATextAsAnEditorSavesIt) {
    TestApp app(GateScene, {.size = {320, 180}});
    // The first text has the mark and CR LF, the second CR alone; each has an expect on its second
    // line, which is found only if the lines are split.
    for (const char* tour : {"\xEF\xBB\xBFwait 0.1\r\nexpect \"Hide Grid\"\r\n", "wait 0.1\rexpect \"Hide Grid\"\r"}) {
        EXPECT_NO_THROW(app.Play(tour)) << tour;
    }
    // A tab parts the arguments as a space does, and the CR must not stick to 720x1280.
    EXPECT_EQ(app::Tour("\xEF\xBB\xBF# args: --size\t720x1280\r\nwait 1", "a.tour").Arguments(),
              (std::vector<std::string>{"--size", "720x1280"}));
    // Comments that merely begin like the options line stay comments.
    EXPECT_NO_THROW(app::Tour("# arguments for the rain, below\n# argsome\nwait 1", "a.tour"));

    app.Play("picture frame.jpg\npicture frame.JPEG");
    for (const char* name : {"frame.jpg", "frame.JPEG"}) {
        EXPECT_TRUE(ReadFile(app.Folder().PathOf(name)).starts_with("\xFF\xD8\xFF")) << name;
        EXPECT_EQ(platform::LoadPicture(app.Folder().PathOf(name)).width, 320) << name;
    }
}

/// A tour may have many lines, and come from a long path: its steps share the path rather than each keep a copy.
TEST(Tour, ItsStepsShareItsPath) {
    constexpr int Steps = 10'000;
    const std::string path = "/" + std::string(4000, 'p') + "/a.tour";
    std::string text;
    for (int i = 0; i < Steps; ++i) text += "wait 0\n";
    // Taken after the text is built, so that the text does not count. The path has 4008
    // characters: a copy in each of 10,000 steps would take about 40 MB, and the limit is a tenth
    // of that, some 400 bytes a step.
    const std::size_t before = HeapBytes();
    const app::Tour tour(text, path);
    EXPECT_LT(HeapBytes() - before, Steps * path.size() / 10);
}

/// What the line holds is quoted with its controls and invisible characters shown, and cut short.
TEST(Tour, AMistakeIsToldAtItsLineAndQuotedSoThatItCanBeSeen) {
    const struct {
        // Some cases hold zero bytes, at which a plain literal would end, so they are built with
        // their length given.
        std::string tour;
        std::string message;
    } cases[] = {
        {"wait 1\nexpect \u201CHello\u201D",
         "a.tour: line 2: expected a text in quotation marks, found \u201CHello\u201D in curly quotes, as a word "
         "processor writes them; a tour takes straight double quotes \""},
        {"expect \"It\u2019s",
         "line 1: expected a straight closing quotation mark \" (a curly quote, as a word "
         "processor writes it, closes no text)"},
        {"expect \"Hello\u201D",
         "line 1: expected a straight closing quotation mark \" (a curly quote, as a word "
         "processor writes it, closes no text)"},
        {"\xEF\xBB\xBFwaiting 1", R"(line 1: expected one of "wait")"},
        {"wait 1\r\n\r\nwa\x1B[2Jit", R"(line 3: expected one of "wait", )"},
        {"wait 1\rwait \xE2\x80\x8B"
         "1",
         R"(line 2: expected seconds from 0 to 3600, found "\u200B1")"},
        {"tap " + std::string(1000, 'x'), fmt::format(R"(found "{}…")", std::string(40, 'x'))},
        {std::string("\xFF\xFEw\0a\0i\0t\0", 10), "line 1: expected a text in UTF-8, found one in UTF-16"},
        {std::string("\xFE\xFF\0w\0a\0i\0t", 10), "line 1: expected a text in UTF-8, found one in UTF-16"},
        {std::string("wait\0 1", 7), R"(line 1: expected one of "wait", )"},
        {"picture s.gif", R"(line 1: expected a picture's name that ends in .png, .jpg or .jpeg, found "s.gif")"},
        // Options that would not be read, and the tour would play on another device.
        {"#args: --ar room.json\nwait 1",
         R"(a.tour: line 1: expected options written as "# args: --ar room.json", found "#args: --ar room.json", )"
         "which is not read as options"},
        {" # ARGS --size 720x1280", R"(line 1: expected options written as "# args: --ar room.json", found "# ARGS)"},
        {"# The rain's own room\n# args: --ar room.json\nwait 1",
         R"(a.tour: line 2: "# args: --ar room.json" is not read as options: only the first line of a tour gives )"
         R"(them, written "# args: ...")"},
        {"# args: --size 720x1280\n#args: --ar room.json", R"(a.tour: line 2: "#args: --ar room.json" is not read)"},
    };
    for (const auto& [tour, message] : cases) {
        try {
            app::Tour(tour, "a.tour");
            ADD_FAILURE() << tour;
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(message));
            // The length of 4 keeps the zero byte in the set; without it the set would end after
            // ESC. None of these bytes may get raw into a message.
            EXPECT_EQ(std::string(error.what()).find_first_of(std::string("\x1B\0\xFF\r", 4)), std::string::npos)
                << error.what();
        }
    }
}

TEST(Tour, FingersSelectAHollowObjectAndPinchIt) {
    TestApp app(GateScene, {.phone = true});
    app.Play(R"(tap 0.4 0.5
                tap "Gate"
                expect "Scale 1.00x")");
    // The yaw from placing is not assumed to be zero: what is checked is the turn alone, and the
    // 30 in the tour lowers the yaw by 30.
    const float yawBefore = YawOf(app.Object("Gate").Forward());

    app.Play(R"(pinch 1.5 30 0.5
                expect "Scale 1.50x")");
    EXPECT_NEAR(DeltaAngle(yawBefore, YawOf(app.Object("Gate").Forward())), -30.0f, 0.1f);
}

/// A tap of a named object lands on the object, where a part of it shows past what stands in front.
TEST(Tour, ATapOfAnObjectLandsOnAPartOfItThatShows) {
    TestApp app(R"({ "objects": [
        { "name": "Rock", "primitive": "cube", "position": [0, 0.2, 0.8], "scale": [0.8, 0.4, 0.2] },
        { "name": "Sign", "primitive": "quad", "position": [0, 0.2, 0.3], "scale": [0.3, 0.4, 1] } ] })");
    // Sign spans 0.15 m to each side and hides the middle of Rock, which spans 0.4 m, so the point
    // has to come from a part beside it.
    const Vector2 point = ScreenPointOfObject("Rock");
    std::vector<RaycastHit> hits;
    Physics::RaycastAll(Camera::Main()->ScreenPointToRay(point), 100.0f, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().collider->Object().Name(), "Rock");
    EXPECT_NO_THROW(app.Play(R"(tap "Rock")"));
}

TEST(Tour, MouseAndKeysSteerTheView) {
    TestApp app("{}");
    const SceneObject& camera = app.Manager().ActiveCamera()->Object();
    const Vector3 start = camera.Position();

    // The flag tells whether the step moves the camera by more than 0.1 m. Scrolling over a button
    // must not.
    const std::pair<const char*, bool> steps[] = {
        {"drag 0.4 0.5 0.6 0.5 0.2 right", true},
        {"drag 0.4 0.5 0.6 0.5 0.2 middle", true},
        {"scroll -2", true},
        {"scroll -2 0.96 0.95", false},  // over the Help button
        {"key D 0.2", true},
    };
    for (const auto& [step, moves] : steps) {
        app.Play(step);
        EXPECT_EQ(Distance(camera.Position(), start) > 0.1f, moves) << step;
        // Brings the view back to the start, so each step is measured from the same place and does
        // not add to the one before.
        app.Play("key F 0");
        EXPECT_THAT(camera.Position(), IsNear(start)) << step;
    }
}

}  // namespace
}  // namespace app
