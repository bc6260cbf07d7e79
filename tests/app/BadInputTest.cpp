/*
 * Runs the whole program inside the test process on broken input, and checks that it ends with the
 * expected status and one short, printable complaint that names the place of the mistake. A test
 * writes its files into a temporary folder of its own, and most tests hand tables of texts and
 * expected messages to helpers that end in ExpectRefusal. Where a limit is tested, the largest
 * input that is taken often stands beside the smallest that is refused. The cases of a test share
 * the folder and reuse names such as scene.json, so a file written earlier stays in place until
 * one of the same name replaces it.
 */
#include <filesystem>
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "app/Locations.h"
#include "app/Program.h"
#include "app/files/ObjectBuilder.h"
#include "ar/recorded/ListFile.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/render/PngHeader.h"
#include "platform/pictures/Pictures.h"
#include "support/DepthPng.h"
#include "support/JpegScans.h"
#include "support/Media.h"
#include "support/TempFolder.h"
#include "support/TestData.h"

namespace app {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

// One row of a table: the text to write into a file, and a part of the complaint that it must
// bring. A message that ends in a line break also pins the end of the complaint, since that line
// must be the last.
struct Case {
    std::string text;
    std::string message;
};

/// A byte that could steer the terminal, as an escape sequence does.
bool IsRawControl(char c) {
    // The cast matters where char is signed: a byte of UTF-8 such as 0xE2, with which the ellipsis
    // in a shortened quotation begins, would be negative there and count as below 0x20. The line
    // break is let through because it ends the complaint, and 0x7F is the one control character
    // above the printable range.
    return (static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == '\x7F';
}

// The fixture is made anew for each test, so files pass from one case to the next within a test,
// but not from one test to another.
class BadInput : public testing::Test {
protected:
    /// The program ends with that status, and its last line is its only complaint.
    void ExpectRefusal(std::vector<std::string> arguments, const std::string& message,
                       ExitStatus status = InputRefused) {
        // The first entry takes the place of the program's name, as in argv. The output goes into
        // the temporary folder, so a tour's pictures and reports land beside the files that the
        // test wrote, which the tests of replaced files rely on.
        arguments.insert(arguments.begin(), {"omvira", "--headless", "--out", folder.Path()});
        std::vector<const char*> pointers;
        // These pointers borrow the characters of the arguments, so the insertion above has to
        // come first: a vector that grows later would leave them dangling.
        for (const std::string& argument : arguments) pointers.push_back(argument.c_str());

        testing::internal::CaptureStderr();
        EXPECT_EQ(RunProgram(pointers), status) << message;
        const std::string output = testing::internal::GetCapturedStderr();
        // The complaint is what follows the first mark of the program's name, so log lines before
        // it are not judged. Without that mark find gives npos, from which substr would throw; the
        // minimum makes the complaint empty instead, and the next check fails with a readable
        // message.
        const std::string complaint = output.substr(std::min(output.find("omvira: "), output.size()));
        EXPECT_THAT(complaint, HasSubstr(message));
        // Words of a parser's jargon, which would tell the author of a lesson nothing.
        EXPECT_THAT(complaint, Not(AnyOf(HasSubstr("literal"), HasSubstr("token"), HasSubstr("<U+"))));
        EXPECT_FALSE(std::any_of(complaint.begin(), complaint.end(), [](char c) { return IsRawControl(c); }))
            << engine::Shown(complaint, 400);
        // One line break in all: the complaint is a single finished line, and nothing is printed
        // after it, be it a second complaint or a log line.
        EXPECT_EQ(std::count(complaint.begin(), complaint.end(), '\n'), 1) << output;
        EXPECT_LT(complaint.size(), 1000u) << "a complaint quotes what a file holds short";
    }

    void ExpectSceneRefusals(const std::vector<Case>& cases) {
        // Each case replaces scene.json before the program runs, so the expected messages can
        // begin with that name. The status is the default one, InputRefused.
        for (const auto& [text, message] : cases) ExpectRefusal({folder.Write("scene.json", text)}, message);
    }

    // The status tells two kinds of failure apart: InputRefused for a tour that is turned down
    // when it is read, and TourFailed for one that starts and then meets a step that cannot be
    // done. All the cases play in the same scene.
    void ExpectTourRefusals(const std::vector<Case>& cases, ExitStatus status) {
        // The rover stands behind its sign, and the rock half behind it, as the view from the start sees them.
        const std::string scene = folder.Write("scene.json", R"({ "objects": [
            { "name": "Behind", "primitive": "cube", "position": [0, 0, -9] }, { "name": "Off", "active": false },
            { "name": "Rover", "primitive": "cube", "position": [0, 0.15, 0.8], "scale": [0.2, 0.2, 0.2] },
            { "name": "Gravity", "primitive": "quad", "position": [0, 0.2, 0.3], "scale": [0.5, 0.5, 1] },
            { "name": "Café" }, { "name": "Night Guard" },
            { "name": "Sign", "position": [3, 0, 3], "components": { "TextRenderer": { "text": "<b>Gravity:</b> 38 %" } } } ] })");
        for (const auto& [text, message] : cases)
            ExpectRefusal({scene, "--tour", folder.Write("a.tour", text)}, message, status);
    }

    TempFolder folder;
};

std::string WithObject(std::string_view fields) {
    return fmt::format(R"({{ "objects": [ {{ {} }} ] }})", fields);
}

/// A scene whose one field names a file: `key` stands in an object, in a sound source, or at the top.
std::string Naming(std::string_view key, std::string_view path) {
    // A clip belongs to a component, a theme or a HUD to the top of the scene, and any other key
    // is taken as a field of the object itself. The path goes in as it is, so a caller escapes
    // what JSON wants escaped.
    if (key == "clip") return WithObject(fmt::format(R"("components": {{ "AudioSource": {{ "clip": "{}" }} }})", path));
    if (key == "theme" || key == "hud") return fmt::format(R"({{ "{}": "{}" }})", key, path);
    return WithObject(fmt::format(R"("{}": "{}")", key, path));
}

/// A file that reads as that many bytes, and takes no room on the disk.
std::string SparseFile(const TempFolder& folder, std::string_view name, std::uintmax_t bytes) {
    // The file has to exist before it can be resized, so an empty one is written first; the added
    // bytes read as zeros.
    const std::string path = folder.Write(name, "");
    std::filesystem::resize_file(path, bytes);
    return path;
}

/// The templates T0 … Tn, each of which has `instances` children that are the next one. Tn has `lastFields`.
std::string TemplateChain(int length, int instances, std::string_view lastFields = "", std::string_view config = "") {
    // With a length of 2 and 10 instances, T0 holds 10 of T1 and each of these 10 of T2, which
    // makes 1 + 10 + 100 = 111 objects out of three short templates. The text grows with the
    // length and the count, the objects with their power, which is what the limits on templates
    // are tested with.
    std::string text = fmt::format(R"({{ "config": {{ {} }}, "templates": {{)", config);
    for (int i = 0; i < length; ++i) {
        text += fmt::format(R"("T{}": {{ "children": [)", i);
        for (int k = 0; k < instances; ++k)
            text += fmt::format(R"({}{{ "template": "T{}" }})", k > 0 ? "," : "", i + 1);
        // The comma can follow each link, since the last template is always written after the
        // loop.
        text += "] },";
    }
    return text + fmt::format(R"("T{}": {{ {} }} }} }})", length, lastFields);
}

// Nothing but the command line is wrong here. The order of the cases counts, as some of them need
// a folder in which a file does not stand yet.
TEST_F(BadInput, Arguments) {
    ExpectRefusal({"--fast"}, "--fast");
    ExpectRefusal({"nowhere"}, "nowhere: expected a scene file, or the name of a shipped scene");
    // No scene.json has been written to the folder by now, so it is a folder without a lesson.
    ExpectRefusal({folder.Path()}, folder.Path() + ": expected a scene.json in this folder, found none");
    ExpectRefusal({"--tour", "nowhere.tour"}, "nowhere.tour: expected a file that can be read");
    folder.Write("lesson/beside.tour", "wait 1");
    const std::string beside = "the lesson's folder has one: write --tour " + folder.PathOf("lesson/beside.tour");
    // A tour's path is not looked up in the lesson's folder. The bare name is therefore refused
    // although such a file stands beside the scene, and the complaint offers the path that would
    // have worked.
    ExpectRefusal({folder.Write("lesson/scene.json", "{}"), "--tour", "beside.tour"},
                  "beside.tour: expected a file that can be read, found none here; " + beside);
    ExpectRefusal({"--phone", "--ar", "classroom"}, "--phone: expected either --phone, a phone without AR, or --ar");
    // A side is missing, empty, zero or past the largest size, or there is one too many; a later
    // test shows the range, 64 to 8192, in the full message.
    for (const char* size : {"640", "640x", "0x0", "640x0", "640x480x3", "99999x480", "640x99999"})
        ExpectRefusal({"--size", size}, "--size: expected WIDTHxHEIGHT");
}

/// Each says where to mend the text, which for a missing comma is the end of the line before.
TEST_F(BadInput, TextThatIsNoJsonIsToldInPlainWords) {
    ExpectSceneRefusals({
        {"", "scene.json: line 1, column 1: the file holds nothing: expected a record, such as { }"},
        {"{\n  // cut short\n  \"objects\": [",
         "scene.json: line 3, column 14: the list that opens here is never closed: a ] is missing"},
        {"{ \"config\": {\n    \"showPlanesOnStart\": false\n    \"detectWalls\": true } }",
         "scene.json: line 2, column 31: expected a comma at the end of this line, as another entry follows on line 3"},
        {R"({ "objects": [] "config": {} })", "line 1, column 16: expected a comma here, between two entries"},
        {"{\n\"objects\": [],\n}", "scene.json: line 2, column 14: a comma after the last entry of a record"},
        {"{ \"objects\": [\n  { \"name\": \"A\" },\n] }", "line 2, column 18: a comma after the last entry of a list"},
        {"{ \"config\": {\n    showPlanesOnStart: false } }",
         R"(line 2, column 5: a name stands in double quotes: write "showPlanesOnStart")"},
        {WithObject(R"("primitive": cube)"), R"(line 1, column 31: a text stands in double quotes: write "cube")"},
        {"{ \u201Cobjects\u201D: [] }", "line 1, column 3: a curly quote, as a word processor writes it"},
        {WithObject("\"name\": \"Moon\u201D"), "line 1, column 26: the text that begins here ends with a curly quote"},
        {"{\n  # the moon\n}", "scene.json: line 2, column 3: a comment begins with //, not with #"},
        {"{ /* the moon\n}", "line 1, column 3: the comment that begins here is never closed by */"},
        {WithObject("\"name\": \"Moon }\n"), "line 1, column 26: the text that begins here is never closed"},
        {R"({ 'objects': [] })", "line 1, column 3: the files take double quotes \", not single quotes '"},
        {R"({ "objects" [] })", R"(line 1, column 12: expected a colon after "objects")"},
        {R"({ "objects": [ } })", "line 1, column 16: expected ] to close the list that opens at line 1, column 14"},
        {R"({ "objects": [ { "name": } ] })", R"(line 1, column 26: expected the value of "name" before the })"},
        {"{}\n}", "line 2, column 1: expected the end of the file, since the record that holds everything closes at"},
        {R"({ "theme": )", R"(line 1, column 12: the file ends before the value of "theme")"},
        {WithObject(R"("active": True)"), "line 1, column 28: write true, false and null in small letters"},
        {WithObject(R"("texture": "C:\moon.png")"), "line 1, column 32: a backslash in a text begins an escape"},
        {WithObject("\"name\": \"\xFF\""), "line 1, column 27: this text holds bytes that are not UTF-8"},
        {WithObject(R"("scale": 1e999)"), "line 1, column 27: this number is too large"},
        {WithObject(R"("scale": 0,5)"), "line 1, column 28: a number takes a point, not a comma: write 0.5, not 0,5"},
        {WithObject(R"("scale": 2m)"), "line 1, column 28: this number is a factor, and has no unit: write the factor"},
        {WithObject(R"("scale": 2 m)"), "line 1, column 29: this number is a factor, and has no unit: write the"},
        {WithObject(R"("position": [0, 42cm, 0])"), "a length stands alone, in metres: write 0.42, not 42cm"},
        {WithObject(R"("position": [0, 5 mm, 0])"), "a length stands alone, in metres: write 0.005, not 5 mm"},
        {WithObject(R"("components": { "InfoCard": { "enabled": 1 true } })"), "expected a comma here, between two"},
        {WithObject(R"("position": [1 null, 0])"), "line 1, column 32: expected a comma here, between two entries"},
        {"{ \"objects\": [ {\n  \"name\": \"A\",\n  \"name\": \"B\" } ] }",
         R"(line 3, column 3, objects[0].name: expected each key only once, and "name" stands at line 2, column 3 too)"},
        {std::string(100000, '['), "line 1, column 81: expected at most 80 levels of nesting"},
        {R"({ "objects": [ { "name": "Mond über Köln", "primitive": cube } ] })",
         "line 1, column 57: a text stands in double quotes"},
    });
}

