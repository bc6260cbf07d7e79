#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/Locations.h"
#include "app/Program.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "platform/pictures/Pictures.h"
#include "support/Media.h"
#include "support/TempFolder.h"

namespace app {
namespace {

using testing::HasSubstr;

struct Case {
    std::string text;
    std::string message;
};

class BadInput : public testing::Test {
protected:
    /// The program ends with that status, and its last line is its only complaint.
    void ExpectRefusal(std::vector<std::string> arguments, const std::string& message,
                       ExitStatus status = InputRefused) {
        arguments.insert(arguments.begin(), {"omvira", "--headless", "--out", folder.Path()});
        std::vector<const char*> pointers;
        for (const std::string& argument : arguments) pointers.push_back(argument.c_str());

        testing::internal::CaptureStderr();
        EXPECT_EQ(RunProgram(pointers), status) << message;
        const std::string output = testing::internal::GetCapturedStderr();
        const std::string complaint = output.substr(std::min(output.find("omvira: "), output.size()));
        EXPECT_THAT(complaint, HasSubstr(message));
        EXPECT_EQ(std::count(complaint.begin(), complaint.end(), '\n'), 1) << output;
    }

    void ExpectSceneRefusals(const std::vector<Case>& cases) {
        for (const auto& [text, message] : cases) ExpectRefusal({folder.Write("scene.json", text)}, message);
    }

    void ExpectTourRefusals(const std::vector<Case>& cases, ExitStatus status) {
        const std::string scene = folder.Write("scene.json", R"({ "objects": [
            { "name": "Behind", "primitive": "cube", "position": [0, 0, -9] }, { "name": "Off", "active": false } ] })");
        for (const auto& [text, message] : cases)
            ExpectRefusal({scene, "--tour", folder.Write("a.tour", text)}, message, status);
    }

    TempFolder folder;
};

std::string WithObject(std::string_view fields) {
    return fmt::format(R"({{ "objects": [ {{ {} }} ] }})", fields);
}

/// The templates T0 … Tn, each of which has `instances` children that are the next one. Tn has `lastFields`.
std::string TemplateChain(int length, int instances, std::string_view lastFields = "", std::string_view config = "") {
    std::string text = fmt::format(R"({{ "config": {{ {} }}, "templates": {{)", config);
    for (int i = 0; i < length; ++i) {
        text += fmt::format(R"("T{}": {{ "children": [)", i);
        for (int k = 0; k < instances; ++k)
            text += fmt::format(R"({}{{ "template": "T{}" }})", k > 0 ? "," : "", i + 1);
        text += "] },";
    }
    return text + fmt::format(R"("T{}": {{ {} }} }} }})", length, lastFields);
}

TEST_F(BadInput, Arguments) {
    ExpectRefusal({"--fast"}, "--fast");
    ExpectRefusal({"nowhere"}, "nowhere: expected a scene file, or the name of a shipped scene");
    ExpectRefusal({"--tour", "nowhere.tour"}, "nowhere.tour: expected a file that can be read");
    ExpectRefusal({"--phone", "--ar", "classroom"}, "excludes");
    for (const char* size : {"640", "640x", "0x0", "640x480x3", "99999x480"})
        ExpectRefusal({"--size", size}, "--size: expected WIDTHxHEIGHT");
}

TEST_F(BadInput, TextThatIsNoJson) {
    ExpectSceneRefusals({
        {"", "scene.json: line 1, column 1: expected JSON"},
        {"{\n  // cut short\n  \"objects\": [", "scene.json: line 3, column 15: expected JSON"},
        {"{\n\"objects\": [],\n}", "scene.json: line 3, column 1: expected JSON"},
        {WithObject("\"name\": \"\xFF\""), "scene.json: line 1, column 27: expected JSON"},
        {WithObject(R"("scale": 1e999)"), "scene.json: line 1, column 31: expected JSON (number overflow"},
        {WithObject(R"("name": "A", "name": "B")"), "scene.json: objects[0].name: expected each key only once"},
        {std::string(100000, '['), "expected at most 64 levels of nesting"},
    });
}

