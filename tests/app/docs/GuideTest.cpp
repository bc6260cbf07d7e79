/*
 * Holds the written pages to the program: the examples are cut out of the Markdown and run, and
 * the figures in guide and reference are worked out anew and looked for in the text. CodeBlocks
 * picks out the fenced blocks, whose order matters, since a tour block plays on the scene block
 * before it. For the figures, ViewAngles and DistanceToWall do the reckoning, and the finished
 * sentence has to stand in the page word for word.
 */
#include <cmath>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "ar/simulated/DepthSensor.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "omvira/desktop/VirtualGround.h"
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

// The rest of the opening fence line is the language, whole and untrimmed. A fence that is
// indented is not seen, and one that is never closed runs to the end of the page.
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
    // The layout is matched to the character: two spaces before the bracket and no comma after it.
    // The 5 below is the length of this closing text, so the whole member goes, and the posters
    // given have to bring their own key and brackets.
    const std::size_t end = room.find("\n  ]\n", start);
    if (start == std::string::npos || end == std::string::npos) ADD_FAILURE() << "the classroom has no posters";
    return room.replace(start, end + 5 - start, posters);
}

// A scene can go wrong without throwing, so the log has to be free of errors as well; the trace
// adds the scene's text to a failure.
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

    // Carried from block to block: a tour plays the latest json block, and a jsonc block has to
    // come before the tour that asks for room.json.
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
    // Without this count the test would also pass if the blocks were no longer found and nothing
    // ran.
    EXPECT_EQ(tours, 3);
}

TEST(Guide, TheExampleRoomRuns) {
    const std::string room = CodeBlocks("docs/rooms.md").at(0).text;
    ExpectToRun("{}", {.ar = "room.json",
                       .files = {{"room.json", room}, {"whale.png", Source("scenes/sandbox/posters/whale.png")}}});
}

/// The page with each line break as a space, as a sentence reads across them.
std::string Flowing(const std::string& page) {
    std::string text = Source(page);
    std::ranges::replace(text, '\n', ' ');
    return text;
}

/// Degrees across the view, and up it, on a screen of that size.
Vector2 ViewAngles(const Vector2& screen) {
    const float high = ar::DepthSensor::Optics.FrameOn(screen, screen.y > screen.x ? 1 : 0, {}).fieldOfView;
    // It is the tangent of the half-angle that grows with the side, not the angle: 60 degrees high
    // at 16:9 gives 2 * atan(0.577 * 1.778), about 91.5 degrees wide, and not 106.7.
    const float wide = 2.0f * std::atan(std::tan(high * DegToRad / 2.0f) * screen.x / screen.y) * RadToDeg;
    return {wide, high};
}

/// How far a wall of the room is from that point: at its nearest, and along the direction.
struct WallDistance {
    float nearest;
    float along;
};

// Cuts the ray with each side of the outline and keeps the first one met. The direction has to be
// of length 1 for along to be in metres. From (0, 0) along (0, 1), the wall from (-1, 1) to (3, 5)
// has across -4, along 2 and share 0.25, and is 8 / 5.66, about 1.41, away at its nearest.
WallDistance DistanceToWall(const nlohmann::json& corners, const Vector2& from, const Vector2& direction) {
    std::optional<WallDistance> wall;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a(corners[i][0].get<float>(), corners[i][1].get<float>());
        const Vector2 b(corners[(i + 1) % corners.size()][0].get<float>(),
                        corners[(i + 1) % corners.size()][1].get<float>());
        const Vector2 edge = b - a;
        const float across = direction.x * edge.y - direction.y * edge.x;
        // A wall parallel to the ray has no single crossing, and its across of about 0 would be
        // divided by below.
        if (std::abs(across) < 1e-6f) continue;
        const Vector2 toA = a - from;
        const float along = (toA.x * edge.y - toA.y * edge.x) / across;
        const float share = (toA.x * direction.y - toA.y * direction.x) / across;
        // Leaves out a wall behind the point, one that the ray passes beyond either end, and one
        // further than the wall already found.
        if (along <= 0.0f || share < 0.0f || share > 1.0f || (wall && wall->along < along)) continue;
        const float nearest = std::abs(toA.x * edge.y - toA.y * edge.x) / Length(edge);
        wall = WallDistance{nearest, along};
    }
    // Throws when no wall was met, as when the point is outside the outline and looks away from
    // it.
    return wall.value();
}