/// CR alone, LF and CR LF each end a line, and a byte-order mark takes no column. A NUL byte, which the parser takes
/// for the end of a comment or of the file, is refused wherever it stands, in a text too.
TEST_F(BadInput, LineEndingsByteOrderMarksAndNulBytesAreCountedAsAnEditorShowsThem) {
    ExpectSceneRefusals({
        {"{ \"config\": {\r    \"showPlanesOnStart\": false\r    \"detectWalls\": true } }",
         "scene.json: line 2, column 31: expected a comma at the end of this line, as another entry follows on line 3"},
        {"{\r\n  // cut short\r  \"objects\": [\n",
         "scene.json: line 3, column 14: the list that opens here is never closed"},
        {"{\r\r\n\n\"objects\": {} }", "scene.json: line 4, column 12, objects: expected a list"},
        {"\xEF\xBB\xBF{ \"objects\" [] }", R"(line 1, column 12: expected a colon after "objects")"},
        {"\xEF\xBB\xBF", "line 1, column 1: the file holds nothing"},
        {std::string(
             "{\"config\": {\"useDeviceCamera\": false}, // note\0 \"objects\": [{\"scale\": 0}],\n \"camera\": {}}",
             88),
         "scene.json: line 1, column 47: a NUL byte stands here"},
        {std::string("{}\0{", 4), "scene.json: line 1, column 3: a NUL byte stands here"},
        {std::string("{ /* a\0 */ }", 12), "scene.json: line 1, column 7: a NUL byte stands here"},
        {std::string("{ \"objects\": [{ \"name\": \"a\0b\" }] }", 34),
         "scene.json: line 1, column 27: a NUL byte stands here: a file of JSON holds none"},
    });
}

/// At most a few dozen characters of what a file holds, with what cannot be seen escaped.
TEST_F(BadInput, WhatAFileHoldsIsQuotedShortAndVisible) {
    // Far longer than a message may be, so a quotation that is not cut short would fail the bound
    // on the output below.
    const std::string many(100000, 'x');
    const std::string shown = std::string(40, 'x') + "…";
    // A quotation keeps 40 characters and then an ellipsis. The case of the number shows that they
    // are counted from the start of the word: the digit 1 and 39 letters make up the 40. Control
    // characters and invisible ones come out as visible escapes, whether the file holds them raw
    // or as an escape of JSON.
    const Case cases[] = {
        {WithObject(R"("primitive": )" + many), R"(a text stands in double quotes: write ")" + shown + "\"\n"},
        {WithObject(R"("primitive": ")" + many + "\""), R"(objects[0].primitive: expected one of)"},
        {"{ \"" + many + "\": 0 }", "line 1, column 3, " + shown + ": unknown key"},
        {WithObject(R"("scale": 1)" + many),
         "and has no unit: write the factor that was meant, not 1" + shown.substr(1)},
        {WithObject("\"primitive\": cube\x1B[2J"), R"(a text stands in double quotes: write "cube\x1B[2J")"},
        {WithObject(R"("primitive": "\u001B[2J")"), R"(found "\x1B[2J")"},
        {R"({ "\u001B[2J": 0 })", R"(line 1, column 3, \x1B[2J: unknown key)"},
        {"{ \"objects\u200B\": [] }", R"(line 1, column 3, objects\u200B: unknown key)"},
        {"{ \"objects\U000E0041\u061C\u180E\": [] }", R"(line 1, column 3, objects\uE0041\u061C\u180E: unknown key)"},
        {"{ \"objects\": [] \u2028 }",
         R"(line 1, column 17: expected a comma or a }, found an invisible character, \u2028)"},
        {WithObject("\"primitive\": \x1B[2Jcube"), R"(found an invisible control character, \x1B)"},
    };
    // These cases do not go through ExpectRefusal, because the bound here is tighter and covers
    // more: 400 bytes for everything that the program prints, and no control character anywhere in
    // it.
    for (const auto& [text, message] : cases) {
        testing::internal::CaptureStderr();
        // The path that Write returns is a temporary, which lives until the end of this whole
        // statement; its characters are therefore still there while the program runs.
        EXPECT_EQ(
            RunProgram(std::vector<const char*>{"omvira", "--headless", folder.Write("scene.json", text).c_str()}),
            InputRefused);
        const std::string output = testing::internal::GetCapturedStderr();
        EXPECT_THAT(output, HasSubstr(message));
        EXPECT_LT(output.size(), 400u) << engine::Shown(output, 400);
        EXPECT_FALSE(std::any_of(output.begin(), output.end(), [](char c) { return IsRawControl(c); }))
            << engine::Shown(output, 400);
    }
}

/// The line and column come before the place, which counts list entries from 0.
TEST_F(BadInput, AValueIsToldByItsLineAndColumnBeforeItsPlace) {
    ExpectSceneRefusals({
        {"[]", "scene.json: line 1, column 1, top level: expected a record, found a list of 0"},
        {"{\n  \"templates\": { \"Moon\": {\n      \"scale\": [0.2, 0.2] } } }",
         "scene.json: line 3, column 16, templates.Moon.scale: expected a list of 3 numbers, found a list of 2"},
        {"{ \"objects\": [ { \"name\": \"Stage\", \"components\": { \"StoryStage\": { \"steps\": [\n"
         "  { \"action\": \"Wait\" },\n  { \"action\": \"Show\", \"target\": \"Nobody\" } ] } } } ] }",
         R"(line 3, column 33, objects[0].components.StoryStage.steps[1].target: expected the path of an object)"},
        {"{ \"objects\": [ { \"components\": {\n    \"Light\": { \"range\": 2,\n  \"watts\": 1 } } } ] }",
         "line 3, column 3, objects[0].components.Light.watts: unknown key"},
        {"{ \"objects\": [ { \"components\": {\n    \"Lamp\": {} } } ] }",
         "line 2, column 5, objects[0].components.Lamp: unknown component"},
        {"{ \"template\": {} }", "scene.json: line 1, column 3, template: unknown key"},
        {R"({ "templates": { "M\u00F6nd": { "scale": 0 } } })", "line 1, column 42, templates.Mönd.scale: expected a"},
        // Two values whose places read alike: the message points at the one that it is about.
        {"{\n  \"templates\": {\n    \"T.children[0]\": { \"scale\": 1 },\n    \"T\": { \"children\": [\n"
         "      { \"scale\": 0 }\n    ] }\n  }\n}\n",
         "scene.json: line 5, column 18, templates.T.children[0].scale: expected a scale other than 0"},
    });
}

TEST_F(BadInput, UnknownKeysWrongTypesAndWildNumbers) {
    // A template that nothing uses is checked like any other. The largest count here is 2 to the
    // power of 64, less 1: a whole number, but refused all the same. Negative zero compares equal
    // to 0 and is no scale either, and a zero on a single axis is enough to refuse a scale. The
    // tiling is told as a whole where the scale names its axis, so the expected places differ.
    ExpectSceneRefusals({
        {R"({ "template": {}, "config": { "placeables": [ { "prefab": "A" } ] } })",
         R"(template: unknown key, perhaps a slip for "templates"; expected one of "config")"},
        {R"({ "config": { "maxObjects": 1 } })", R"(config.maxObjects: unknown key; expected one of "placeables")"},
        {R"({ "config": { "maxPlacedObjects": 2.5 } })", "config.maxPlacedObjects: expected a whole number"},
        {R"({ "config": { "maxPlacedObjects": 18446744073709551615 } })", "expected a whole number"},
        {R"({ "config": { "detectWalls": 1 } })", "config.detectWalls: expected true or false, found 1"},
        {R"({ "camera": { "zoom": 1 } })", "camera.zoom: unknown key"},
        {R"({ "environment": { "fog": { "density": -1 } } })",
         "environment.fog.density: expected a number from 0 to 100"},
        {R"({ "objects": {} })", "objects: expected a list, found a record"},
        {WithObject(R"("position": [0, 0])"), "objects[0].position: expected a list of 3 numbers, found a list of 2"},
        {WithObject(R"("position": [0, 1e300, 0])"), "objects[0].position[1]: expected a number from"},
        {WithObject(R"("primitive": "torus")"), R"(objects[0].primitive: expected one of "cube")"},
        {WithObject(R"("color": [255, 0, 0])"), "objects[0].color[0]: expected a number from 0 to 1, found 255"},
        {WithObject(R"("color": "#12345G")"), "objects[0].color: expected a colour"},
        {WithObject(R"("children": [ 7 ])"), "objects[0].children[0]: expected a record"},
        {WithObject(R"("components": { "Lamp": {} })"),
         "objects[0].components.Lamp: unknown component; expected one of"},
        {WithObject(R"("components": { "Light": { "watts": 1 } })"), "objects[0].components.Light.watts: unknown key"},
        {R"({ "templates": { "Unused": { "colour": "#FFFFFF" } } })", "templates.Unused.colour: unknown key"},
        {WithObject(R"("scale": 0)"), "objects[0].scale: expected a scale other than 0 (1 keeps the size"},
        {WithObject(R"("scale": [0, 1, 1])"), "objects[0].scale[0]: expected a scale other than 0"},
        {WithObject(R"("scale": [1, 0, 1])"), "objects[0].scale[1]: expected a scale other than 0"},
        {WithObject(R"("scale": [1, 1, 0])"), "objects[0].scale[2]: expected a scale other than 0"},
        {R"({ "templates": { "A": { "scale": -0.0 } } })", "templates.A.scale: expected a scale other than 0"},
        {WithObject(R"("tiling": [2, 0])"), "objects[0].tiling: expected a tiling other than 0 on both axes"},
        {WithObject(R"("tiling": [0, 2])"), "objects[0].tiling: expected a tiling other than 0 on both axes"},
    });
}

/// What the author wrote is close to what exists, and the message names that.
TEST_F(BadInput, ANearMissNamesWhatWasMeant) {
    // A real picture has to stand there, since a hint about a path can only name a file that
    // exists.
    folder.Write("posters/meadow.png", platform::EncodePng(engine::Image(4, 4)));
    // With the Wasp added below, these make 21 templates. The message lists 8 of them and counts
    // the rest, 21 - 8 = 13. They stand in the order of text and not of numbers, so Bee10 follows
    // Bee1. The case with the templates A to H has exactly 8, which are listed with no count after
    // them.
    std::string twentyTemplates;
    for (int i = 0; i < 20; ++i) twentyTemplates += fmt::format(R"("Bee{}": {{}}, )", i);
    const std::string bees = R"("children": [ { "name": "Hive", "children": [ { "name": "Answer bee" } ] } ])";
    // The hint depends on how the name is wrong. A difference in capitals alone is told as such; a
    // few wrong letters, a missing accent or a missing word are told as a slip. The name Guard
    // brings the hint Night Guard, but where Guard Dog stands beside it the message lists both and
    // suggests neither. A path with backslashes gets its hint only if the same path with slashes
    // leads to a file.
    ExpectSceneRefusals({
        {WithObject(R"("postion": [0, 1, 0])"),
         R"(objects[0].postion: unknown key, perhaps a slip for "position"; expected one of "name", "template")"},
        {WithObject(R"("Name": "A")"),
         R"(objects[0].Name: unknown key, which differs from "name" only in capitals; they count; expected one of)"},
        {WithObject(R"("components": { "Animater": {} })"),
         R"(objects[0].components.Animater: unknown component, perhaps a slip for "Animator"; expected one of)"},
        {WithObject(R"("components": { "ModulePlacement": { "startPoint": "Hive/Answer Bee" } }, )" + bees),
         R"(startPoint: expected the path of an object, found "Hive/Answer Bee", which differs from "Hive/Answer bee" )"
         "only in capitals; they count"},
        {WithObject(
             R"("components": { "ModulePlacement": { "startPoint": "Cafe" } }, "children": [ { "name": "Café" } ])"),
         R"(startPoint: expected the path of an object, found "Cafe", perhaps a slip for "Café"; the objects that it )"
         R"(may name are "Café", )"},
        {WithObject(R"("name": "Museum", "components": { "ModulePlacement": { "startPoint": "Guard" } }, )"
                    R"("children": [ { "name": "Night Guard" }, { "name": "Lamp" } ])"),
         R"(found "Guard", perhaps a slip for "Night Guard"; the objects that it may name are "Night Guard", "Lamp", )"
         "\"Museum\"\n"},
        {WithObject(
             R"("components": { "ModulePlacement": { "startPoint": "Hall/Guard" } }, )"
             R"("children": [ { "name": "Hall", "children": [ { "name": "Night Guard" }, { "name": "Guard Dog" } ] } ])"),
         R"(found "Hall/Guard"; the objects that it may name are "Night Guard", "Guard Dog")"
         "\n"},
        {R"({ "templates": { "Crate": {}, "Fox": {} }, "config": { "placeables": [ { "prefab": "crate" } ] } })",
         R"(prefab: expected the name of a template, found "crate", which differs from "Crate" only in capitals; )"
         R"(they count; the templates are "Crate", "Fox")"},
        {WithObject(R"("primitive": "Cube")"),
         R"(expected one of "cube", "sphere", "capsule", "quad", "cylinder", "cone", "prism", found "Cube", which )"
         R"(differs from "cube" only in capitals; they count)"},
        {WithObject(R"("texture": "posters/Meadow.png")"),
         R"(texture: expected the path of a file that exists, found "posters/Meadow.png", which differs from )"
         R"("posters/meadow.png" only in capitals; they count)"},
        {WithObject(R"("texture": "poster/meadow.png")"),
         R"(found "poster/meadow.png", perhaps a slip for "posters/meadow.png"; a path leads from the folder of )"
         "scene.json\n"},
        {WithObject(R"("texture": "posters/medow.png")"), R"(perhaps a slip for "posters/meadow.png"; a path leads)"},
        {WithObject(R"("texture": "posters\\meadow.png")"),
         R"(found "posters\meadow.png", perhaps meant as "posters/meadow.png", with / between folders)"},
        {WithObject(R"("texture": "prints/meadow.png")"),
         R"(found "prints/meadow.png"; a path leads from the folder of scene.json)"},
        {WithObject(R"("texture": "prints\\meadow.png")"),
         R"(found "prints\meadow.png"; a path leads from the folder of scene.json, with / between folders)"},
        {R"({ "templates": { )" + twentyTemplates +
             R"("Wasp": {} }, "config": { "placeables": [ { "prefab": "Be" } ] } })",
         R"(found "Be"; the templates are "Bee0", "Bee1", "Bee10", "Bee11", "Bee12", "Bee13", "Bee14", "Bee15" and 13 more)"},
        {R"({ "templates": { "A": {}, "B": {}, "C": {}, "D": {}, "E": {}, "F": {}, "G": {}, "H": {} },
            "config": { "placeables": [ { "prefab": "Z" } ] } })",
         "found \"Z\"; the templates are \"A\", \"B\", \"C\", \"D\", \"E\", \"F\", \"G\", \"H\"\n"},
    });

    // A folder of many long names is searched whole.
    const std::string longName(240, 'n');
    // A name has 240 letters, 5 digits and an ending of 4, which makes 249 bytes and fits into the
    // 255 that the system takes. The wanted file is number 7777 of 10100, and only two letters of
    // its ending are swapped. The hint is cut after the folder's 5 characters and 115 of the name,
    // 120 in all.
    for (int i = 0; i < 10'100; ++i) folder.Write(fmt::format("wide/{}{:05}.png", longName, i), "");
    ExpectSceneRefusals({{WithObject(fmt::format(R"("texture": "wide/{}07777.pgn")", longName)),
                          fmt::format(R"(perhaps a slip for "wide/{}…)", longName.substr(0, 115))}});

    // A scene or a room on the command line.
    const std::string lesson = folder.Write("lesson/scene.json", "{}");
    // The room lies beside the lesson and not where the program runs, so the hint has to look in
    // the lesson's folder.
    folder.Write("lesson/room.json", R"({ "corners": [[0, 0], [4, 0], [4, 4], [0, 4]] })");
    constexpr std::string_view NoScene =
        "expected a scene file, or the name of a shipped scene (see --list), but no "
        "file or folder of this name exists; ";
    // A slip is looked for among the shipped scenes, in the folders and files on the way to the
    // path, and among the rooms. Each row holds the arguments after the fixed ones, and the part
    // of the complaint that names the hint.
    for (const auto& [arguments, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"sandboxx"}, fmt::format(R"(sandboxx: {}perhaps a slip for the shipped scene "sandbox")", NoScene)},
             {{"heatscout"}, R"(perhaps a slip for the shipped scene "heat-scout")"},
             {{"Sandbox"}, fmt::format(R"(Sandbox: {}capitals count: write "sandbox")", NoScene)},
             {{folder.PathOf("lessn")}, fmt::format(R"({}perhaps a slip for "{}")", NoScene, folder.PathOf("lesson"))},
             {{folder.PathOf("lesson/scene.jsn")}, fmt::format(R"(perhaps a slip for "{}")", lesson)},
             {{lesson, "--ar", "room.jsn"},
              R"(room.jsn: expected a room file, the name of a shipped room )"
              R"(("classroom") or a recording's folder; perhaps a slip for "room.json", )"
              "which lies beside the lesson"},
             {{lesson, "--ar", "Room.json"}, R"(; perhaps a slip for "room.json", which lies beside the lesson)"},
         }) {
        ExpectRefusal(arguments, message);
    }
    // The raw string breaks its line, and the 8 spaces that indent the second line belong to the
    // file. With the 27 characters up to the end of the poster's name and its comma, the wrong key
    // begins at column 8 + 27 + 1 = 36.
    ExpectRefusal({"--ar", folder.Write("room.json", R"({ "corners": [[0, 0], [4, 0], [4, 4], [0, 4]],
        "posters": [{ "name": "A", "wal": 1, "at": [1, 1] }] })")},
                  R"(room.json: line 2, column 36, posters[0].wal: unknown key, perhaps a slip for "wall", which this )"
                  "record needs");
}

/// A rule that the configuration's checks would log without a place is told where the file breaks it.
TEST_F(BadInput, NumbersAreToldTheRulesOfTheirFieldsAndTheirUnits) {
    // Places the fields in the one image target of a configuration; the doubled braces come out as
    // single ones.
    const auto withTarget = [](std::string_view fields) {
        return fmt::format(R"({{ "config": {{ "imageTargets": [ {{ {} }} ] }} }})", fields);
    };
    // The unit decides what is offered. Centimetres and millimetres are worked out, 42 cm as 0.42
    // and 297 mm as 0.297, while an inch only brings the request for a number of metres. A number
    // in quotes that has no unit needs no sum, so the message just asks to take the quotes away.
    ExpectSceneRefusals({
        {withTarget(R"("widthMeters": 0)"),
         "imageTargets[0].widthMeters: expected a number above 0 and at most 100000, found 0"},
        {withTarget(R"("widthMeters": "42 cm")"),
         R"(found "42 cm": a length stands alone, in metres: write 0.42, without quotes)"},
        {withTarget(R"("widthMeters": "297 mm")"),
         R"(found "297 mm": a length stands alone, in metres: write 0.297, without quotes)"},
        {withTarget(R"("widthMeters": "0.3 inch")"),
         R"(found "0.3 inch": a length stands alone, in metres: write the number of metres)"},
        {R"({ "config": { "maxPlacedObjects": 0 } })",
         "config.maxPlacedObjects: expected a whole number from 1 to 100000, found 0"},
        {R"({ "config": { "maxPlacedObjects": "3" } })",
         R"(found "3": take the quotes away, as a number stands without them)"},
        {R"({ "config": { "placeables": [ { "defaultScale": -1 } ] } })",
         "placeables[0].defaultScale: expected a number above 0 and at most 100000, found -1"},
        {R"({ "config": { "scaleLimits": [0, 5] } })", "config.scaleLimits[0]: expected a number above 0"},
        {WithObject(R"("scale": "0.9")"),
         R"(objects[0].scale: expected a number or a list of 3 numbers, found "0.9": take the quotes away)"},
        {WithObject(R"("position": [0, "1 m", 0])"),
         R"(objects[0].position[1]: expected a number from -100000 to 100000, found "1 m": a length stands alone, )"
         "in metres: write 1, without quotes"},
    });
}

TEST_F(BadInput, AStoryStepPlaysOnlyATriggerThatItsCharactersAnimatorMaps) {
    // The model comes from the shipped scenes by its full path, as the scene that names it is
    // written to the temporary folder.
    const std::string model = Locations::InScenes("story/gardener.glb");
    const auto withTrigger = [&](std::string_view trigger) {
        return fmt::format(R"({{ "objects": [ {{ "components": {{ "ModulePlacement": {{}}, "StoryStage": {{ "steps": [
        {{ "character": "Maya", "action": "PlayAnimation", "animationTrigger": "{}" }} ] }} }},
      "children": [ {{ "name": "Maya", "model": "{}", "components": {{ "StoryCharacter": {{}},
        "Animator": {{ "triggers": [ {{ "parameter": "Wave", "clip": "Wave" }} ] }} }} }} ] }} ] }})",
                           trigger, model);
    };
    // The character names the animator of its double, below its own first one.
    const auto withNamedAnimator = [&](std::string_view trigger) {
        // The arguments are numbered because the model is used twice. Maya's own animator maps
        // Spin and that of the double maps Wave, both to the same clip, so the outcome shows which
        // of the two animators the step was checked against.
        return fmt::format(R"({{ "objects": [ {{ "components": {{ "ModulePlacement": {{}}, "StoryStage": {{ "steps": [
        {{ "character": "Maya", "action": "PlayAnimation", "animationTrigger": "{0}" }} ] }} }},
      "children": [ {{ "name": "Maya", "model": "{1}", "components": {{ "StoryCharacter": {{ "animator": "Double" }},
        "Animator": {{ "triggers": [ {{ "parameter": "Spin", "clip": "Wave" }} ] }} }},
        "children": [ {{ "name": "Double", "model": "{1}", "components": {{
          "Animator": {{ "triggers": [ {{ "parameter": "Wave", "clip": "Wave" }} ] }} }} }} ] }} ] }} ] }})",
                           trigger, model);
    };
    // In the first scene Wink is mapped nowhere. In the second, Spin is refused although Maya's
    // own animator maps it, since the one that her character names counts. The list of choices
    // holds that animator's triggers only.
    ExpectSceneRefusals(
        {{withTrigger("Wink"),
          "line 2, column 79, objects[0].components.StoryStage.steps[0].animationTrigger: expected "
          R"(one of "Wave" (the triggers that the animator of "Maya" maps), found "Wink")"},
         {withNamedAnimator("Spin"),
          R"(animationTrigger: expected one of "Wave" (the triggers that the animator of "Maya" maps), )"
          R"(found "Spin")"}});
    // The positive side of the rule: Wave is taken from the animator that counts, and the spaces
    // around it do not make it another trigger.
    for (const std::string& scene : {withTrigger(" Wave "), withNamedAnimator("Wave")}) {
        const std::string mapped = folder.Write("scene.json", scene);
        EXPECT_EQ(RunProgram(std::vector<const char*>{"omvira", "--headless", mapped.c_str()}), Success) << scene;
    }
}

