/*
 * Runs the program in this process through RunProgram with made-up command lines, and checks its
 * exit status, its standard output and the wording on standard error. All tests but the one of the
 * size range go through RunWith, which builds the arguments, captures both streams and returns an
 * Outcome. Scenes, rooms, tours and pictures are written into a TempFolder first, and the program
 * is handed their paths. Several expected messages quote a line and a column of those files, so
 * the spaces and line breaks in the JSON texts here are part of what is tested.
 */
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/Locations.h"
#include "app/Program.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "platform/pictures/Pictures.h"
#include "support/TempFolder.h"

namespace app {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Two posters: the classroom hangs the rocket, but no rain.
constexpr std::string_view TwoPosters = R"({ "config": { "imageTargets": [
    { "name": "Rain", "texture": "print.png", "widthMeters": 0.3, "info": { "title": "Rain" } },
    { "name": "Rocket", "texture": "print.png", "widthMeters": 0.42, "info": { "title": "Rocket" } } ] } })";

/// The scene of two posters, and the picture that both show.
std::string WriteTwoPosters(const TempFolder& folder) {
    // The scene names print.png without a folder, so the picture has to lie beside it.
    folder.Write("print.png", platform::EncodePng(engine::Image(8, 8)));
    return folder.Write("scene.json", TwoPosters);
}

/// The room has the rain's poster, and none of the rocket.
constexpr std::string_view RainRoom = R"({ "corners": [[-3, -3], [3, -3], [3, 3], [-3, 3]],
    "posters": [{ "name": "Rain", "wall": 0, "at": [3, 1.4] }] })";

// What one run leaves behind: the exit status and the complete text of each output stream, kept
// apart because tests check that messages go to the error stream only.
struct Outcome {
    ExitStatus status;
    std::string out;
    std::string err;
};

// Takes the arguments by value, since the program's name is put in front of them as argument zero,
// where a real command line has it.
Outcome RunWith(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "omvira");
    // The pointers borrow the text of the strings, so the name must be inserted before they are
    // collected, and the strings must stay unchanged until RunProgram returns.
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());

    // googletest allows one capture of a stream at a time, so both must be fetched again before
    // the next run starts. Fetching also ends the capture, which lets failure messages reach the
    // terminal.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const ExitStatus status = RunProgram(pointers);
    std::string err = testing::internal::GetCapturedStderr();
    return {status, testing::internal::GetCapturedStdout(), std::move(err)};
}