TEST_F(BadInput, UnknownKeysWrongTypesAndWildNumbers) {
    ExpectSceneRefusals({
        {"[]", "scene.json: top level: expected a record, found a list of 0"},
        {R"({ "template": {}, "config": { "placeables": [ { "prefab": "A" } ] } })",
         R"(scene.json: template: unknown key; expected one of "config")"},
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
    });
}

TEST_F(BadInput, TemplatesThatDangleContainThemselvesOrExplode) {
    const std::string model = fmt::format(R"("model": "{}")", Locations::InScenes("story/gardener.glb"));
    const std::string posters = engine::Joined(std::vector<std::string>(100, R"({ "prefab": "T0" })"), ",");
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
    const std::string placement = R"("components": { "ModulePlacement": { "startPoint": "Start" } })";
    ExpectSceneRefusals({
        {WithObject(placement),
         R"(objects[0].components.ModulePlacement.startPoint: expected the path of an object, found "Start")"},
        {WithObject(placement + R"(, "children": [ { "name": "Start" }, { "name": "Start" } ])"),
         "expected a path that only one object has"},
        {R"({ "objects": [ { "name": "Start" } ], "templates": { "A": { )" + placement + " } } }",
         "expected the path of an object in this template"},
    });
}

TEST_F(BadInput, PicturesAndModels) {
    const std::string png = platform::EncodePng(engine::Image(16, 16));
    folder.Write("short.png", png.substr(0, png.size() / 2));
    folder.Write("short.glb", std::string_view("glTF\2\0\0\0\xFF\xFF\0\0", 12));
    folder.Write(
        "remote.gltf",
        R"({ "asset": { "version": "2.0" }, "buffers": [ { "uri": "http://localhost/a.bin", "byteLength": 4 } ] })");
    ExpectSceneRefusals({
        {WithObject(R"("texture": "none.png")"),
         R"(objects[0].texture: expected the path of a file that exists, found "none.png")"},
        {WithObject(R"("texture": ".")"), "objects[0].texture: expected the path of a file that exists"},
        {WithObject(R"("texture": "/dev/zero")"), "objects[0].texture: expected the path of a file that exists"},
        {WithObject(R"("texture": "short.png")"), "short.png: expected"},
        {WithObject(R"("texture": { "repeats": true })"), R"(objects[0].texture: expected the key "file")"},
        {WithObject(R"("texture": "http://localhost/a.png")"), "objects[0].texture: expected the path of a local file"},
        {WithObject(R"("model": "tcp:localhost")"), "objects[0].model: expected the path of a local file"},
        {WithObject(R"("model": "short.glb")"), "short.glb: expected"},
        {WithObject(R"("model": "remote.gltf")"), "remote.gltf: "},
    });
}

TEST_F(BadInput, VideosSoundsAndCameraClips) {
    const std::string film = engine::ReadFile(TestClip("counter.mp4"));
    const std::string damaged = folder.Write("short.mp4", film.substr(0, film.size() / 2));
    const std::string url = "http://localhost/film.mp4";
    for (const std::string key : {"video", "audio"}) {
        const auto withMedia = [&](const std::string& path) {
            return fmt::format(R"({{ "config": {{ "imageTargets": [ {{ "media": {{ "{}": "{}" }} }} ] }} }})", key,
                               path);
        };
        ExpectSceneRefusals({
            {withMedia("short.mp4"), "short.mp4: expected"},
            {withMedia(url), fmt::format(R"(media.{}: expected the path of a local file, found "{}")", key, url)},
        });
    }
    ExpectRefusal({"--camera", damaged}, "short.mp4: expected");
    ExpectRefusal({"--camera", url}, url + ": expected");
}

TEST_F(BadInput, ThemesAndHudDocuments) {
    const std::map<std::string, std::vector<Case>> casesByKey{
        {"theme",
         {{R"({ "accentColor": )", "other.json: line 1, column 18: expected JSON"},
          {R"({ "accent": "#FFFFFF" })", "other.json: accent: unknown key"},
          {R"({ "groundMaterial": {} })", R"(other.json: groundMaterial: expected the key "shader")"},
          {R"({ "groundMaterial": { "shader": null } })", "groundMaterial.shader: expected the name of a shader"},
          {R"({ "fillShader": "Gold" })", "other.json: fillShader: expected one of"},
          {R"({ "groundMaterial": { "shader": "Lit", "properties": { "_Gloss": 1 } } })",
           "groundMaterial.properties._Gloss: unknown key"},
          {R"({ "groundMaterial": { "shader": "Lit", "properties": { "_BaseColor": 1 } } })",
           "groundMaterial.properties._BaseColor: expected a colour"}}},
        {"hud",
         {{R"({ "elements": [ {)", "other.json: line 1, column 18: expected JSON"},
          {R"({ "elements": 1 })", "other.json: elements: expected a list"},
          {R"({ "elements": [ { "nmae": "status" } ] })", "other.json: elements[0].nmae: unknown key"}}},
    };
    for (const auto& [key, cases] : casesByKey) {
        ExpectSceneRefusals({{fmt::format(R"({{ "{}": "none.json" }})", key), key + ": expected the path of a file"}});
        for (const auto& [text, message] : cases) {
            folder.Write("other.json", text);
            ExpectSceneRefusals({{fmt::format(R"({{ "{}": "other.json" }})", key), message}});
        }
    }
}

TEST_F(BadInput, ATourIsReadWholeBeforeItPlays) {
    ExpectTourRefusals({{"expect \"never shown\"\n\n# a comment\njump", R"(a.tour: line 4: expected one of "wait")"},
                        {"wait", "line 1: expected seconds from 0 to 3600, found the end of the line"},
                        {"wait nan", R"(expected seconds from 0 to 3600, found "nan")"},
                        {"wait 1 2", R"(expected the end of the line, found "2")"},
                        {"tap 0.5 640", "expected a fraction of the screen from 0 to 1"},
                        {"scroll 1 0.5 shift", R"(expected a fraction of the screen from 0 to 1, found "shift")"},
                        {"press Help", "expected a text in quotation marks"},
                        {"expect \"Desk", "expected a closing quotation mark"},
                        {"drag 0 0 1 1 1 back", R"(expected one of "right", "middle")"},
                        {"key Z 1", R"(expected one of "W")"},
                        {"picture a/../../a.png", "expected a file name within the output folder"}},
                       InputRefused);
}

TEST_F(BadInput, AStepThatFailsEndsWithStatusOneAndItsLine) {
    folder.Write("taken/file", "");
    ExpectTourRefusals({{"wait 0.1\r\nexpect \"never shown\"", R"(a.tour: line 2: expected "never shown" in the HUD)"},
                        {R"(expect-not "Clear")", R"(expected no "Clear" in the HUD)"},
                        {R"(expect-log "never logged")", R"(expected "never logged" in the log)"},
                        {R"(press "help-close")", R"(the HUD shows no "help-close")"},
                        {R"(tap "Off")", R"(there is no active object "Off")"},
                        {R"(tap "Behind")", R"("Behind" is not on the screen)"},
                        {"report taken", "taken: expected a file that can be created"}},
                       TourFailed);
}

TEST_F(BadInput, ARoomFileIsRefusedAtThePlaceOfItsMistake) {
    const std::string square = R"({ "corners": [[0, 0], [4, 0], [4, 4], [0, 4]], )";
    const Case cases[] = {
        {R"({ "corners": [[0, 0], [4, 0]] })", "room.json: corners: expected three or more different corners"},
        {square + R"("furniture": [{ "position": [1, 1], "size": [1, 0, 1] }] })", "room.json: furniture[0].size"},
        {square + R"("posters": [{ "name": "A", "wall": 4, "at": [1, 1] }] })", "room.json: posters[0].wall: expected"},
        {square + R"("phone": { "dpeth": false } })", "dpeth"},
    };
    for (const auto& [text, message] : cases) ExpectRefusal({"--ar", folder.Write("room.json", text)}, message);
    ExpectRefusal({"--ar", "attic"}, "attic: expected a room file");
    ExpectRefusal({"--ar", folder.Path()}, "camera.txt");
}

TEST_F(BadInput, AStepThatNeedsAnotherDeviceFails) {
    ExpectTourRefusals({{"move 0 1 0 0 0 1", "needs a simulated room"},
                        {"device thermal 2", "needs a phone"},
                        {"wait end", "needs a recording"}},
                       TourFailed);
}

}  // namespace
}  // namespace app