TEST_F(BadInput, TemplatesThatDangleContainThemselvesOrExplode) {
    // A shipped model whose nodes become objects too, for a chain that would stay within the limit
    // without them.
    const std::string model = fmt::format(R"("model": "{}")", Locations::InScenes("story/gardener.glb"));
    // One hundred image targets with the same template, each of which counts with everything that
    // the template holds.
    const std::string posters = engine::Joined(std::vector<std::string>(100, R"({ "prefab": "T0" })"), ",");
    // The chains are sized to meet one limit each. A thousand links go past 24 levels. Nine links
    // of ten instances end in 10 to the power of 9 objects. Four links make only 11111, so it is
    // the models at their ends that lead past 20000. Two links end in 100 story stages, above 32.
    // Three make 1111 objects, which 100 targets turn into 111100, above 100000. The templates are
    // counted even where no object uses them.
    ExpectSceneRefusals({
        {R"({ "config": { "placeables": [ { "prefab": "A" } ] } })",
         R"(config.placeables[0].prefab: expected the name of a template, found "A")"},
        {WithObject(R"("template": "A")"), "objects[0].template: expected the name of a template"},
        {R"({ "templates": { "A": { "template": "A" } } })",
         "templates.A.template: expected a template that does not contain itself"},
        {R"({ "templates": { "A": { "children": [ { "template": "B" } ] }, "B": { "template": "A" } } })",
         "templates.B.template: expected a template that does not contain itself"},
        {TemplateChain(1000, 1), "expected at most 24 templates within each other"},
        {TemplateChain(9, 10), "expected at most 20000 objects"},
        {TemplateChain(4, 10, model), "expected at most 20000 objects"},
        {TemplateChain(2, 10, R"("components": { "StoryStage": {} })"), "StoryStage: expected at most 32 modules"},
        {TemplateChain(3, 10, "", R"("imageTargets": [)" + posters + "]"), "prefab: expected at most 100000 objects"},
    });
}

TEST_F(BadInput, ReferencesThatFitNoObjectOrTwo) {
    // Refers to an object by a bare name, which the cases then give to no object, to two, and to
    // one outside the template.
    const std::string placement = R"("components": { "ModulePlacement": { "startPoint": "Start" } })";
    // In the last case an object of that name does exist, at the top of the scene. A template is
    // refused all the same, since its references may lead only to objects of its own.
    ExpectSceneRefusals({
        {WithObject(placement),
         R"(objects[0].components.ModulePlacement.startPoint: expected the path of an object, found "Start")"},
        {WithObject(placement + R"(, "children": [ { "name": "Start" }, { "name": "Start" } ])"),
         "expected a path that only one object has"},
        {R"({ "objects": [ { "name": "Start" } ], "templates": { "A": { )" + placement + " } } }",
         "expected the path of an object in this template"},
    });
}