// Counts where the part occurs, overlaps included, since the search goes on one character after
// each find: "aa" occurs twice in "aaa". An empty part would count once more than the text has
// characters.
long Count(std::string_view text, std::string_view part) {
    long count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Trimming first removes the closing line break, which would otherwise leave an empty last line.
// In a text of one line rfind gives npos, and npos + 1 wraps to 0, so the whole text is returned.
std::string LastLine(const std::string& text) {
    const std::string lines = engine::Trimmed(text);
    return lines.substr(lines.rfind('\n') + 1);
}

// Plays a tour with no, one and two pictures, as the closing line words each case differently. The
// pictures in out and out/more are summed up under their common folder, out.
TEST(Program, APassingTourEndsWithALineThatSaysWhereItsPicturesAre) {
    const TempFolder folder;
    const std::string scene = folder.Write("scene.json", "{}");
    const std::string out = folder.PathOf("out");
    const struct {
        std::string tour;
        std::string line;
    } cases[] = {
        {"wait 0.1\nreport state.json", " passed, and took no pictures"},
        {"picture a.png", " passed; its picture is in " + out},
        {"picture a.png\npicture more/b.png", " passed; its 2 pictures are in " + out},
    };
    for (const auto& [tour, line] : cases) {
        const std::string file = folder.Write("a.tour", tour);
        // The folder is passed as "out/./" while the expected line ends in plain "out", so the
        // path has to be tidied before it is told.
        const Outcome run = RunWith({scene, "--headless", "--tour", file, "--out", folder.PathOf("out/./")});
        EXPECT_EQ(run.status, Success) << run.err;
        EXPECT_EQ(LastLine(run.err), fmt::format("omvira: {}{}", file, line));
        EXPECT_EQ(run.out, "");
    }
    // A check without a tour must not claim that anything passed.
    EXPECT_THAT(RunWith({scene, "--headless"}).err, Not(HasSubstr("passed")));
}

/// Each refusal names the option and what it expects, as a file's message does, in one line and none of the parser's
/// words.
TEST(Program, ACommandLineThatCannotBeUsedIsToldInPlainWords) {
    constexpr std::string_view Room = "--ar: expected a room file, the name of a shipped room or a recording's folder";
    const struct {
        std::vector<std::string> arguments;
        // The start of the error text after the program's name. It is compared as a prefix, so a
        // case may stop early, as "-ar: unknown option" does before the list of options.
        std::string message;
    } cases[] = {
        {{"--ar"}, fmt::format("{}, found the end of the command line", Room)},
        {{"--ar", "--headless"}, fmt::format("{}, found the option --headless", Room)},
        {{"--ar=", "sandbox"}, fmt::format("{}, found an empty text", Room)},
        {{"--out"}, "--out: expected a folder, found the end of the command line"},
        {{"--tour", "-h"}, "--tour: expected a tour file, found the option -h"},
        {{"sandbox", "o4"}, R"("o4": expected one scene, and "sandbox" is named before it)"},
        {{"sandbox", "--headless", "o4"},
         R"("o4": expected one scene, and "sandbox" is named before it (--headless takes no value))"},
        {{"--ar", "classroom", "--ar", "attic"},
         R"(--ar: expected each option only once, found "classroom" and "attic")"},
        {{"--fast"}, "--fast: unknown option; expected one of --help, --ar, --phone, --camera, --size, --tour, "},
        {{"-ar", "classroom"}, "-ar: unknown option"},
        {{"--\x1B[2J"}, "--\\x1B[2J: unknown option"},
        {{"\x1B[2Jnowhere"}, "\\x1B[2Jnowhere: expected a scene file, or the name of a shipped scene"},
        {{"--phone", "--ar", "classroom"},
         "--phone: expected either --phone, a phone without AR, or --ar, a phone with"},
        {{"--headless=yes"}, R"(--headless: takes no value, found "yes")"},
        {{"--size", "640"}, R"(--size: expected WIDTHxHEIGHT, each from 64 to 8192, found "640")"},
        {{""}, "the scene: expected a scene file, or the name of a shipped scene (see --list), found an empty text"},
        {{"--size", "63x720"}, R"(--size: expected WIDTHxHEIGHT, each from 64 to 8192, found "63x720")"},
        {{"--size", "1280x8193"}, R"(--size: expected WIDTHxHEIGHT, each from 64 to 8192, found "1280x8193")"},
    };
    for (const auto& [arguments, message] : cases) {
        const Outcome run = RunWith(arguments);
        EXPECT_EQ(run.status, InputRefused) << message;
        EXPECT_THAT(run.err, StartsWith("omvira: " + message));
        // The phrases are ones a command line parser would use in its own messages. The last is a
        // raw escape character: an argument that holds one must be told as the visible text \x1B,
        // so that it cannot steer the terminal.
        EXPECT_THAT(run.err, Not(AnyOf(HasSubstr("required"), HasSubstr("not expected"), HasSubstr("At Most"),
                                       HasSubstr("excludes"), HasSubstr("argument"), HasSubstr("\x1B"))));
        // One line break in all: the message takes a single line and closes it.
        EXPECT_EQ(Count(run.err, "\n"), 1) << run.err;
    }
}

// The counterpart of the refusals of 63 and 8193 above: 64 and 8192 themselves are taken. The
// first size has its width at the lower end, the second its width at the upper end and its height
// at the lower.
TEST(Program, ASizeIsTakenUpToEachEndOfItsRange) {
    for (const char* size : {"64x720", "8192x64"}) {
        // Goes to the parser alone, so the size can be read back as numbers without running a
        // scene.
        const char* arguments[] = {"omvira", "--size", size};
        const std::optional<Options> options = ParseCommandLine(arguments);
        // An assertion that ends the test, because the next line reads through the optional.
        ASSERT_TRUE(options) << size;
        EXPECT_EQ(fmt::format("{}x{}", options->size.x, options->size.y), size);
    }
}

/// A tour's first line gives what the command line leaves open; the command line's own choice wins, and is told.
TEST(Program, ATourTakesTheOptionsOfItsFirstLineThatTheCommandLineLeavesOpen) {
    const TempFolder folder;
    const std::string scene = WriteTwoPosters(folder);
    folder.Write("room.json", RainRoom);
    // The text opens with a UTF-8 byte order mark and ends its lines with carriage return and line
    // feed. The options must be found behind the mark, and the size read without the carriage
    // return that follows it.
    const std::string tour = folder.Write("ar.tour",
                                          "\xEF\xBB\xBF# args: --ar room.json --size 400x300\r\nwait 1\r\n"
                                          "report state.json\r\n");
    // Plays the tour on the two posters with extra options, expects success and returns what was
    // told. It holds only the path of ar.tour, so writing that file anew changes what the next
    // call plays.
    const auto played = [&](std::vector<std::string> more) {
        std::vector<std::string> arguments{scene, "--headless", "--tour", tour, "--out", folder.Path()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const Outcome run = RunWith(arguments);
        EXPECT_EQ(run.status, Success) << run.err;
        return run.err;
    };

    // Nothing is added, so the tour's own room applies. RainRoom lacks the rocket's poster, and
    // the warning about it shows which room was used; with no second choice there is no conflict
    // to tell.
    const std::string ownRoom = played({});
    EXPECT_THAT(ownRoom, HasSubstr("The room file room.json hangs no poster \"Rocket\""));
    EXPECT_THAT(ownRoom, Not(HasSubstr("asks for")));
    // The tour's report lands in the folder of --out, which here is the temporary folder itself.
    EXPECT_EQ(nlohmann::json::parse(engine::ReadFile(folder.PathOf("state.json")))["mode"], "AR");

    // Options that repeat the first line are no conflict, also when the room is spelled
    // differently: "./room.json" and its full path both mean the room.json of the first line.
    EXPECT_THAT(played({"--ar", "./room.json", "--size", "400x300"}), Not(HasSubstr("asks for")));
    EXPECT_THAT(played({"--ar", folder.PathOf("room.json")}), Not(HasSubstr("asks for")));

    // A real conflict: the run still succeeds, but the warning names both rooms and the one that
    // is used. The missing "Rain" below proves the choice, since room.json does hang that poster.
    const std::string classroom = played({"--ar", "classroom"});
    EXPECT_THAT(classroom, HasSubstr(fmt::format("warning: The first line of {} asks for the room room.json, and the "
                                                 "command line for the room classroom: the room classroom is used.",
                                                 tour)));
    EXPECT_THAT(classroom, HasSubstr(R"(The room "classroom" hangs no poster "Rain")"));

    // The same room, written as a path and as a shipped room's name.
    folder.Write("ar.tour", "# args: --ar classroom\nwait 0.1");
    // The first line says "classroom" and the command line gives the path of the same shipped
    // file, so neither overrules the other.
    EXPECT_THAT(played({"--ar", Locations::InScenes("rooms/classroom.json")}), Not(HasSubstr("asks for")));
    // Puts back a first line that asks for room.json, so that --phone has a room to overrule.
    folder.Write("ar.tour", "# args: --ar room.json --size 400x300\nwait 1\nreport state.json");

    // Without AR there is no room at all, so no missing poster may be told, although the tour's
    // first line names a room that lacks one.
    const std::string phone = played({"--phone"});
    EXPECT_THAT(phone, HasSubstr("and the command line for a phone without AR (--phone): a phone without AR"));
    EXPECT_THAT(phone, Not(HasSubstr("hangs no poster")));

    // First lines that must be refused: an option without its value, an option that does not say
    // how to play, the name of a scene, and a request for help. The first ends at "the end of the
    // line", where the same slip on the command line is told as "the end of the command line".
    for (const auto& [line, message] : std::vector<std::pair<std::string, std::string>>{
             {"# args: --ar",
              "ar.tour: line 1: --ar: expected a room file, the name of a shipped room or a "
              "recording's folder, found the end of the line"},
             {"# args: --tour other.tour", R"(ar.tour: line 1: "--tour": expected only options that say how to play)"},
             {"# args: sandbox", R"(ar.tour: line 1: "sandbox": expected only options)"},
             {"# args: -h", R"(ar.tour: line 1: "-h": expected only options)"},
         }) {
        // A valid step follows, so the refusal can only be due to the first line.
        folder.Write("ar.tour", line + "\nwait 0.1");
        const Outcome run = RunWith({scene, "--headless", "--tour", tour});
        EXPECT_EQ(run.status, InputRefused);
        EXPECT_THAT(run.err, HasSubstr(message));
    }
}

TEST(Program, TheListNamesTheShippedScenesAndRooms) {
    const Outcome run = RunWith({"--list"});
    EXPECT_EQ(run.status, Success);
    // The same option twice, saying the same, is that option once.
    EXPECT_EQ(RunWith({"--list", "--list"}).status, Success);
    // Neighbouring lines are matched together, which also fixes the order: clean-air is the first
    // scene, and water-watch the last before the rooms begin.
    EXPECT_THAT(run.out, HasSubstr("Scenes:\n  clean-air\n"));
    EXPECT_THAT(run.out, HasSubstr("\n  water-watch\nRooms, for --ar:\n  classroom\n"));
}

TEST(Program, EachImageTargetThatTheRoomHangsNoPosterForIsToldOfOnce) {
    const TempFolder folder;
    const std::string scene = WriteTwoPosters(folder);
    folder.Write("room.json", RainRoom);

    // The classroom has a poster for the rocket but none for the rain, so a single warning is due.
    // Its advice is to copy the shipped room beside the lesson instead of changing it in place.
    const std::string inClassroom = RunWith({scene, "--headless", "--ar", "classroom"}).err;
    EXPECT_THAT(inClassroom, HasSubstr(R"(warning: The room "classroom" hangs no poster "Rain", so this image target )"
                                       R"(cannot be found in it. To hang one, copy scenes/rooms/classroom.json beside )"
                                       R"(the lesson as room.json)"));
    EXPECT_EQ(Count(inClassroom, "hangs no poster"), 1) << inClassroom;

    // The lesson's own room is found beside it, wherever the program starts.
    ASSERT_FALSE(std::filesystem::exists("room.json"));
    // The working directory was just found to hold no room.json, so the bare name can only lead to
    // the file beside the scene. For a room of the lesson's own the advice is to add an entry to
    // it, not to copy it.
    const Outcome ownRoom = RunWith({scene, "--headless", "--ar", "room.json"});
    EXPECT_EQ(ownRoom.status, Success) << ownRoom.err;
    EXPECT_THAT(ownRoom.err, HasSubstr(R"(warning: The room file room.json hangs no poster "Rocket", so this image )"
                                       R"(target cannot be found in it. To hang one, add { "name": "Rocket", )"));
    EXPECT_EQ(Count(ownRoom.err, "hangs no poster"), 1) << ownRoom.err;

    // Without --ar no room is loaded, so there is nothing to compare the targets with.
    EXPECT_THAT(RunWith({scene, "--headless"}).err, Not(HasSubstr("hangs no poster")));
}

TEST(Program, AnEntryThatTheConfigurationsChecksFindWrongIsToldAtItsPlace) {
    const TempFolder folder;
    folder.Write("sun.png", platform::EncodePng(engine::Image(8, 8)));
    // Used twice below, this entry gives four mistakes: each copy lacks something to show, and the
    // second repeats both the name and the stop number of the first.
    const std::string sun = R"({ "name": "Sun", "texture": "sun.png", "routeStop": { "order": 1 } })";
    // The expected places are counted in this text, so a changed space or line break moves them.
    // The JSON stays well-formed, which lets all its mistakes be told in one run instead of ending
    // at the first.
    const std::string scene = folder.Write("scene.json",
                                           "{ \"templates\": { \"Crate\": {} }, \"config\": {\n"
                                           "  \"placeables\": [ { \"prefab\": \"Crate\" }, null ],\n"
                                           "  \"imageTargets\": [ { \"name\": \"Rain\" },\n    " +
                                               sun + ", " + sun +
                                               " ],\n"
                                               "  \"scaleLimits\": [5, 0.2] } }");
    const Outcome run = RunWith({scene, "--headless"});
    EXPECT_EQ(run.status, InputRefused) << run.err;
    EXPECT_THAT(run.err, HasSubstr(": line 2, column 42, config.placeables[1]: Placeable #2 has no prefab.\n"));
    EXPECT_THAT(run.err, HasSubstr(": line 3, column 21, config.imageTargets[0]: Image target #1 has no image.\n"));
    EXPECT_THAT(run.err, HasSubstr(": line 4, column 75, config.imageTargets[2]: Image target #3 'Sun' needs a prefab, "
                                   "an info label, a video or a sound.\n"));
    // Of two entries that clash, the second.
    EXPECT_THAT(run.err, HasSubstr(": line 4, column 75, config.imageTargets[2]: More than one image target is called "
                                   "'Sun'. Names must be unique.\n"));
    EXPECT_THAT(run.err, HasSubstr(": line 4, column 75, config.imageTargets[2]: More than one route stop has the "
                                   "number 1. Give every stop its own number.\n"));
    EXPECT_THAT(run.err,
                HasSubstr(": line 5, column 18, config.scaleLimits: Scale limits must be positive and min must "
                          "not be larger than max.\n"));
    // Each once: the checks' own lines, without a place, are left out for a configuration of a file.
    EXPECT_EQ(Count(run.err, "Placeable #2 has no prefab."), 1) << run.err;
    // The seven are the placeable without a prefab, the target without an image, two Suns with
    // nothing to show, the clash of names, the clash of stop numbers and the scale limits.
    EXPECT_EQ(LastLine(run.err), fmt::format("omvira: {}: 7 mistakes, told above, to be mended before a check or a "
                                             "tour passes; a window runs the lesson as it is",
                                             scene));
}

/// A lesson that holds a mistake which the app would run with, in a window, does not pass a check or a tour. What is
/// only unlikely to be meant is a warning.
TEST(Program, ACheckOrATourOfALessonWithAMistakeEndsRefusedAfterTellingIt) {
    const TempFolder folder;
    folder.Write("sun.png", platform::EncodePng(engine::Image(8, 8)));
    const std::string tour = folder.Write("a.tour", "wait 0.1");
    // Makes an image target that is right on its own, so a test can cause a clash purely through
    // the name and the order. Doubled braces are how fmt writes a single one.
    const auto target = [](std::string_view name, int order) {
        return fmt::format(R"({{ "name": "{}", "texture": "sun.png", "info": {{ "title": "Sun" }}, )"
                           R"("routeStop": {{ "order": {}, "nextHint": "On" }} }})",
                           name, order);
    };
    const auto lesson = [](std::string_view placeables, std::string_view targets, std::string_view lake) {
        return fmt::format(R"({{ "templates": {{ "Crate": {{}} }}, "config": {{ "placeables": [{}],
  "imageTargets": [{}] }},
  "objects": [ {{ "name": "Lake", {} }} ] }})",
                           placeables, targets, lake);
    };
    const std::string crate = R"({ "prefab": "Crate" })";
    const std::string stops = target("Sun", 1) + ", " + target("Moon", 2);
    // An object with this component counts the route stops. Cases that are not about it include
    // it, as its absence would bring a warning of its own.
    const std::string tracker = R"("components": { "RouteTracker": {} })";
    // The first lesson is right in all parts and must give no warning. The later ones differ from
    // it in what their message is about, with mistakes that refuse the lesson first and mere
    // warnings after them.
    const struct {
        std::string scene;
        std::string told;  ///< empty for nothing
    } cases[] = {
        {lesson(crate, stops, R"("components": { "RouteTracker": {}, "ModulePlacement": {}, "RoomFill": {} })"), ""},
        {lesson(crate + ", {}", stops, tracker),
         "error: line 1, column 83, config.placeables[1]: Placeable #2 has no prefab."},
        {lesson(crate, target("Sun", 1) + ", " + target("Sun", 2), tracker),
         "error: line 2, column 136, config.imageTargets[1]: More than one image target is called 'Sun'. Names "
         "must be unique."},
        {lesson(crate, target("Sun", 1) + ", " + target("Moon", 1), tracker),
         "error: line 2, column 136, config.imageTargets[1]: More than one route stop has the number 1. Give every "
         "stop its own number."},
        {lesson(crate, stops, R"("components": { "RouteTracker": {}, "RoomFill": {} })"),
         "error: line 3, column 70, objects[0].components.RoomFill: 'Lake' needs a ModulePlacement beside its "
         "RoomFill."},
        {lesson(crate, stops, R"("components": {})"),
         "warning: line 2, column 100, config.imageTargets[0].routeStop: a route stop, but no object has a "
         "RouteTracker to count the stops"},
        {lesson(crate, stops, tracker + R"(, "children": [ { "components": { "RouteTracker": {} } } ])"),
         "warning: line 3, column 104, objects[0].children[0].components.RouteTracker: a second RouteTracker"},
        // A text that would not show as it is written, told once though its template makes two objects.
        {R"({ "templates": { "Sign": { "components": { "TextRenderer": { "text": "9.8 m/s<sup>2</sup>" } } } },
  "objects": [ { "template": "Sign" }, { "template": "Sign" } ] })",
         "warning: line 1, column 70, templates.Sign.components.TextRenderer.text: the tag \"<sup>\" is none that a "
         "text reads, and shows as it is written; a text reads <b>, <i>, <u>, <color=#RRGGBB>, <size=125%> and their "
         "closing tags"},
        // A character of private use, which no font draws; an emoji, where no font of emoji is installed, is told so.
        {lesson(crate, stops,
                tracker + R"(, "children": [ { "components": { "TextRenderer": { "text": )"
                          "\"<b>Mars</b> \U000F0000\" } } } ]"),
         "warning: line 3, column 130, objects[0].children[0].components.TextRenderer.text: \"\U000F0000\" is in "
         "none of the lesson's fonts, and shows as a box"},
    };
    for (const auto& [scene, told] : cases) {
        const std::string file = folder.Write("scene.json", scene);
        // Runs each lesson as a plain check and again with a tour, since both must judge it alike.
        for (const auto& arguments : {std::vector<std::string>{file, "--headless"},
                                      std::vector<std::string>{file, "--headless", "--tour", tour}}) {
            const Outcome run = RunWith(arguments);
            // The first word of the expected text also decides the status: an error refuses the
            // run, while a warning lets it succeed.
            const bool isError = told.starts_with("error");
            EXPECT_EQ(run.status, isError ? InputRefused : Success) << scene << run.err;
            // Leaves before the text is taken apart, as an empty one has no severity or place to
            // split off.
            if (told.empty()) {
                EXPECT_THAT(run.err, Not(HasSubstr("warning"))) << scene;
                continue;
            }

            const std::size_t colon = told.find(": ");
            EXPECT_THAT(run.err,
                        HasSubstr(fmt::format("{}: {}: {}", told.substr(0, colon), file, told.substr(colon + 2))));
            // Drops the severity and then the place, so the count below also finds the message
            // where it might be repeated without a place. For the second lesson this leaves
            // "Placeable #2 has no prefab."
            const std::string message = told.substr(told.find(": ", colon + 2) + 2);
            EXPECT_EQ(Count(run.err, message.substr(message.find(": ") + 2)), 1) << run.err;
            // The closing line that sums up mistakes is expected for errors alone, here in its
            // singular form.
            if (isError) {
                EXPECT_THAT(LastLine(run.err),
                            HasSubstr(": a mistake, told above, to be mended before a check or a tour"));
            }
        }
    }
}

