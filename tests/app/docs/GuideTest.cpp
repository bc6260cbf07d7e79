#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "support/TestApp.h"

namespace app {
namespace {

std::string Source(const std::string& path) {
    return ReadFile(OMVIRA_SOURCE_DIR "/" + path);
}

struct CodeBlock {
    std::string language;
    std::string text;
};

std::vector<CodeBlock> CodeBlocks(const std::string& page) {
    std::vector<CodeBlock> blocks;
    std::istringstream lines(Source(page));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("```")) continue;
        CodeBlock& block = blocks.emplace_back(CodeBlock{.language = line.substr(3)});
        while (std::getline(lines, line) && line != "```") block.text += line + "\n";
    }
    return blocks;
}

/// The shipped classroom, with the guide's posters in place of its own.
std::string ClassroomWith(const std::string& posters) {
    std::string room = Source("scenes/rooms/classroom.json");
    const std::size_t start = room.find("  \"posters\": [");
    const std::size_t end = room.find("\n  ]\n", start);
    if (start == std::string::npos || end == std::string::npos) ADD_FAILURE() << "the classroom has no posters";
    return room.replace(start, end + 5 - start, posters);
}

void ExpectToRun(const std::string& scene, const TestAppOptions& options, std::string_view tour = "wait 1") {
    SCOPED_TRACE(scene);
    TestApp app(scene, options);
    app.Play(tour);
    EXPECT_THAT(app.Log().Lines(LogLevel::Error), testing::IsEmpty());
}

TEST(Guide, EveryExampleRunsInBothModesAndTheTourPlaysTheOneBeforeIt) {
    const TestAppOptions desktop{.size = {640, 360},
                                 .files = {{"rocket.png", Source("scenes/sandbox/posters/rocket.png")},
                                           {"robot.glb", Source("scenes/story/robot.glb")}}};
    TestAppOptions phone = desktop;
    phone.ar = "classroom";

    // A room's posters stand in a copy of the classroom beside the lesson, and a tour that asks for it plays there.
    TestAppOptions ownRoom = desktop;
    ownRoom.ar = "room.json";

    std::string scene;
    int tours = 0;
    for (const auto& [language, text] : CodeBlocks("docs/authoring.md")) {
        if (language == "json") {
            scene = text;
            ExpectToRun(scene, desktop);
            ExpectToRun(scene, phone);
        } else if (language == "jsonc") {
            ownRoom.files["room.json"] = ClassroomWith(text);
        } else if (language == "tour") {
            ExpectToRun(scene, text.starts_with("# args: --ar room.json") ? ownRoom : desktop, text);
            ++tours;
        }
    }
    EXPECT_EQ(tours, 3);
}

TEST(Guide, TheExampleRoomRuns) {
    const std::string room = CodeBlocks("docs/rooms.md").at(0).text;
    ExpectToRun("{}", {.ar = "room.json",
                       .files = {{"room.json", room}, {"whale.png", Source("scenes/sandbox/posters/whale.png")}}});
}

}  // namespace
}  // namespace app