// Covers files whose name, header or contents are wrong, from a picture cut in half to a model
// that points outside its folder. The picture past.png holds one byte more than its 24 rows of 1 +
// 2 * 32 = 65 bytes, so unpacking must stop at 1560.
TEST_F(BadInput, PicturesAndModels) {
    const std::string png = platform::EncodePng(engine::Image(16, 16));
    folder.Write("short.png", png.substr(0, png.size() / 2));
    // Headers that declare their sides over the pixels of a small picture, which a picture within the limits then
    // turns out too short for. 60000 by 60000 stb takes for no picture at all.
    const auto declaring = [&](const std::string& name, int width, int height) {
        // A PNG begins with 8 bytes of signature, 4 of length and 4 of chunk type, so the width
        // stands at byte 16 and the height at byte 20, each as 4 bytes with the highest first. The
        // copy keeps the small picture's data.
        folder.Write(name, std::string(png).replace(16, 8, BigEndian(width, 4) + BigEndian(height, 4)));
    };
    declaring("vast.png", 60000, 60000);
    // Pairs on both sides of the limits. 4096 by 4096 is 16777216 pixels, the most that is taken,
    // and so is 8192 by 2048, which has the longest side too; these two pass the limits and are
    // found damaged afterwards. 4097 by 4096 has 4096 pixels too many, and 8193 by 1 has few
    // pixels but too long a side.
    for (const auto& [width, height] : {std::pair{4096, 4096}, {4097, 4096}, {8192, 2048}, {8193, 1}, {16384, 16384}})
        declaring(fmt::format("{}x{}.png", width, height), width, height);
    std::vector<std::string> four;
    // Each of the four would be refused alone, and the expected complaint names the first of them.
    for (const char* name : {"a", "b", "c", "d"}) {
        declaring(name + std::string(".png"), 16384, 16384);
        four.push_back(fmt::format(R"({{ "texture": "{}.png" }})", name));
    }
    // Data past the rows, which would unpack however far it reaches, and scans that a decoder would read each whole.
    folder.Write("past.png", GreyPng(32, 24, std::string(24 * (1 + 2 * 32) + 1, '\0')));
    // One scan more than the limit of 100, which makes the 101 of the message.
    folder.Write("scans.jpg", WithScans(platform::EncodeJpeg(engine::Image(16, 16)), engine::MaxJpegScans + 1));
    // The length is given because the text holds NUL bytes. These 12 bytes are the whole header of
    // a binary glTF: its mark, version 2, and a total length of 65535 with the lowest byte first,
    // of which nothing follows.
    folder.Write("short.glb", std::string_view("glTF\2\0\0\0\xFF\xFF\0\0", 12));
    // A buffer of 100 KB in the model's text, which the parser's reason quotes.
    folder.Write("lying.gltf", R"({ "asset": { "version": "2.0" }, "buffers": [ { "byteLength": 4000000000, "uri": )"
                               R"("data:application/octet-stream;base64,)" +
                                   std::string(100000, 'A') + R"(" } ] })");
    // The path leaves the model's folder by its first step, and is refused for that. It is also
    // long enough to show that its quotation is cut.
    folder.Write("far.gltf", R"({ "asset": { "version": "2.0" }, "buffers": [ { "byteLength": 4, "uri": "../)" +
                                 std::string(100000, 'x') + R"(" } ] })");
    // An index must be a whole number, and the message gives its place within the model's own
    // JSON.
    folder.Write("half.gltf",
                 R"({ "asset": { "version": "2.0" }, "scenes": [ { "nodes": [0.5] } ], "nodes": [ {} ] })");
    folder.Write(
        "remote.gltf",
        R"({ "asset": { "version": "2.0" }, "buffers": [ { "uri": "http://localhost/a.bin", "byteLength": 4 } ] })");
    // The rows follow the order in which the files were made above. The paths that name a server
    // or a protocol are refused as no local files, before anything is asked of a network.
    ExpectSceneRefusals({
        {WithObject(R"("texture": "none.png")"),
         R"(objects[0].texture: expected the path of a file that exists, found "none.png")"},
        {WithObject(R"("texture": "short.png")"), "short.png: expected"},
        {WithObject(R"("texture": "vast.png")"),
         "vast.png: expected a picture of at most 16 megapixels and 8192 pixels a side, found one of 60000 by 60000"},
        {WithObject(R"("texture": "4096x4096.png")"), "4096x4096.png: expected a whole picture, but it is damaged"},
        {WithObject(R"("texture": "4097x4096.png")"), "4097x4096.png: expected a picture of at most 16 megapixels"},
        {WithObject(R"("texture": "8192x2048.png")"), "8192x2048.png: expected a whole picture, but it is damaged"},
        {WithObject(R"("texture": "8193x1.png")"),
         "8193x1.png: expected a picture of at most 16 megapixels and "
         "8192 pixels a side, found one of 8193 by 1"},
        {WithObject(R"("texture": "16384x16384.png")"), "found one of 16384 by 16384"},
        {R"({ "objects": [)" + engine::Joined(four, ",") + "] }", "a.png: expected a picture of at most 16 megapixels"},
        {WithObject(R"("texture": "past.png")"),
         "past.png: expected as much data as its 32 by 24 pixels take, but it unpacks to more"},
        {WithObject(R"("texture": "scans.jpg")"), "scans.jpg: expected a JPEG of at most 100 scans, found 101"},
        {WithObject(R"("texture": { "repeats": true })"), R"(objects[0].texture: expected the key "file")"},
        {WithObject(R"("texture": "http://localhost/a.png")"), "objects[0].texture: expected the path of a local file"},
        {WithObject(R"("model": "tcp:localhost")"), "objects[0].model: expected the path of a local file"},
        {WithObject(R"("model": "short.glb")"), "short.glb: expected"},
        {WithObject(R"("model": "remote.gltf")"), "remote.gltf: "},
        {WithObject(R"("model": "lying.gltf")"), "lying.gltf: expected a glTF 2.0 model ("},
        {WithObject(R"("model": "half.gltf")"),
         "half.gltf: scenes[0].nodes[0]: expected an index, a whole number below 2,147,483,648, found 0.5"},
        {WithObject(R"("model": "far.gltf")"),
         R"(far.gltf: uri "../xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…": expected a file in the model's own folder)"},
    });
}

/// A picture's pixels stay in memory while its scene runs, however small its file. A model's image is decoded and
/// counted once, however many textures name it.
TEST_F(BadInput, AllThePicturesOfASceneOrAModelHoldAtMost64Megapixels) {
    // The largest single picture, 4096 * 4096 = 16777216 pixels. Four of them make 67108864,
    // exactly the limit of a scene, so a single pixel more is enough to go past it.
    folder.Write("largest.jpg", platform::EncodeJpeg(engine::Image(4096, 4096)));
    folder.Write("dot.png", platform::EncodePng(engine::Image(1, 1)));
    std::vector<std::string> objects;
    for (const char* name : {"a", "b", "c", "d"}) {
        // Copies under names of their own are pictures of their own, so the four objects count
        // four times.
        std::filesystem::copy_file(folder.PathOf("largest.jpg"), folder.PathOf(name + std::string(".jpg")));
        objects.push_back(fmt::format(R"({{ "texture": "{}.jpg" }})", name));
    }
    // The textures go round the images by the remainder: with one image all of them point to image
    // 0, and with five images and five textures each image gets one.
    const auto textures = [](int count, std::size_t images) {
        std::vector<std::string> listed;
        for (int i = 0; i < count; ++i) listed.push_back(fmt::format(R"({{ "source": {} }})", i % images));
        return engine::Joined(listed, ",");
    };
    // Each material uses the texture of its own number, so every texture is used.
    const auto materials = [](int count) {
        std::vector<std::string> listed;
        for (int i = 0; i < count; ++i)
            listed.push_back(
                fmt::format(R"({{ "pbrMetallicRoughness": {{ "baseColorTexture": {{ "index": {} }} }} }})", i));
        return engine::Joined(listed, ",");
    };
    // Writes a model without nodes, in which only the pictures matter. The number of images and
    // that of textures and materials are set apart, so that one picture can be named many times.
    const auto model = [&](const std::string& name, const std::vector<std::string>& images, int count) {
        std::vector<std::string> uris;
        for (const std::string& image : images) uris.push_back(fmt::format(R"({{ "uri": "{}" }})", image));
        folder.Write(name, fmt::format(R"({{ "asset": {{ "version": "2.0" }}, "scenes": [ {{ "nodes": [] }} ], )"
                                       R"("images": [{}], "textures": [{}], "materials": [{}] }})",
                                       engine::Joined(uris, ","), textures(count, images.size()), materials(count)));
    };
    // One hundred textures of a single image count as one picture of 16777216 pixels, not as a
    // hundred.
    model("textures100.gltf", {"largest.jpg"}, 100);
    // Images of their own, though of one file.
    model("images5.gltf", std::vector<std::string>(5, "largest.jpg"), 5);
    // The smallest model that uses a picture: one triangle without a buffer, whose material shows
    // a single pixel.
    folder.Write("dot.gltf",
                 R"({ "asset": { "version": "2.0" }, "scenes": [ { "nodes": [0] } ], "nodes": [ { "mesh": 0 } ],
        "meshes": [ { "primitives": [ { "attributes": { "POSITION": 0 }, "material": 0 } ] } ],
        "accessors": [ { "componentType": 5126, "count": 3, "type": "VEC3" } ], "images": [ { "uri": "dot.png" } ],
        "textures": [ { "source": 0 } ], "materials": [ { "pbrMetallicRoughness": { "baseColorTexture": { "index": 0 } } } ] })");
    const auto scene = [](const std::vector<std::string>& listed) {
        return R"({ "objects": [)" + engine::Joined(listed, ",") + "] }";
    };
    // Both scenes stay within the limit: the first fills it to the last pixel, and the second
    // holds one picture under a hundred textures.
    for (const std::string& largest : {scene(objects), scene({R"({ "model": "textures100.gltf" })"})}) {
        const std::string path = folder.Write("scene.json", largest);
        EXPECT_EQ(RunProgram(std::vector<const char*>{"omvira", "--headless", path.c_str()}), Success) << largest;
    }

    const std::string tooMany =
        "expected at most 64 megapixels (67108864 pixels) in all the pictures of a scene, and "
        "this one makes ";
    // The 67108864 pixels of the four pictures and the single one of the dot make 67108865. The
    // complaint falls on the fifth object, with which the sum goes past the limit, and not on the
    // largest picture.
    std::vector<std::string> withDot = objects;
    withDot.push_back(R"({ "texture": "dot.png" })");
    const std::vector<std::string> records(4, R"({ "texture": { "file": "a.jpg", "repeats": true } })");
    ExpectSceneRefusals({
        {scene(withDot), "objects[4].texture: " + folder.PathOf("dot.png") + ": " + tooMany + "67108865"},
        {scene(records), "objects[3].texture: " + folder.PathOf("a.jpg") + ": " + tooMany + "83886080"},
        {scene({R"({ "model": "images5.gltf" })"}),
         "images5.gltf: materials[4]: expected a model of at most 64 megapixels in all its pictures"},
    });
    // A model's pictures are the scene's too.
    std::vector<std::string> withModel = objects;
    // The same pixel too many as above, but this time it comes from a model, and the message names
    // the model's file.
    withModel.push_back(R"({ "model": "dot.gltf" })");
    ExpectSceneRefusals(
        {{scene(withModel), "objects[4].model: " + folder.PathOf("dot.gltf") + ": " + tooMany + "67108865"}});
    // What follows needs a model from a separate set of test data and is left out without it. A
    // check that does not need the data has to stand above this return.
    if (!std::getenv("OMVIRA_TEST_DATA")) return;
    // The fox's picture is its own, and is shared by all its instances.
    std::vector<std::string> withFox = objects;
    withFox.push_back(fmt::format(R"({{ "model": "{}" }})", TestDataPath("models/Fox.glb")));
    ExpectSceneRefusals({{scene(withFox), "Fox.glb: " + tooMany}});
}

/// Each node of a model becomes an object, so it is counted before it is made: a scene of 200 000 took 16 s to make.
TEST_F(BadInput, TheNodesOfAModelCountAmongTheObjectsBeforeTheyAreMade) {
    // The first node's commas and brackets, in a text and in a list of its own, are none of the list's.
    const std::string first = fmt::format(R"({{ "name": "{}]", "extras": [{}] }})", std::string(30000, ','),
                                          engine::Joined(std::vector<std::string>(30000, "[0]"), ","));
    // The key may be written with escapes, or given before or after another list of nodes, of which the parser takes
    // the last.
    const auto writeModel = [&](int nodes, std::string_view key = R"("nodes": )") {
        // Every node is listed as a root of the scene, so each becomes an object. The first one is
        // filled with commas and brackets, 30000 of them in its name alone: a count that only
        // looked for separators would find far more nodes than there are.
        std::vector<std::string> roots;
        std::vector<std::string> listed(nodes, "{}");
        listed.front() = first;
        for (int i = 0; i < nodes; ++i) roots.push_back(std::to_string(i));
        folder.Write("nodes.gltf",
                     fmt::format(R"({{ "asset": {{ "version": "2.0" }}, "scenes": [ {{ "nodes": [{}] }} ], )"
                                 R"({}[{}] }})",
                                 engine::Joined(roots, ","), key, engine::Joined(listed, ",")));
    };
    // As many nodes as a scene may hold objects. The object that carries the model counts as well,
    // which makes 20000 + 1 = 20001.
    writeModel(ObjectBuilder::MaxObjects);
    const std::string tooMany =
        "expected at most 20000 objects, the nodes of models included, but this model's 20000 "
        "nodes make 20001";
    ExpectSceneRefusals({
        {WithObject(R"("model": "nodes.gltf")"), "objects[0].model: " + tooMany},
        {R"({ "templates": { "M": { "model": "nodes.gltf" } }, "objects": [ { "template": "M" } ] })", tooMany},
    });

    // The parser is not asked to read more nodes than a scene may hold.
    for (const std::string_view key : {R"("nodes": )", R"("n\u006fdes": )", R"("nodes": [{}], "nodes": )"}) {
        // One node more than the limit, so the model is refused by itself, whatever the scene
        // adds. The three keys spell the list plainly, with an escaped letter, and after a shorter
        // list of the same name.
        writeModel(ObjectBuilder::MaxObjects + 1, key);
        ExpectSceneRefusals({{WithObject(R"("model": "nodes.gltf")"),
                              "nodes.gltf: nodes: expected a model of at most 20000 nodes, as many objects as a scene "
                              "may hold, found 20001"}});
    }
    // Here the long list comes first and the last one, which the parser would take, holds a single
    // node. The model is refused nonetheless. The text of the long list is left open, since the
    // bracket that closes it stands at the start of what follows it in the key.
    const std::string many = "[" + engine::Joined(std::vector<std::string>(ObjectBuilder::MaxObjects + 1, "{}"), ",");
    writeModel(1, R"("nodes": )" + many + R"(], "nodes": )");
    ExpectSceneRefusals({{WithObject(R"("model": "nodes.gltf")"), "found 20001"}});

    // The 19999 nodes and the object that carries them make exactly 20000, which is still taken.
    writeModel(ObjectBuilder::MaxObjects - 1);
    const std::string scene = folder.Write("scene.json", WithObject(R"("model": "nodes.gltf")"));
    EXPECT_EQ(RunProgram(std::vector<const char*>{"omvira", "--headless", scene.c_str()}), Success);
}