TEST(Program, TheMissingPosterWarningSuggestsThePictureThatTheTargetShows) {
    const TempFolder folder;
    // The print lies outside the lesson's folder, so the paths suggested below must climb out of
    // the folder that holds the room file.
    folder.Write("prints/meadow.png", platform::EncodePng(engine::Image(16, 8)));
    const std::string scene = folder.Write("lesson/scene.json", R"({ "config": { "imageTargets": [
        { "name": "Meadow", "texture": "../prints/meadow.png", "info": { "title": "Bees" } } ] } })");

    // A path from the room file, which for a shipped room is the copy beside the lesson.
    EXPECT_THAT(RunWith({scene, "--headless", "--ar", "classroom"}).err,
                HasSubstr(R"("posters" to [{ "name": "Meadow", "wall": 2, "at": [4.4, 1.35], )"
                          R"("picture": "../prints/meadow.png" }])"));
    // This room lies two folders deep, so the suggested picture climbs twice,
    // "../../prints/meadow.png". The classroom case above needs one step, counted from the copy
    // beside the lesson.
    const std::string room = folder.Write("rooms/mine/room.json", RainRoom);
    EXPECT_THAT(RunWith({scene, "--headless", "--ar", room}).err,
                HasSubstr(R"(add { "name": "Meadow", "wall": 0, "at": [1, 1.35], )"
                          R"("picture": "../../prints/meadow.png" } to its "posters")"));

    folder.Write("lesson/room.json", R"({ "corners": [[-3, -3], [3, -3], [3, 3], [-3, 3]],
        "posters": [{ "name": "meadow", "wall": 0, "at": [3, 1.4], "picture": "../prints/meadow.png" }] })");
    // The names are compared with their capitals, so "meadow" does not serve the target "Meadow".
    // This near miss gets a message of its own in place of the plain one.
    const std::string inCapitals = RunWith({scene, "--headless", "--ar", "room.json"}).err;
    EXPECT_THAT(inCapitals, HasSubstr(R"(warning: The room file room.json hangs a poster "meadow", but this image )"
                                      R"(target is "Meadow": names differ only in capitals, and they count)"));
    EXPECT_THAT(inCapitals, Not(HasSubstr("hangs no poster")));

    folder.Write("lesson/room.json", R"({ "corners": [[-3, -3], [3, -3], [3, 3], [-3, 3]],
        "posters": [{ "name": "Medow", "wall": 0, "at": [3, 1.4] }] })");
    // One missing letter is close enough to be told as a probable slip, with both spellings side
    // by side.
    EXPECT_THAT(RunWith({scene, "--headless", "--ar", "room.json"}).err,
                HasSubstr(R"(warning: The room file room.json hangs a poster "Medow", but this image target is )"
                          R"("Meadow": perhaps a slip, so the target cannot be found in it.)"));

    // A poster that another target names is that target's, and no slip for this one.
    const std::string clouds = folder.Write("lesson/clouds.json", R"({ "config": { "imageTargets": [
        { "name": "Cloud1", "texture": "../prints/meadow.png", "info": { "title": "Rain" } },
        { "name": "Cloud2", "texture": "../prints/meadow.png", "info": { "title": "Hail" } } ] } })");
    folder.Write("lesson/room.json", R"({ "corners": [[-3, -3], [3, -3], [3, 3], [-3, 3]],
        "posters": [{ "name": "Cloud1", "wall": 0, "at": [3, 1.4] }] })");
    // Cloud1 and Cloud2 differ in one character, which would pass for a slip if Cloud1 were not a
    // target itself. So Cloud2 gets the plain message.
    const std::string oneCloud = RunWith({clouds, "--headless", "--ar", "room.json"}).err;
    EXPECT_THAT(oneCloud, HasSubstr(R"(warning: The room file room.json hangs no poster "Cloud2", so this image )"));
    EXPECT_THAT(oneCloud, Not(HasSubstr("perhaps a slip"))) << oneCloud;

    // The place suggested is free: not where another poster hangs, nor on a wall too short for the print.
    folder.Write("lesson/room.json", R"({ "corners": [[0, 0], [0.8, 0], [4, 3], [0, 3]], "posters": [
        { "name": "Sun", "wall": 1, "at": [1, 1.35], "width": 0.8 }, { "name": "Rain", "wall": 1, "at": [2, 1.35], "width": 0.8 } ] })");
    // Wall 0, from (0, 0) to (0.8, 0), is too short. Wall 1, from (0.8, 0) to (4, 3), is about
    // 4.39 metres long and has posters at 1 and 2, so the first place offered is at 3.
    EXPECT_THAT(RunWith({scene, "--headless", "--ar", "room.json"}).err,
                HasSubstr(R"(add { "name": "Meadow", "wall": 1, "at": [3, 1.35], )"));

    // Nor where the warning of another target hangs its print.
    const std::string two = folder.Write("lesson/two.json", R"({ "config": { "imageTargets": [
        { "name": "Meadow", "texture": "../prints/meadow.png", "info": { "title": "Bees" } },
        { "name": "Hive", "texture": "../prints/meadow.png", "info": { "title": "Hive" } } ] } })");
    // Both warnings come from one run and are meant to be followed together, so the second counts
    // the first print as hung: Meadow gets 3 and Hive the next free place, 3.5.
    const std::string inOwnRoom = RunWith({two, "--headless", "--ar", "room.json"}).err;
    EXPECT_THAT(inOwnRoom, HasSubstr(R"(add { "name": "Meadow", "wall": 1, "at": [3, 1.35], )"));
    EXPECT_THAT(inOwnRoom, HasSubstr(R"(add { "name": "Hive", "wall": 1, "at": [3.5, 1.35], )"));
    // For a shipped room the first warning gives a whole new list of posters for the copy. The
    // second must only add to that list, or it would replace the first entry.
    const std::string inClassroom = RunWith({two, "--headless", "--ar", "classroom"}).err;
    EXPECT_THAT(inClassroom, HasSubstr(R"("posters" to [{ "name": "Meadow", "wall": 2, "at": [4.4, 1.35], )"));
    EXPECT_THAT(inClassroom, HasSubstr(R"(add { "name": "Hive", "wall": 0, "at": [5, 1.35], )"
                                       R"("picture": "../prints/meadow.png" } to the copy's "posters")"));

    // Many targets against many posters are compared only so far: a few are told as slips, and the rest plainly.
    constexpr int Many = 2000;
    std::string targets;
    std::string posters;
    // Each target is called like its poster with a hyphen added, for instance "print0007-" and
    // "print0007". So no name fits exactly, and each pair taken alone would look like a slip.
    for (int i = 0; i < Many; ++i) {
        // The first placeholder takes the comma between entries and stays empty for the first one,
        // since JSON allows no stray comma.
        targets += fmt::format(
            R"({}{{ "name": "print{:04}-", "texture": "../prints/meadow.png", "info": {{ "title": "B" }} }})",
            i > 0 ? "," : "", i);
        posters += fmt::format(R"({}{{ "name": "print{:04}", "wall": 0, "at": [3, 1.4] }})", i > 0 ? "," : "", i);
    }
    const std::string many = folder.Write("lesson/many.json", R"({ "config": { "imageTargets": [)" + targets + "] } }");
    folder.Write("lesson/room.json",
                 R"({ "corners": [[-3, -3], [3, -3], [3, 3], [-3, 3]], "posters": [)" + posters + "] }");
    const std::string manyTold = RunWith({many, "--headless", "--ar", "room.json"}).err;
    // Comparing all names would take 2000 times 2000 pairs. Some slips must be found, yet fewer
    // than half, and the two wordings together must account for each of the 2000 targets exactly
    // once.
    const long slips = Count(manyTold, "perhaps a slip");
    EXPECT_GT(slips, 0);
    EXPECT_LT(slips, Many / 2);
    EXPECT_EQ(slips + Count(manyTold, "hangs no poster"), Many);
}

}  // namespace
}  // namespace app
