#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Locations.h"
#include "engine/core/Strings.h"

namespace app {
namespace {

constexpr int MinScreenSide = 64;  ///< pixels
constexpr int MaxScreenSide = 8192;

Vector2Int ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const auto width = TryParse<int>(text.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : TryParse<int>(text.substr(cross + 1));
    if (!width || !height || std::min(*width, *height) < MinScreenSide || std::max(*width, *height) > MaxScreenSide) {
        throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}, found \"{}\"",
                                                         MinScreenSide, MaxScreenSide, text));
    }
    return {*width, *height};
}

void DeclareOptions(CLI::App& parser, Options& options) {
    const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };

    parser.add_option("SCENE", options.scene, "A scene file, or the name of a shipped scene (default: sandbox)");
    auto* ar =
        parser.add_option("--ar", options.arRoom, "Be a phone with AR: a room's file or name, or a recording's folder")
            ->type_name("ROOM");
    parser.add_flag("--phone", options.phone, "Be a phone without AR")->excludes(ar);
    parser.add_option("--camera", options.cameraClip, "Offer a video file as one more device camera")
        ->type_name("CLIP");
    parser.add_option_function<std::string>("--size", setSize, "Window size (default: 1280x720)")->type_name("WxH");
    parser.add_option("--tour", options.tour, "Play scripted input, then exit")->type_name("FILE");
    parser.add_flag("--headless", options.headless,
                    "No window, sound or real camera; without a tour, only checks the scene");
    parser.add_option("--out", options.outFolder, "Where Screenshots/ and a tour's files go (default: here)")
        ->type_name("DIR");
}

}  // namespace

std::optional<Options> ParseCommandLine(std::span<const char* const> arguments) {
    Options options;
    CLI::App parser("Plays an Omvira scene.", "omvira");
    DeclareOptions(parser, options);
    bool wantsList = false;
    parser.add_flag("--list", wantsList, "Name the shipped scenes, and the rooms for --ar");

    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return std::nullopt;
    }
    if (!wantsList) return options;

    fmt::print("Scenes:\n");
    for (const std::string& name : Locations::ShippedScenes()) fmt::print("  {}\n", name);
    fmt::print("Rooms, for --ar:\n");
    for (const std::string& name : Locations::ShippedRooms()) fmt::print("  {}\n", name);
    return std::nullopt;
}

}  // namespace app