/// What a model's accessors declare is read as zeros without a buffer, so that a file of 500 bytes could declare
/// gigabytes: it is counted, across the scene, before a byte of it is read.
TEST_F(BadInput, WhatTheAccessorsOfASceneModelsDeclareIsCountedBeforeItIsRead) {
    // Wraps the given fields into a model whose scene shows node 0, so the fields have to bring at
    // least that node.
    const auto write = [&](const std::string& name, std::string_view fields) {
        folder.Write(name, fmt::format(R"({{ "asset": {{ "version": "2.0" }}, "scenes": [ {{ "nodes": [0] }} ], {} }})",
                                       fields));
    };
    // Declares values without naming a buffer view for them, so that a few bytes can stand for a
    // great many zeros.
    const auto accessor = [](int count, std::string_view type) {
        return fmt::format(R"({{ "componentType": 5126, "count": {}, "type": "{}" }})", count, type);
    };
    const auto mesh = [](int primitives, std::string_view more) {
        // The primitives are copies that share the same accessors, and still each of them counts.
        // The extra text is added after the first attributes; for the normals it holds the same
        // key again, and the later one is the one that is read.
        const std::string primitive = fmt::format(R"({{ "attributes": {{ "POSITION": 0 }}{} }})", more);
        return fmt::format(R"("nodes": [ {{ "mesh": 0 }} ], "meshes": [ {{ "primitives": [{}] }} ])",
                           engine::Joined(std::vector<std::string>(primitives, primitive), ","));
    };
    // 262145 vertices in each of 8 primitives make 2097160, which is 8 above the limit of 2097152.
    // Seven primitives stay far below, so the complaint falls on the last one, number 7.
    write("vertices.gltf", mesh(8, "") + R"(, "accessors": [)" + accessor(262145, "VEC3") + "]");
    // The parser wants a buffer for indices, which a file of zeros that takes no room on the disk gives.
    SparseFile(folder, "indices.bin", 8388609);
    // One index above 8388608, at one byte each, so that the file, the view and the count all say
    // 8388609. The three positions keep the vertices far below their own limit.
    write("indices.gltf", mesh(1, R"(, "indices": 1)") + R"(, "accessors": [)" + accessor(3, "VEC3") + "," +
                              R"({ "bufferView": 0, "componentType": 5121, "count": 8388609, "type": "SCALAR" }],)" +
                              R"( "bufferViews": [ { "buffer": 0, "byteLength": 8388609 } ],)" +
                              R"( "buffers": [ { "uri": "indices.bin", "byteLength": 8388609 } ])");
    // 3 positions against 16777215 normals: refused for not matching, which needs no total over
    // the scene.
    write("normals.gltf", mesh(1, R"(, "attributes": { "POSITION": 0, "NORMAL": 1 })") + R"(, "accessors": [)" +
                              accessor(3, "VEC3") + "," + accessor(16777215, "VEC3") + "]");
    // Each node that wears the skin counts its 700 matrices again, though the skin lists a single
    // joint. 93 nodes make 65100, still below 65536; the 94th, which is nodes[93], makes 65800.
    write("skin.gltf", R"("nodes": [)" + engine::Joined(std::vector<std::string>(100, R"({ "skin": 0 })"), ",") +
                           R"(], "skins": [ { "joints": [0], "inverseBindMatrices": 0 } ], "accessors": [)" +
                           accessor(700, "MAT4") + "]");
    // All channels share one sampler, so its keys count once for each channel. Keys and values are
    // given apart, to let them disagree.
    const auto clip = [&](const std::string& name, int channels, int keys, int values) {
        const std::string channel = R"({ "sampler": 0, "target": { "node": 0, "path": "translation" } })";
        write(name, R"("nodes": [ {} ], "animations": [ { "channels": [)" +
                        engine::Joined(std::vector<std::string>(channels, channel), ",") +
                        R"(], "samplers": [ { "input": 0, "output": 1 } ] } ], "accessors": [)" +
                        accessor(keys, "SCALAR") + "," + accessor(values, "VEC3") + "]");
    };
    // 34 channels of 30000 keys make 1020000, and the 35th, channels[34], brings the sum to
    // 1050000, above 1048576.
    clip("channels.gltf", 40, 30000, 30000);
    clip("values.gltf", 1, 3, 16777215);
    // This one fills the limit of 1048576 keyframes alone. The next two stand on either side of
    // its half: two models of 524288 fill it exactly, while 524288 + 524289 is one too many.
    clip("all-keys.gltf", 1, 1048576, 1048576);
    clip("half-keys.gltf", 1, 524288, 524288);
    clip("more-keys.gltf", 1, 524289, 524289);
    // Gives each model an object of its own, so a name listed twice puts the same file into the
    // scene twice.
    const auto models = [](std::initializer_list<std::string_view> names) {
        std::vector<std::string> objects;
        for (const std::string_view name : names) objects.push_back(fmt::format(R"({{ "model": "{}" }})", name));
        return R"({ "objects": [)" + engine::Joined(objects, ",") + "] }";
    };
    const std::string inAll = " in all the models of a scene, found ";
    // The numbers found are sums up to the place that is told, not those of the whole file. In the
    // row with two models the first passes, and the sum carries over to the second.
    ExpectSceneRefusals({
        {models({"vertices.gltf"}),
         "vertices.gltf: meshes[0].primitives[7].POSITION: expected at most 2,097,152 vertices" + inAll +
             "2,097,160 up to here"},
        {models({"indices.gltf"}), "indices.gltf: meshes[0].primitives[0].indices: expected at most 8,388,608 indices" +
                                       inAll + "8,388,609 up to here"},
        {models({"normals.gltf"}),
         "normals.gltf: meshes[0].primitives[0].NORMAL: expected one value for each position"},
        {models({"skin.gltf"}),
         "skin.gltf: nodes[93].skin: expected at most 65,536 joints" + inAll + "65,800 up to here"},
        {models({"channels.gltf"}), "channels.gltf: animations[0].channels[34]: expected at most 1,048,576 keyframes" +
                                        inAll + "1,050,000 up to here"},
        {models({"values.gltf"}), "values.gltf: animations[0].channels[0]: expected values for each of its times"},
        {models({"half-keys.gltf", "more-keys.gltf"}),
         "objects[1].model: " + folder.PathOf("more-keys.gltf") +
             ": animations[0].channels[0]: expected at most 1,048,576 keyframes" + inAll + "1,048,577 up to here"},
    });
    // Exactly the limit is taken, from one model or from the same one used twice; the second scene
    // shows that the sum runs over the objects and not over the files.
    for (const std::string& scene : {models({"all-keys.gltf"}), models({"half-keys.gltf", "half-keys.gltf"})}) {
        const std::string path = folder.Write("scene.json", scene);
        EXPECT_EQ(RunProgram(std::vector<const char*>{"omvira", "--headless", path.c_str()}), Success) << scene;
    }
}

/// The parser of models descends into each list and record: 20 000 levels in 40 KB would overflow its stack.
TEST_F(BadInput, AModelNestedTooDeeplyIsRefusedBeforeItIsParsed) {
    // The brackets are well paired, so nothing but their depth is wrong with this text.
    const std::string deep =
        R"({ "asset": { "version": "2.0" }, "extras": )" + std::string(20000, '[') + std::string(20000, ']') + "}";
    folder.Write("deep.gltf", deep);
    // The same JSON in the binary form: a header of mark, version and total length, then a chunk
    // with its own length and type. The total length is left at zero, and the complaint is
    // expected to be about the nesting all the same, as in the other models.
    std::string binary = "glTF" + std::string("\2\0\0\0", 4) + std::string(4, '\0');
    const auto length = static_cast<std::uint32_t>(deep.size());
    // The chunk's length goes in with its lowest byte first, as the format wants it.
    for (int i = 0; i < 4; ++i) binary += static_cast<char>((length >> (8 * i)) & 0xFFU);
    folder.Write("deep.glb", binary + "JSON" + deep);
    std::string records;
    // Records nest as lists do. The outermost one is closed along with these 20000, which is why
    // 20001 braces follow.
    for (int i = 0; i < 20000; ++i) records += R"({ "a": )";
    folder.Write("records.gltf",
                 R"({ "asset": { "version": "2.0" }, "extras": )" + records + "0" + std::string(20001, '}'));
    // A quotation mark within a text neither ends it nor hides what follows.
    folder.Write("quoted.gltf", R"({ "asset": { "version": "2.0", "copyright": "\"" }, "extras": )" +
                                    std::string(20000, '[') + std::string(20000, ']') + "}");
    const std::string expected = "expected a glTF 2.0 model with at most 64 levels of nesting in its JSON";
    ExpectSceneRefusals({
        {WithObject(R"("model": "deep.gltf")"), "objects[0].model: " + folder.Path() + "/deep.gltf: " + expected},
        {WithObject(R"("model": "deep.glb")"), "deep.glb: " + expected},
        {WithObject(R"("model": "records.gltf")"), "records.gltf: " + expected},
        {WithObject(R"("model": "quoted.gltf")"), "quoted.gltf: " + expected},
    });

    // Brackets within a text are no nesting, and 64 levels, the record that holds all among them, are taken.
    const auto model = [](std::string_view extras) {
        // The outermost record is the first level, so whatever the extras nest comes on top of
        // one.
        return R"({ "asset": { "version": "2.0" }, "scenes": [ { "nodes": [] } ], "extras": )" + std::string(extras) +
               " }";
    };
    // One hundred brackets, all inside a text: a count that overlooked the quotation marks would
    // refuse this model.
    folder.Write("flat.gltf", model('"' + std::string(100, '[') + '"'));
    // 1 + 63 = 64 levels are the most that is taken, and the next model has 1 + 64 = 65.
    folder.Write("deepest.gltf", model(std::string(63, '[') + std::string(63, ']')));
    folder.Write("too-deep.gltf", model(std::string(64, '[') + std::string(64, ']')));
    for (const char* name : {"flat.gltf", "deepest.gltf"}) {
        const std::string scene = folder.Write("scene.json", WithObject(fmt::format(R"("model": "{}")", name)));
        EXPECT_EQ(RunProgram(std::vector<const char*>{"omvira", "--headless", scene.c_str()}), Success) << name;
    }
    ExpectSceneRefusals({{WithObject(R"("model": "too-deep.gltf")"), "too-deep.gltf: " + expected}});
}

/// Each is refused at once, before a byte of it is read: these would otherwise take 40 GB of memory.
TEST_F(BadInput, AFileLargerThanItsKindTakesIsRefusedBeforeItIsRead) {
    // The shift needs the wide type: 40 times 2 to the power of 30 does not fit into an int of 32
    // bits.
    constexpr std::uintmax_t Huge = std::uintmax_t{40} << 30U;
    for (const char* name : {"huge.json", "huge.png", "huge.glb", "huge.ogg", "huge.tour"})
        SparseFile(folder, name, Huge);
    // One file serves as scene, room, theme and HUD in turn. The size is the same each time, so
    // the complaint shows as what the file was to be read.
    ExpectRefusal({folder.PathOf("huge.json")},
                  "huge.json: expected a scene file of at most 16 MB, found one of 40 GB");
    ExpectRefusal({"--ar", folder.PathOf("huge.json")}, "huge.json: expected a room file of at most 16 MB");
    ExpectRefusal({"--tour", folder.PathOf("huge.tour")}, "huge.tour: expected a tour of at most 16 MB");
    // The scene itself is small and gets read; only the file that it names is too large. Pictures
    // and models have a higher limit than texts and sounds.
    ExpectSceneRefusals({
        {Naming("theme", "huge.json"),
         "theme: " + folder.Path() + "/huge.json: expected a theme file of at most 16 MB"},
        {Naming("hud", "huge.json"), "hud: " + folder.Path() + "/huge.json: expected a HUD file of at most 16 MB"},
        {Naming("texture", "huge.png"), "huge.png: expected a picture of at most 256 MB, found one of 40 GB"},
        {Naming("model", "huge.glb"), "huge.glb: expected a model of at most 256 MB"},
        {Naming("clip", "huge.ogg"), "huge.ogg: expected a sound file of at most 16 MB"},
    });
}