/// What the guide and the reference measure for an author, from the code and the classroom's file.
TEST(Guide, TheFiguresThatThePagesGiveAreThoseOfTheCodeAndTheClassroom) {
    const std::string reference = Flowing("docs/reference.md");
    const std::string guide = Flowing("docs/authoring.md");
    const auto degrees = [](float value) { return FormatUpTo(value, 1) + "°"; };

    const Vector2 landscape = ViewAngles({1280.0f, 720.0f});
    const Vector2 portrait = ViewAngles({720.0f, 1280.0f});
    const Vector2 longer = ViewAngles({2340.0f, 1080.0f});
    const Vector2 squarer = ViewAngles({1024.0f, 768.0f});
    const float heightAt2 = 2.0f * 2.0f * std::tan(landscape.y * DegToRad / 2.0f);
    const float widthAt2 = 2.0f * 2.0f * std::tan(landscape.x * DegToRad / 2.0f);

    const TestApp app("{}");
    const float grid = 2.0f * app.Find<omvira::VirtualGround>().HalfExtent();

    // The last argument lets the parser skip comments in the file.
    const nlohmann::json room = nlohmann::json::parse(Source("scenes/rooms/classroom.json"), nullptr, true, true);
    const Vector2 start(room["phone"]["position"][0].get<float>(), room["phone"]["position"][2].get<float>());
    ASSERT_EQ(room["phone"]["yaw"], 0) << "the guide measures ahead along +z";
    const WallDistance ahead = DistanceToWall(room["corners"], start, {0.0f, 1.0f});
    const WallDistance right = DistanceToWall(room["corners"], start, {1.0f, 0.0f});
    const WallDistance left = DistanceToWall(room["corners"], start, {-1.0f, 0.0f});
    const WallDistance behind = DistanceToWall(room["corners"], start, {0.0f, -1.0f});

    const std::pair<const std::string&, std::string> stated[] = {
        {reference, fmt::format("a view {} wide and {} high on a landscape screen of 16:9 (1280x720), and {} wide and "
                                "{} high on a portrait one (720x1280)",
                                degrees(landscape.x), degrees(landscape.y), degrees(portrait.x), degrees(portrait.y))},
        {reference, fmt::format("keeps the long side's {} and sees less across the short side ({} on 2340x1080)",
                                degrees(longer.x), degrees(longer.y))},
        {reference, fmt::format("keeps the short side's {} ({} by {} on 1024x768)", degrees(squarer.y),
                                degrees(squarer.x), degrees(squarer.y))},
        {reference, fmt::format("a landscape screen of 16:9 shows {} m high and {} m wide", FormatUpTo(heightAt2, 1),
                                FormatUpTo(widthAt2, 1))},
        {reference, fmt::format("the grid, a square of {0} m by {0} m about the scene's origin", FormatUpTo(grid, 1))},
        {guide, fmt::format("the bar places on a grid of {0} m by {0} m about the origin", FormatUpTo(grid, 1))},
        {guide, fmt::format("the board's wall is {:.1f} m ahead at its nearest ({:.1f} m straight ahead", ahead.nearest,
                            ahead.along)},
        {guide, fmt::format("the door's wall {:.1f} m to the right ({:.1f} m straight)", right.nearest, right.along)},
        {guide, fmt::format("the windows' wall {:.1f} m to the left ({:.1f} m straight)", left.nearest, left.along)},
        {guide, fmt::format("back wall {:.1f} m behind ({:.1f} m straight), under a ceiling at {} m", behind.nearest,
                            behind.along, room["height"].get<float>())},
    };
    // Each figure is checked inside its sentence, so rewording a page fails here just as a changed
    // value does.
    for (const auto& [page, text] : stated) EXPECT_THAT(page, testing::HasSubstr(text));
}

}  // namespace
}  // namespace app