/// A device or a pipe would be read for ever, or wait for a writer that never comes.
TEST_F(BadInput, AnOddPathSaysWhatStandsThere) {
    // An assertion, as the cases below would say nothing about pipes if the pipe could not be
    // made.
    ASSERT_EQ(mkfifo(folder.PathOf("pipe").c_str(), 0600), 0);
    // The folder's name is an escape sequence that clears a terminal, so a message that printed it
    // raw would act on the screen.
    std::filesystem::create_directory(folder.PathOf("\x1B[2J"));
    struct Found {
        std::string path;  ///< as the scene writes it
        std::string what;
        std::string shown;
    };
    // The last row holds the same name in two spellings: in the scene as an escape of JSON, which
    // the parser turns into the control character, and in the message as the visible escape that
    // the program prints for it.
    const Found found[] = {{".", "a folder", "."},
                           {"/dev/zero", "a device", "/dev/zero"},
                           {"pipe", "a pipe", "pipe"},
                           {"\\u001B[2J", "a folder", "\\x1B[2J"}};
    // Five fields times four paths: the answer must be the same whichever field names the odd
    // thing, though different loaders would open it.
    for (const char* key : {"texture", "model", "clip", "theme", "hud"}) {
        for (const auto& [path, what, shown] : found) {
            ExpectSceneRefusals({{Naming(key, path), fmt::format(R"({}: expected the path of a file, found {} at "{}")",
                                                                 key, what, shown)}});
        }
    }
    // The paths of the command line are held to the same rule, each with the name of what was
    // wanted.
    ExpectRefusal({"--tour", folder.PathOf("pipe")}, "pipe: expected a tour, found a pipe");
    ExpectRefusal({"--tour", "/dev/zero"}, "/dev/zero: expected a tour, found a device");
    ExpectRefusal({"/dev/zero"}, "/dev/zero: expected a scene file, found a device");
    ExpectRefusal({"--ar", folder.PathOf("pipe")}, "pipe: expected a room file, found a pipe");
    // A link to itself exists as an entry of the folder, yet following it never arrives at a file.
    std::filesystem::create_symlink("loop.json", folder.PathOf("loop.json"));
    ExpectRefusal({folder.PathOf("loop.json")}, "loop.json: expected a scene file, found a loop of links");
}

/// Each object in a list of children takes two levels of the file, and the reference counts objects.
TEST_F(BadInput, ObjectsNestInAtMost32Levels) {
    using namespace std::literals;
    // Each turn of the loop wraps one object round the next, so there are levels - 1 wrappers and
    // the innermost object. With 32 objects the innermost record opens at level 2 + 31 * 2 + 1 =
    // 65 of the file, and its card adds three more, 68 in all. That stays below the 80 levels that
    // a file may have, so only the limit on objects is tested.
    const auto nested = [](int levels) {
        std::string text = R"({ "objects": [ )";
        for (int i = 1; i < levels; ++i) text += R"({ "children": [ )";
        text += R"({ "position": [0, 0, 0], "components": { "InfoCard": { "info": { "title": "Deep" } } } })";
        for (int i = 1; i < levels; ++i) text += " ] }";
        return text + " ] }";
    };
    const std::string taken = folder.Write("scene.json", nested(32));
    EXPECT_EQ(RunProgram(std::vector<const char*>{"omvira", "--headless", taken.c_str()}), Success);
    // Past the levels that the file holds too, the 33rd object is told, and the file's own limit never.
    std::string place = "objects[0]";
    // The first object stands in the path already, so 32 steps down lead to the 33rd.
    for (int i = 1; i < 33; ++i) place += ".children[0]";
    // The column is worked out from the text that comes before: 15 characters up to the first
    // object, 16 for each of the 32 wrappers, and 1 since columns start there, which gives 528.
    const std::string told = fmt::format("line 1, column {}, {}: expected at most 32 levels of objects",
                                         R"({ "objects": [ )"s.size() + 32 * R"({ "children": [ )"s.size() + 1, place);
    // With 33 objects the file is within its own limit. With 39 the card's record would open at
    // level 81, and with 40 the innermost object itself would. The same message is expected for
    // all, so the objects must be counted before the file's depth is complained about.
    for (const int levels : {33, 39, 40, 41, 200}) ExpectSceneRefusals({{nested(levels), told}});
    std::string templated = R"({ "templates": { "Deep": { "children": [ )";
    for (int i = 0; i < 50; ++i) templated += R"({ "children": [ )";
    // The template is the first object here. Its start takes 41 characters and 31 wrappers of 16
    // follow, so the 33rd object begins at column 41 + 496 + 1 = 538. Cutting 10 characters off
    // the place removes the entry in the list of objects and leaves the 32 steps. The text is
    // never closed, yet it is the depth that is told.
    ExpectSceneRefusals(
        {{templated, "column 538, templates.Deep" + place.substr(10) + ": expected at most 32 levels of objects"}});
}

// Repeats a piece of any length, where the constructor of a string repeats a single character.
std::string Repeated(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

/// One text is set in time and memory in proportion to what a card or a sign holds.
TEST_F(BadInput, ATextHoldsAtMostItsLimitOfCharactersAndLines) {
    // The text is put in as JSON, so a line break has to come as a backslash and an n.
    const auto withText = [](const std::string& text) {
        return WithObject(fmt::format(R"("components": {{ "TextRenderer": {{ "text": "{}" }} }})", text));
    };
    // Exactly 1000 lines, but only 1000 letters and 999 breaks, so that the limit on characters is
    // far away. The other text that is taken has 10000 characters on a single line, and so tests
    // that limit alone.
    std::string lines;
    for (int i = 0; i < 1000; ++i) lines += i > 0 ? "\\na" : "a";
    for (const std::string& taken : {lines, std::string(10'000, 'e')}) {
        const std::string scene = folder.Write("scene.json", withText(taken));
        EXPECT_EQ(RunProgram(std::vector<const char*>{"omvira", "--headless", scene.c_str()}), Success);
    }
    const std::string refused =
        "objects[0].components.TextRenderer.text: expected a text of at most 10000 characters "
        "in at most 1000 lines, found \"";
    ExpectSceneRefusals({{withText(lines + "\\n"), refused + "a\\na\\n"},
                         {withText(std::string(10'001, 'e')), refused + "eee"},
                         {withText(Repeated("\\n", 4'000'000)), refused + "\\n\\n\\n"}});
}

/// Root reads everything, so this runs only for other users.
TEST_F(BadInput, AFileOrFolderThatThisUserMayNotReadSaysSo) {
    if (geteuid() == 0) GTEST_SKIP() << "root may read every file";
    namespace fs = std::filesystem;
    folder.Write("locked/scene.json", "{}");
    folder.Write("secret.png", platform::EncodePng(engine::Image(4, 4)));
    // The permissions are taken away only after both files are written, since a locked folder
    // would take no file.
    fs::permissions(folder.PathOf("secret.png"), fs::perms::none);
    fs::permissions(folder.PathOf("locked"), fs::perms::none);
    ExpectRefusal({folder.PathOf("locked")},
                  "locked: expected a folder that can be read, but this user may not open it");
    ExpectSceneRefusals({
        {Naming("texture", "secret.png"),
         "secret.png: expected a file that can be read, but this user may not read it"},
        {Naming("texture", "locked/a.png"),
         R"(texture: expected the path of a file that can be read, but this user may not open "locked/a.png")"},
    });
    // The owner gets the folder back, because what lies in it could not be deleted while it is
    // locked.
    fs::permissions(folder.PathOf("locked"), fs::perms::owner_all);
}

TEST_F(BadInput, VideosSoundsAndCameraClips) {
    // A real clip, cut in half below, so that it begins like a video and then breaks off.
    const std::string film = engine::ReadFile(TestClip("counter.mp4"));
    const std::string damaged = folder.Write("short.mp4", film.substr(0, film.size() / 2));
    // Its track declares 8192 by 8192 pixels, in the sample entry's width and height.
    const std::size_t sampleEntry = film.find("avc1", film.find("stsd"));
    // The sample entry is looked for after the table that lists it, as the same four letters may
    // stand among the brands at the start of an MP4. From those letters, 4 bytes of type and 24 of
    // other fields come before the picture's size, so the width stands at 28 and the height at 30,
    // two bytes each.
    const std::string vast = folder.Write(
        "vast.mp4", std::string(film).replace(sampleEntry + 28, 4, BigEndian(8192, 2) + BigEndian(8192, 2)));
    const std::string tooLarge =
        "vast.mp4: expected a video of at most 16 megapixels and 8192 pixels a side, found "
        "one of 8192 by 8192";
    const std::string url = "http://localhost/film.mp4";
    // An image target's film and its sound are opened from files of the same kind, so both fields
    // must refuse the same three.
    for (const std::string key : {"video", "audio"}) {
        const auto withMedia = [&](const std::string& path) {
            return fmt::format(R"({{ "config": {{ "imageTargets": [ {{ "media": {{ "{}": "{}" }} }} ] }} }})", key,
                               path);
        };
        ExpectSceneRefusals({
            {withMedia("short.mp4"), "short.mp4: expected"},
            {withMedia("vast.mp4"), tooLarge},
            {withMedia(url), fmt::format(R"(media.{}: expected the path of a local file, found "{}")", key, url)},
        });
    }
    // The same files as the camera's picture. The helper is another one, as the path now comes
    // from the command line and not from a scene.
    ExpectRefusal({"--camera", damaged}, "short.mp4: expected");
    ExpectRefusal({"--camera", vast}, tooLarge);
    ExpectRefusal({"--camera", url}, url + ": expected");
}

TEST_F(BadInput, ThemesAndHudDocuments) {
    // The shipped document, with one element named otherwise.
    const auto shippedHudWithout = [](const std::string& name) {
        // Only the name changes, so the document stays valid and just one element is missing. The
        // quotation marks belong to what is searched for, so that a name within a longer one is
        // not hit. A name that the shipped document does not hold would make replace throw.
        std::string document = engine::ReadFile(Locations::Asset("hud.json"));
        const std::string quoted = '"' + name + '"';
        return document.replace(document.find(quoted), quoted.size(), R"("other")");
    };
    // The key is the field of the scene that names other.json, and each text becomes the contents
    // of that file. The places told are therefore those of the named file and not of the scene.
    const std::map<std::string, std::vector<Case>> casesByKey{
        {"theme",
         {{R"({ "accentColor": )", R"(other.json: line 1, column 18: the file ends before the value of "accentColor")"},
          {R"({ "accent": "#FFFFFF" })", "other.json: line 1, column 3, accent: unknown key"},
          {R"({ "groundMaterial": {} })",
           R"(other.json: line 1, column 21, groundMaterial: expected the key "shader")"},
          {R"({ "groundMaterial": { "shader": null } })", "groundMaterial.shader: expected the name of a shader"},
          {R"({ "fillShader": "Gold" })", "other.json: line 1, column 17, fillShader: expected one of"},
          {R"({ "groundMaterial": { "shader": "Lit", "properties": { "_Gloss": 1 } } })",
           "groundMaterial.properties._Gloss: unknown key"},
          {R"({ "groundMaterial": { "shader": "Lit", "properties": { "_BaseColor": 1 } } })",
           "groundMaterial.properties._BaseColor: expected a colour"}}},
        {"hud",
         {{R"({ "elements": [ {)", "other.json: line 1, column 17: the record that opens here is never closed"},
          {R"({ "elements": 1 })", "other.json: line 1, column 15, elements: expected a list"},
          {R"({ "elements": [ { "nmae": "status" } ] })",
           "other.json: line 1, column 19, elements[0].nmae: unknown key"},
          {R"({ "elements": [] })",
           "other.json: line 1, column 15, elements: expected every element that the HUD "
           "wires, as assets/hud.json holds them, and found no Element 'safe-area'"},
          {R"({ "elements": [ { "name": "safe-area" } ] })", "and found no Label 'status'"},
          // The panels' elements too: without one, the panel stays off.
          {shippedHudWithout("edit-reset"),
           "other.json: line 15, column 15, elements: expected every element that "
           "the HUD wires, as assets/hud.json holds them, and found no Button "
           "'edit-reset'"},
          {shippedHudWithout("scan-reset"),
           "elements: expected every element that the HUD wires, as "
           "assets/hud.json holds them, and found no Button 'scan-reset'"}}},
    };
    // The second check lets the scene name itself, so a file that is a proper scene is read as a
    // theme or a HUD. Two places are told then: first the field in the scene, whose value begins
    // after the key and 6 more characters, at column 12 for a theme, and then the place inside the
    // file.
    for (const auto& [key, cases] : casesByKey) {
        ExpectSceneRefusals({{fmt::format(R"({{ "{}": "none.json" }})", key), key + ": expected the path of a file"}});
        // A file of another kind is told as what the field of the scene named.
        ExpectSceneRefusals({{Naming(key, "scene.json"),
                              fmt::format("scene.json: line 1, column {}, {}: {}/scene.json: line 1, column ",
                                          key.size() + 7, key, std::filesystem::canonical(folder.Path()).string())}});
        for (const auto& [text, message] : cases) {
            folder.Write("other.json", text);
            ExpectSceneRefusals({{fmt::format(R"({{ "{}": "other.json" }})", key), message}});
        }
    }
}

TEST_F(BadInput, ATourIsReadWholeBeforeItPlays) {
    ExpectTourRefusals(
        {{"expect \"never shown\"\n\n# a comment\njump", R"(a.tour: line 4: expected one of "wait")"},
         {"wait", "line 1: expected seconds from 0 to 3600, found the end of the line"},
         {"wait nan", R"(expected seconds from 0 to 3600, found "nan")"},
         {"wait 1 2", R"(expected the end of the line, found "2")"},
         {"tap 0.5 640", "expected a fraction of the screen from 0 to 1"},
         {"scroll 1 0.5 shift", R"(expected a fraction of the screen from 0 to 1, found "shift")"},
         {"press Help", "expected a text in quotation marks"},
         {"expect \"Desk", "expected a closing quotation mark"},
         {"drag 0 0 1 1 1 back", R"(expected one of "right", "middle")"},
         {"key Z 1", R"(expected one of "W")"},
         {"Wait 1", R"(found "Wait", which differs from "wait" only in capitals; they count)"},
         {"pres \"Help\"", R"(found "pres", perhaps a slip for "press")"},
         {"drag 0 0 1 1 1 Right", R"(found "Right", which differs from "right" only in capitals)"},
         {"wait 3s", R"(found "3s": a time stands alone, in seconds: write 3, not 3s)"},
         {"wait 3 s", R"(expected the number of seconds alone, found "s": a time stands alone, in seconds: write 3)"},
         {"key W 1 sec", R"(found "sec": a time stands alone, in seconds: write 1, not 1 sec)"},
         {"picture a/../../a.png", "expected a file name within the output folder"},
         {"report " + folder.PathOf("a.json"), "expected a file name within the output folder"},
         {std::string("picture a\0b.png", 15), R"(expected a file name without a NUL byte, found "a\x00b.png")"},
         {std::string("expect \"a\0b\"", 12), R"(line 1: expected a text without a NUL byte, found "a\x00b")"},
         {"wait 3600\nwait 3600.0001", R"(line 2: expected seconds from 0 to 3600, found "3600.0001")"},
         {std::string("w\0a\0i\0t\0 \0"
                      "1\0",
                      12),
          "line 1: expected a text in UTF-8, found one in UTF-16"},
         {std::string("\0w\0a\0i\0t\0 \0"
                      "1",
                      12),
          "line 1: expected a text in UTF-8, found one in UTF-16"},
         {std::string("\xFF\xFE\0\0w\0\0\0", 8), "line 1: expected a text in UTF-8, found one in UTF-32"},
         {std::string("w\0\0\0a\0\0\0i\0\0\0t\0\0\0", 16), "line 1: expected a text in UTF-8, found one in UTF-32"},
         {std::string("\0\0\0w\0\0\0a", 8), "line 1: expected a text in UTF-8, found one in UTF-32"},
         {std::string("\xFF\xFEw\0", 4), "line 1: expected a text in UTF-8, found one in UTF-16"},
         // The system takes at most 255 bytes for a name between slashes.
         {fmt::format("report {}\nreport {}", std::string(255, 'a'), std::string(256, 'a')),
          "line 2: expected a shorter file name (the system takes at most 255 bytes between slashes), found \"" +
              std::string(40, 'a') + "…\""},
         {"picture " + std::string(300, 'b') + "/a.png", "line 1: expected a shorter file name"}},
        InputRefused);
}

/// A tour may come from anyone: only the command line says where its files go, and no link leads them elsewhere.
TEST_F(BadInput, ATourWritesOnlyIntoTheOutputFolder) {
    // A second folder, outside the output folder; whatever appears or changes in it was written
    // through a link.
    const TempFolder elsewhere;
    const std::string victim = elsewhere.Write("victim.txt", "kept");
    // A tour may bring options in its first line. This one asks for another output folder and is
    // refused when it is read, before the report could be written.
    ExpectTourRefusals({{"# args: --out " + elsewhere.Path() + "\nreport first.txt",
                         R"(a.tour: line 1: "--out": expected only options that say how to play this tour, such as )"
                         "--ar or --size; only the command line chooses where a tour writes"}},
                       InputRefused);

    // The links differ in what they lead to: a folder outside, a file that exists there, a file
    // that does not exist yet, and nothing at all. The one to a new file matters because opening
    // it for writing would create the file at the far end.
    std::filesystem::create_directory_symlink(elsewhere.Path(), folder.PathOf("link"));
    std::filesystem::create_symlink(victim, folder.PathOf("victim.txt"));
    std::filesystem::create_symlink(elsewhere.PathOf("new.png"), folder.PathOf("new.png"));
    std::filesystem::create_directory_symlink(folder.PathOf("nowhere"), folder.PathOf("dangling"));
    // Writing this file also makes the folder that the next links are put into.
    folder.Write("sub/file", "");
    std::filesystem::create_directory_symlink(elsewhere.Path(), folder.PathOf("sub/link"));
    // A relative target counts from the folder that holds the link, so two steps up from sub lead
    // out of the output folder.
    std::filesystem::create_directory_symlink("../../link", folder.PathOf("sub/up"));
    std::filesystem::create_symlink("loop", folder.PathOf("loop"));
    // These tours are well formed, so they are not refused when read. The status is that of a step
    // that failed.
    ExpectTourRefusals(
        {{"picture link/pwn.png",
          R"(link/pwn.png: expected a file within the output folder, but "link" is a link that leads out of it)"},
         {"report link/deeper/pwn.json", R"(but "link" is a link that leads out of it)"},
         {"report victim.txt", R"(victim.txt: expected a file within the output folder, but "victim.txt" is a link)"},
         {"picture new.png", R"(but "new.png" is a link that leads nowhere)"},
         {"picture dangling/a.png", R"(but "dangling" is a link that leads nowhere)"},
         // Each part of the way is a place where a link may stand, not only the first.
         {"picture sub/link/pwn.png", R"(sub/link/pwn.png: expected a file within the output folder, but "sub/link" )"
                                      "is a link that leads out of it"},
         {"report sub/up/pwn.json", R"(but "sub/up" is a link that leads out of it)"},
         {"report loop", R"(but "loop" is a link that leads nowhere)"}},
        TourFailed);
    // The file keeps its text, and it is still the only entry: neither new.png nor a picture or
    // report has come to stand beside it.
    EXPECT_EQ(engine::ReadFile(victim), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.Path()), {}), 1);

    // A link that stays within the folder leads nowhere else, nor does a name that a file shares with another: the
    // file written takes the name's place, and the other name keeps what it held.
    std::filesystem::create_directory(folder.PathOf("pictures"));
    // An absolute link and, below, a relative one, both to a folder inside the output folder. They
    // are followed, so the rule is about where a link leads and not about links as such.
    std::filesystem::create_directory_symlink(folder.PathOf("pictures"), folder.PathOf("within"));
    std::filesystem::create_directory_symlink("../pictures", folder.PathOf("sub/beside"));
    // Two names for one file. Writing into it in place would change the victim too, so the checks
    // below want the old text under one name and a report, which opens with a brace, under the
    // other.
    std::filesystem::create_hard_link(victim, folder.PathOf("shared.json"));
    const std::string scene = folder.Write("scene.json", "{}");
    const std::string tour =
        folder.Write("within.tour", "picture within/a.png\nreport sub/beside/b.json\nreport shared.json");
    EXPECT_EQ(RunProgram(std::vector<const char*>{"omvira", "--headless", "--out", folder.Path().c_str(), scene.c_str(),
                                                  "--tour", tour.c_str()}),
              Success);
    // The files are looked for in the real folder, not through the links that the tour named.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.PathOf("pictures/a.png")));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.PathOf("pictures/b.json")));
    EXPECT_EQ(engine::ReadFile(victim), "kept");
    EXPECT_TRUE(engine::ReadFile(folder.PathOf("shared.json")).starts_with("{"));
}

/// Nor does a tour replace a file that the lesson or the tour reads, whichever of its names the step gives.
TEST_F(BadInput, ATourReplacesNoFileThatTheLessonOrTheTourReads) {
    // One picture serves for the scene's poster and for the model's skin; the bytes are the same,
    // but the two files have names of their own.
    const std::string png = platform::EncodePng(engine::Image(16, 16));
    folder.Write("poster.png", png);
    folder.Write("skin.png", png);
    // Four bytes, as many as the model's buffer declares.
    folder.Write("m.bin", "0000");
    folder.Write("m.gltf", R"({ "asset": { "version": "2.0" }, "scenes": [ { "nodes": [] } ],
        "buffers": [ { "byteLength": 4, "uri": "m.bin" } ], "images": [ { "uri": "skin.png" } ],
        "textures": [ { "source": 0 } ], "materials": [ { "pbrMetallicRoughness": { "baseColorTexture": { "index": 0 } } } ]
        })");
    std::filesystem::copy_file(Locations::InScenes("story/voices/root.ogg"), folder.PathOf("voice.ogg"));
    const std::string room = folder.Write("room.json", R"({ "corners": [[0, 0], [4, 0], [4, 4], [0, 4]] })");
    const std::string scene = folder.Write("scene.json", R"({ "objects": [ { "primitive": "quad",
        "texture": "poster.png" }, { "model": "m.gltf" }, { "components": { "AudioSource": { "clip": "voice.ogg" } } }
        ] })");
    // Two more names for files that the lesson reads, a hard link to the scene and a symbolic one
    // to the poster. A comparison of paths as text would miss both.
    std::filesystem::create_hard_link(scene, folder.PathOf("other-name.json"));
    std::filesystem::create_symlink("poster.png", folder.PathOf("poster-link.png"));

    const std::string tour = folder.PathOf("a.tour");
    // Remembers the bytes behind every name in the folder, links included. The tour is not written
    // yet at this point, so it is added by the loop for each name, because its text changes with
    // the step.
    std::map<std::string, std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        before[entry.path().filename()] = engine::ReadFile(entry.path());
    }
    // One name for each way in which a file is read: the scene, the tour itself, the room, a
    // picture, and the model with its buffer and skin, as well as a sound.
    for (const std::string name : {"./scene.json", "other-name.json", "a.tour", "room.json", "poster-link.png",
                                   "skin.png", "m.gltf", "m.bin", "voice.ogg"}) {
        const std::string step =
            fmt::format("# args: --ar {}\n{} {}", room, name.ends_with(".png") ? "picture" : "report", name);
        folder.Write("a.tour", step);
        before["a.tour"] = step;
        // The message gives the name in its plain form, without the leading dot and slash of the
        // first one. The tour fails only when it comes to the step, hence the status.
        ExpectRefusal({scene, "--tour", tour},
                      "line 2: " + std::filesystem::path(name).lexically_normal().string() +
                          ": a tour does not replace a file that the lesson or the tour reads",
                      TourFailed);
        // Compared as a truth and not as two values, so a failure prints the file's name and not
        // the bytes of a picture. The count of entries shows that no half-written file was left
        // behind either.
        for (const auto& [file, bytes] : before) EXPECT_TRUE(engine::ReadFile(folder.PathOf(file)) == bytes) << file;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), before.size());
    }
}

/// A NUL byte would end the name where the system reads it, and a message where it is printed.
TEST_F(BadInput, ANulByteInAValueIsRefusedWithItsPlace) {
    using namespace std::literals;
    // The suffix on these literals makes strings that keep what follows the NUL byte. Each option
    // has to refuse the value as a whole: cut at the NUL, the size would be a proper one and the
    // path would be that of another file.
    ExpectTourRefusals(
        {{"# args: --ar class\0room\nwait 1"s,
          R"(a.tour: line 1: --ar: expected a room file, the name of a shipped room or a recording's folder, found )"
          R"("class\x00room", which holds a NUL byte)"},
         {"# args: --camera /etc/hostname\0.mp4\nwait 1"s,
          R"(a.tour: line 1: --camera: expected a video file, found "/etc/hostname\x00.mp4", which holds a NUL byte)"},
         {"# args: --size=720x1280\0\nwait 1"s,
          R"(line 1: --size: expected WIDTHxHEIGHT, each from 64 to 8192, found "720x1280\x00", which holds a NUL byte)"},
         {"# args: class\0room\nwait 1"s, R"(line 1: "class\x00room": expected a scene file, or the name of a shipped )"
                                          "scene, found a name that holds a NUL byte"}},
        InputRefused);
    // A file with the name up to the NUL does exist, so a reader that stopped there would open it
    // and the model would pass. The same holds for the model's own name in the second row below.
    folder.Write("m.bin", "0000");
    folder.Write("nul.gltf",
                 R"({ "asset": { "version": "2.0" }, "buffers": [ { "byteLength": 4, "uri": "m.bin\u0000x" } ] })");
    ExpectSceneRefusals({
        {WithObject(R"("name": "a\u0000b")"),
         R"(objects[0].name: expected a text without a NUL character, found "a\x00b")"},
        {WithObject(R"("model": "nul.gltf\u0000x")"), R"(objects[0].model: expected a text without a NUL character)"},
        {WithObject(R"("model": "nul.gltf")"),
         R"(nul.gltf: uri "m.bin\x00x": expected a file name without a NUL byte)"},
    });
}

/// Every line is short, whatever it quotes: a name or a path is shown with its start and its end.
TEST_F(BadInput, ALongNameOrPathIsQuotedShort) {
    // Too long for the name of any file. The quotation keeps the first 40 characters and the last
    // 60 with an ellipsis between them, since the end of a path often tells more than its start.
    const std::string longRoom(131000, 'r');
    const std::string shownRoom = std::string(40, 'r') + "…" + std::string(60, 'r');
    ExpectRefusal({"--ar", longRoom}, shownRoom + ": expected a room file");
    // The same name in the options of a tour, this time of 10 MB, which is below the 16 MB that a
    // tour may have, so the file itself is read.
    ExpectTourRefusals(
        {{"# args: --ar " + std::string(10 << 20, 'r') + "\nwait 1", shownRoom + ": expected a room file"}},
        InputRefused);
    ExpectRefusal({std::string(2000, 's')},
                  std::string(40, 's') + "…" + std::string(60, 's') + ": expected a scene file");
    // The folder's name is longer than the system takes, so looking it up fails with another error
    // than that of a missing file; the message is the usual one.
    const std::string deep = folder.Path() + "/" + std::string(4000, 'd') + "/a.tour";
    ExpectRefusal({"--tour", deep}, "ddd/a.tour: expected a file that can be read");
    folder.Write("long.gltf", R"({ "asset": { "version": "2.0" }, "buffers": [ { "byteLength": 4, "uri": ")" +
                                  std::string(100000, 'x') + R"(" } ] })");
    ExpectSceneRefusals(
        {{WithObject(R"("model": "long.gltf")"), std::string(60, 'x') + ": expected a file that can be read"}});
    // A picture deep in folders is named by the end of its path, where its own name stands.
    const std::string png = platform::EncodePng(engine::Image(16, 16));
    // Two names of 200 characters, each of which the system takes, while the whole path is too
    // long to be quoted in full.
    const std::string deepFolder = std::string(200, 'f') + "/" + std::string(200, 'f');
    folder.Write(deepFolder + "/vast.png", std::string(png).replace(16, 8, BigEndian(16384, 4) + BigEndian(16384, 4)));
    ExpectSceneRefusals({{WithObject(R"("texture": ")" + deepFolder + R"(/vast.png")"),
                          "fff/vast.png: expected a picture of at most 16 megapixels"}});

    // The line that a tour passed with names it by the end of its path too.
    std::string longPath;
    // Fifteen folders of 200 characters and a slash add 15 * 201 = 3015 to the path, so the tour
    // can still be opened by it.
    for (int i = 0; i < 15; ++i) longPath += std::string(200, 'p') + "/";
    const std::string tour = folder.Write(longPath + "a.tour", "wait 0.1");
    const std::string scene = folder.Write("scene.json", "{}");
    // Captured here and not by ExpectRefusal, since this tour passes and the line to look at is no
    // complaint.
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunProgram(std::vector<const char*>{"omvira", "--headless", scene.c_str(), "--tour", tour.c_str()}),
              Success);
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(output.ends_with("ppp/a.tour passed, and took no pictures\n")) << output.substr(output.size() - 100);
}

TEST_F(BadInput, AStepThatFailsEndsWithStatusOneAndItsLine) {
    // Gives a folder that stands where a file is wanted, and a file that stands where a folder is
    // wanted.
    folder.Write("taken/file", "");
    // Neither would take a file's bytes: a pipe would wait for a reader for ever.
    ASSERT_EQ(mkfifo(folder.PathOf("fifo.json").c_str(), 0644), 0);
    // Only a user who may make a device tries one.
    const bool hasDevice = mknod(folder.PathOf("taken/device.json").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    // Long enough that the message has to cut the path after 40 characters, though the folder
    // itself can be made.
    const std::string longFolder(150, 'd');
    folder.Write(longFolder + "/taken/file", "");
    // Every tour here can be read; it is the step that fails, because of what the HUD, the scene
    // or the folder holds. Looking for a text or an object that is not there brings the same kinds
    // of hint as a wrong name in a file: capitals, a slip, or another place where the text stands.
    std::vector<Case> cases{
        {"wait 0.1\r\nexpect \"never shown\"", R"(a.tour: line 2: expected "never shown" in the HUD)"},
        {R"(expect-not "Clear")", R"(expected no "Clear" in the HUD)"},
        {R"(expect-log "never logged")", R"(expected "never logged" in the log)"},
        {R"(press "help-close")", R"(the HUD shows no "help-close")"},
        {R"(press "clear")", R"(; "Clear" holds it in other capitals, and they count)"},
        // A caption is pressed whole: "Hide Grid" holds "Hide", but is not told as meant. The list of texts ends it.
        {R"(press "Hide")", "\"\n"},
        {R"(expect "hide grid")", R"(; "Hide Grid" holds it in other capitals, and they count)"},
        {R"(tap "Off")", R"(there is no active object "Off")"},
        {R"(tap "behind")", R"("behind", which differs from "Behind" only in capitals)"},
        {R"(tap "Behind")", R"("Behind" is not on the screen)"},
        {R"(tap "Rover")", R"(line 1: "Rover" is covered by "Gravity" where it would be tapped)"},
        {R"(tap "Cafe")", R"(there is no active object "Cafe", perhaps a slip for "Café")"},
        {R"(tap "Guard")", R"(there is no active object "Guard", perhaps a slip for "Night Guard")"},
        {R"(expect "Gravity: 38 %")",
         R"(; "Gravity: 38 %" stands in the scene, as the text of "Sign", and expect reads only the HUD's texts)"},
        {"report taken", R"(taken: expected a file that can be created, but "taken" is a folder, not a file)"},
        {"report fifo.json",
         R"(fifo.json: expected a file that can be created, but "fifo.json" is a pipe, not a file)"},
        {"picture taken/file/a.png",
         R"(line 1: taken/file/a.png: expected a file that can be created, but "taken/file" is a file, )"
         "not a folder"},
        {"report " + longFolder + "/taken",
         "line 1: " + std::string(40, 'd') + "…: expected a file that can be created"}};
    if (hasDevice) cases.push_back({"report taken/device.json", R"(but "taken/device.json" is a device, not a file)"});
    // The pipe must have been made and the device left out where it could not be, as each row runs
    // against the folder as it stands now.
    ExpectTourRefusals(cases, TourFailed);
}

TEST_F(BadInput, ARoomFileIsRefusedAtThePlaceOfItsMistake) {
    // A proper room, 4 m square, left open for one more field. It is 47 characters long, so that
    // field begins at column 48 and its value after its key; for the furniture this is 48 + 13 =
    // 61, as a message below says.
    const std::string square = R"({ "corners": [[0, 0], [4, 0], [4, 4], [0, 4]], )";
    // The second row has four different corners, but in an order in which two walls cross. The
    // square has walls 0 to 3, so there is no wall 4. In the last row the poster's place, 4.5 m
    // along, lies past the end of a wall of 4 m.
    const Case cases[] = {
        {R"({ "corners": [[0, 0], [4, 0]] })",
         "room.json: line 1, column 14, corners: expected three or more different corners"},
        {R"({ "corners": [[0, 0], [4, 4], [4, 0], [0, 4]] })",
         "room.json: line 1, column 14, corners: expected walls that enclose a floor, without crossing each other"},
        {square + R"("furniture": [{ "position": [1, 1], "size": [1, 0, 1] }] })",
         "room.json: line 1, column 96, furniture[0].size[1]"},
        {square + R"("posters": [{ "name": "A", "wall": 4, "at": [1, 1] }] })",
         "room.json: line 1, column 83, posters[0].wall: expected"},
        {square + R"("phone": { "dpeth": false } })", "dpeth"},
        {square + "\n  \"posters\": [{ \"name\": \"A\", \"wall\": 1, \"at\": [4.5, 1] }] }",
         "room.json: line 2, column 47, posters[0].at: expected a place on wall 1: at most 4 m along it and 2.7 m up"},
    };
    for (const auto& [text, message] : cases) ExpectRefusal({"--ar", folder.Write("room.json", text)}, message);

    // A thousand pieces that stand in the same place are taken, as only their number matters; the
    // last one is then added again to make 1001.
    std::vector<std::string> boxes(1000, R"({ "position": [1, 1], "size": [1, 1, 1] })");
    const std::string furnished = square + R"("furniture": [)" + engine::Joined(boxes, ",") + "] }";
    const std::string full = folder.Write("full.json", furnished);
    EXPECT_EQ(RunProgram(std::vector<const char*>{"omvira", "--headless", "--ar", full.c_str()}), Success);
    boxes.push_back(boxes.back());
    ExpectRefusal(
        {"--ar", folder.Write("room.json", square + R"("furniture": [)" + engine::Joined(boxes, ",") + "] }")},
        "room.json: line 1, column 61, furniture: expected at most 1000 pieces, found a list of 1001");

    // Corners on a circle of 20 m radius, so close that each wall is 2 * 20 * sin(pi / 5000) =
    // 0.025 m long, half of the 5 cm that a wall needs. Four decimals are enough to keep
    // neighbouring corners apart.
    std::vector<std::string> circle;
    for (int i = 0; i < 5000; ++i) {
        const double angle = 2.0 * M_PI * i / 5000.0;
        circle.push_back(fmt::format("[{:.4f}, {:.4f}]", 20.0 * std::cos(angle), 20.0 * std::sin(angle)));
    }
    ExpectRefusal({"--ar", folder.Write("room.json", R"({ "corners": [)" + engine::Joined(circle, ",") + "] }")},
                  "corners: expected walls of at least 5 cm (wall 0, from corner 0 to the next, is 2.5 cm long)");
    ExpectRefusal({"--ar", "attic"},
                  R"(attic: expected a room file, the name of a shipped room ("classroom") or a recording's folder)");
    // The same hints for a shipped room as for a shipped scene: capitals, and a slip of one
    // letter.
    ExpectRefusal({"--ar", "Classroom"}, R"(recording's folder; capitals count: write "classroom")");
    ExpectRefusal({"--ar", "clasroom"}, R"(recording's folder; perhaps a slip for "classroom")");
    ExpectRefusal({folder.Write("scene.json", "{}"), "--ar", "room"},
                  R"(room: expected a room file, the name of a shipped room ("classroom") or a recording's folder; a )"
                  R"(room of one's own is named with its ending: write "room.json")");
    // A folder is taken for a recording, and what is missed in this one is the first file that a
    // recording needs.
    ExpectRefusal({"--ar", folder.Path()}, "camera.txt");
}

/// A recording's lists are read whole before it plays: a depth list of 8 million lines took 118 s and 2.4 GB.
TEST_F(BadInput, ARecordingsListHoldsAtMostItsLimitOfLines) {
    // The other files of the recording are in order, so that the list of depth pictures alone can
    // be at fault.
    folder.Write("recording/camera.txt", "20 20 15.5 11.5 32 24\n");
    folder.Write("recording/a.png", DepthPng(32, 24));
    folder.Write("recording/groundtruth.txt", "0 0 3 1.5 -0.7071068 0 0 0.7071068\n");
    std::string lines;
    // The loop runs up to and including the limit, which makes one line too many, 100001. All of
    // them name the same small picture, so the list is long while the recording takes little room.
    for (std::size_t i = 0; i <= ar::ListFile::MaxLines; ++i) lines += "0 a.png\n";
    // The last line counts, whether or not a line break ends it.
    for (const std::string& text : {lines, lines.substr(0, lines.size() - 1)}) {
        folder.Write("recording/depth.txt", text);
        ExpectRefusal({"--ar", folder.PathOf("recording")},
                      "recording/depth.txt: expected at most 100000 lines, found a list of 100001");
    }
    // Replaces the long list by one that is a single byte too large, so the size is refused before
    // a line is counted.
    SparseFile(folder, "recording/depth.txt", Megabytes(16) + 1);
    ExpectRefusal({"--ar", folder.PathOf("recording")}, "recording/depth.txt: expected a list file of at most 16 MB");
}

TEST_F(BadInput, AStepThatNeedsAnotherDeviceFails) {
    // These steps are spelt properly and pass when the tour is read. They fail when played,
    // because the program runs here without a simulated room, a phone or a recording.
    ExpectTourRefusals({{"move 0 1 0 0 0 1", "needs a simulated room"},
                        {"device thermal 2", "needs a phone"},
                        {"wait end", "needs a recording"}},
                       TourFailed);
}

}  // namespace
}  // namespace app
