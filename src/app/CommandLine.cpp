/*
 * Turns the command line, and the options in a tour's first line, into one `Options`. Words are
 * first read into a list of `Given` by a `WordReader`, which refuses mistakes in its own messages;
 * only then does CLI11 parse them, rebuilt from that list. `DeclareOptions` serves both passes, so
 * they know the same options. A tour's options are read the same way, held to a narrower set, and
 * joined to the command line's before the final parse, with the command line winning.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Locations.h"
#include "engine/core/FileError.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace app {
namespace {

// Both limits are allowed values. The text for `--size` in `ExpectedValues` spells them out, so a
// change here needs one there.
constexpr int MinScreenSide = 64;  ///< pixels
constexpr int MaxScreenSide = 8192;

/// What the value of each option that takes one is, in the words of a message: "expected ...".
constexpr std::pair<std::string_view, std::string_view> ExpectedValues[] = {
    {"--ar", "a room file, the name of a shipped room or a recording's folder"},
    {"--camera", "a video file"},
    {"--size", "WIDTHxHEIGHT, each from 64 to 8192"},
    {"--tour", "a tour file"},
    {"--out", "a folder"},
};

/// None for a flag, or an option that is not known.
std::optional<std::string_view> ExpectedValueOf(std::string_view name) {
    const auto entry = std::ranges::find(ExpectedValues, name, [](const auto& value) { return value.first; });
    if (entry == std::end(ExpectedValues)) return std::nullopt;
    return entry->second;
}

/// The options that only the command line gives, and why: a tour's first line says how to play that tour, and no more.
/// A tour may come from anyone, so it does not choose where its files go either.
constexpr std::string_view NamesSceneAndTour = "the command line names the scene and the tour";
// The empty name stands for the scene, as it does in `Given`.
constexpr std::pair<std::string_view, std::string_view> CommandLineOnly[] = {
    {"", NamesSceneAndTour},
    {"--tour", NamesSceneAndTour},
    {"--list", NamesSceneAndTour},
    {"--help", NamesSceneAndTour},
    {"--out", "only the command line chooses where a tour writes"},
};

/// The system would end the word at the NUL, and use another file or name than the one given.
bool HoldsNul(std::string_view word) {
    return word.find('\0') != std::string_view::npos;
}

/// One option as it was given, or the scene when `name` is empty.
struct Given {
    std::string name;
    // Empty for a flag. An option that takes a value never has an empty one, since `ReadOption`
    // refuses blank values.
    std::string value;
    std::string written;  ///< the word as it was given, where it differs from `name`: "-h"

    [[nodiscard]] const std::string& Written() const { return written.empty() ? name : written; }
};

/// Where the words come from, for a refusal: the command line, or the first line of a tour.
struct Source {
    std::string tourName;  ///< empty for the command line

    // Never returns, so the code after a refusal may rely on the check having held.
    [[noreturn]] void Refuse(const std::string& problem) const {
        if (tourName.empty()) throw std::runtime_error(problem);
        throw FileError(tourName, "line 1", problem);
    }

    [[nodiscard]] std::string_view End() const {
        return tourName.empty() ? "the end of the command line" : "the end of the line";
    }
};

// "1280x720" splits at the 'x' into 1280 and 720. Without an 'x', as in "1280", the whole text is
// read as the width and the missing height makes it none. The smaller side is held to the lower
// limit and the larger to the upper, so 64x8192 passes and 63x720 does not.
std::optional<Vector2Int> TryParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const auto width = TryParse<int>(text.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : TryParse<int>(text.substr(cross + 1));
    if (!width || !height || std::min(*width, *height) < MinScreenSide || std::max(*width, *height) > MaxScreenSide) {
        return std::nullopt;
    }
    return Vector2Int{*width, *height};
}

// An option declared here with a value also needs an entry in `ExpectedValues`; without one the
// reader takes it for a flag and refuses its value. The parser keeps references to `options` and
// `wantsList`, so both must live until parsing is done.
void DeclareOptions(CLI::App& parser, Options& options, bool& wantsList) {
    // `value()` relies on the reader having refused a bad size before the parser sees it.
    const auto setSize = [&options](const std::string& text) { options.size = TryParseSize(text).value(); };

    parser.add_option("SCENE", options.scene,
                      "A scene file, a lesson's folder that holds a scene.json, or the name of a shipped scene "
                      "(default: sandbox)");
    parser.add_option("--ar", options.arRoom, "Be a phone with AR: a room's file or name, or a recording's folder")
        ->type_name("ROOM");
    parser.add_flag("--phone", options.phone, "Be a phone without AR");
    parser.add_option("--camera", options.cameraClip, "Offer a video file as one more device camera")
        ->type_name("CLIP");
    parser.add_option_function<std::string>("--size", setSize, "Window size (default: 1280x720)")->type_name("WxH");
    parser.add_option("--tour", options.tour, "Play scripted input, then exit; its first line may add options")
        ->type_name("FILE");
    parser.add_flag("--headless", options.headless,
                    "No window, sound or real camera; without a tour, only checks the scene");
    parser.add_option("--out", options.outFolder, "Where Screenshots/ and a tour's files go (default: here)")
        ->type_name("DIR");
    parser.add_flag("--list", wantsList, "Name the shipped scenes, and the rooms for --ar");
}

std::string OptionNames(const CLI::App& parser) {
    std::vector<std::string> names;
    for (const CLI::Option* option : parser.get_options()) {
        // Leaves out SCENE, which has no long name to list.
        if (!option->get_positional()) names.push_back("--" + option->get_lnames().front());
    }
    return Joined(names, ", ");
}

/// Reads the words as the parser would, and refuses in plain words what it would refuse in its own.
class WordReader {
public:
    WordReader(const CLI::App& parser, Source source) : parser(parser), source(std::move(source)) {}

    // A lone "-" is too short for an option and counts as the scene. `ReadOption` moves `i` past a
    // value that it takes from the next word, so in "--ar classroom design" only "design" reaches
    // `AddScene`. The list is moved out at the end, so a reader serves for one reading.
    std::vector<Given> Read(std::span<const std::string> words) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& word = words[i];
            if (word == "-h") {
                Add({"--help", "", word});
            } else if (word.size() < 2 || word.front() != '-') {
                AddScene(word, i > 0 ? words[i - 1] : "");
            } else {
                ReadOption(words, i);
            }
        }
        return std::move(given);
    }

private:
    void ReadOption(std::span<const std::string> words, std::size_t& i) {
        const std::string& word = words[i];
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        // Only names with two dashes are looked up, so a short one such as "-x" is refused as
        // unknown; "-h" was handled before.
        const CLI::Option* option = name.starts_with("--") ? parser.get_option_no_throw(name) : nullptr;
        if (!option) {
            source.Refuse(fmt::format("{}: unknown option; expected one of {}", Shown(name), OptionNames(parser)));
        }

        const std::optional<std::string_view> expected = ExpectedValueOf(name);
        if (!expected) {
            if (equals != std::string::npos) {
                source.Refuse(fmt::format("{}: takes no value, found \"{}\"", name, Shown(word.substr(equals + 1))));
            }
            return Add({name, ""});
        }

        std::string value;
        if (equals != std::string::npos) {
            // Split at the first '=' only, so a value may itself hold more of them.
            value = word.substr(equals + 1);
        } else if (i + 1 < words.size()) {
            value = words[++i];
        } else {
            source.Refuse(fmt::format("{}: expected {}, found {}", name, *expected, source.End()));
        }
        // Catches a forgotten value: in "--tour --headless" the flag would otherwise become the
        // tour's name. A value that begins with dashes but names no known option is let through.
        if (value == "-h" ||
            (value.starts_with("--") && parser.get_option_no_throw(value.substr(0, value.find('='))))) {
            source.Refuse(fmt::format("{}: expected {}, found the option {}", name, *expected, Shown(value)));
        }
        if (IsBlank(value)) source.Refuse(fmt::format("{}: expected {}, found an empty text", name, *expected));
        if (HoldsNul(value)) {
            source.Refuse(
                fmt::format("{}: expected {}, found \"{}\", which holds a NUL byte", name, *expected, Shown(value)));
        }
        if (name == "--size" && !TryParseSize(value)) {
            source.Refuse(fmt::format("--size: expected {}, found \"{}\"", *expected, Shown(value)));
        }
        Add({name, value});
    }

    void AddScene(const std::string& word, const std::string& before) {
        if (word.empty()) {
            source.Refuse(
                "the scene: expected a scene file, or the name of a shipped scene (see --list), found an "
                "empty text");
        }
        if (HoldsNul(word)) {
            source.Refuse(
                fmt::format("\"{}\": expected a scene file, or the name of a shipped scene, found a name "
                            "that holds a NUL byte",
                            Shown(word)));
        }
        // A second scene is refused here even when it repeats the first, unlike a repeated option
        // in `Add`.
        const auto scene = std::ranges::find(given, "", &Given::name);
        if (scene == given.end()) return Add({"", word});

        // In "design --phone classroom" the last word was probably meant as a value for `--phone`,
        // so the message adds that this option takes none.
        const bool isFlag = before.starts_with("--") && parser.get_option_no_throw(before) && !ExpectedValueOf(before);
        source.Refuse(fmt::format("\"{}\": expected one scene, and \"{}\" is named before it{}", Shown(word),
                                  Shown(scene->value), isFlag ? fmt::format(" ({} takes no value)", before) : ""));
    }

    /// The same option twice is one option, unless the two say different things.
    void Add(Given option) {
        // Values are compared as text, and the first one given is kept.
        const auto earlier = std::ranges::find(given, option.name, &Given::name);
        if (earlier == given.end()) return given.push_back(std::move(option));
        if (earlier->value == option.value) return;
        source.Refuse(fmt::format("{}: expected each option only once, found \"{}\" and \"{}\"", option.name,
                                  Shown(earlier->value), Shown(option.value)));
    }

    // Held by reference, so the parser must outlive the reader.
    const CLI::App& parser;
    Source source;
    std::vector<Given> given;
};

bool Has(const std::vector<Given>& given, std::string_view name) {
    return std::ranges::find(given, name, &Given::name) != given.end();
}

/// The words that the parser takes, each option once.
std::vector<std::string> WordsOf(const std::vector<Given>& given) {
    std::vector<std::string> words;
    for (const Given& option : given) {
        const auto& [name, value, written] = option;
        // The scene is its value alone and a flag its name alone. Others become one word, such as
        // "--size=640x480", so the parser cannot take a value for a separate option.
        words.push_back(name.empty() || value.empty() ? name + value : fmt::format("{}={}", name, value));
    }
    return words;
}

/// Parses what has been read and checked already. None for the help or the list, which have then been printed.
std::optional<Options> Parse(const std::vector<Given>& given) {
    Options options;
    CLI::App parser("Plays an Omvira scene.", "omvira");
    bool wantsList = false;
    DeclareOptions(parser, options, wantsList);

    std::vector<std::string> words = WordsOf(given);
    // CLI11 takes the words of a vector from its back, so they go in reversed.
    std::ranges::reverse(words);
    try {
        parser.parse(words);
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

// This parser is only asked which options exist and never parses, so `unused` and `wantsList` keep
// their defaults.
std::vector<Given> Read(std::span<const std::string> words, const Source& source) {
    Options unused;
    bool wantsList = false;
    CLI::App parser;
    DeclareOptions(parser, unused, wantsList);
    std::vector<Given> given = WordReader(parser, source).Read(words);
    if (Has(given, "--ar") && Has(given, "--phone")) {
        source.Refuse("--phone: expected either --phone, a phone without AR, or --ar, a phone with AR, not both");
    }
    return given;
}

std::vector<Given> ReadCommandLine(std::span<const char* const> arguments) {
    // Leaves out the program's name; the `min` keeps the range valid when there are no arguments
    // at all.
    const std::vector<std::string> words(arguments.begin() + std::min<std::size_t>(1, arguments.size()),
                                         arguments.end());
    return Read(words, Source{});
}

std::vector<Given> ReadTourArguments(std::span<const std::string> words, const std::string& tourName) {
    const Source source{tourName};
    std::vector<Given> given = Read(words, source);
    // Runs after `Read`, so an unknown or malformed option is refused as such before this narrower
    // check. `Written()` lets the message show "-h" where that was the word given.
    for (const Given& option : given) {
        const auto only =
            std::ranges::find(CommandLineOnly, option.name, [](const auto& entry) { return entry.first; });
        if (only != std::end(CommandLineOnly)) {
            source.Refuse(
                fmt::format("\"{}\": expected only options that say how to play this tour, such as --ar "
                            "or --size; {}",
                            Shown(option.name.empty() ? option.value : option.Written()), only->second));
        }
    }
    return given;
}

/// "the room classroom", "a phone without AR", or none.
std::string DeviceOf(const std::vector<Given>& given) {
    const auto room = std::ranges::find(given, "--ar", &Given::name);
    if (room != given.end()) return fmt::format("the room {}", Shown(room->value));
    return Has(given, "--phone") ? "a phone without AR (--phone)" : "";
}

/// The room file that an --ar names for the scene, as the app finds it; the written path where it finds none.
std::string RoomOf(const std::vector<Given>& given, const std::string& scene) {
    const auto room = std::ranges::find(given, "--ar", &Given::name);
    if (room == given.end()) return "";
    try {
        return std::filesystem::weakly_canonical(Locations::RoomFile(room->value, Locations::SceneFile(scene)));
    } catch (const std::exception&) {
        // A room that cannot be resolved is still comparable by its tidied path:
        // "./a/../room.json" becomes "room.json".
        return std::filesystem::path(room->value).lexically_normal();
    }
}

/// The same room may be written two ways: "classroom", "./room.json", or its path from elsewhere.
bool NameSameDevice(const std::vector<Given>& first, const std::vector<Given>& second) {
    // The scene comes from `second` and both rooms are resolved against it, so `second` must be
    // the joined list. With no scene in it, the default of `Options` is used.
    const auto scene = std::ranges::find(second, "", &Given::name);
    const std::string scenePath = scene == second.end() ? Options{}.scene : scene->value;
    return RoomOf(first, scenePath) == RoomOf(second, scenePath) && Has(first, "--phone") == Has(second, "--phone");
}

bool IsDevice(const Given& option) {
    return option.name == "--ar" || option.name == "--phone";
}

}  // namespace

std::optional<Options> ParseCommandLine(std::span<const char* const> arguments) {
    return Parse(ReadCommandLine(arguments));
}

Options JoinTourArguments(std::span<const char* const> arguments, std::span<const std::string> tourArguments,
                          const std::string& tourName) {
    // Only for a command line without the help or the list: `Parse` gives no options for those,
    // and `value()` below would throw.
    std::vector<Given> given = ReadCommandLine(arguments);
    const std::vector<Given> fromTour = ReadTourArguments(tourArguments, tourName);

    const bool namesDevice = std::ranges::any_of(given, IsDevice);
    for (const Given& option : fromTour) {
        // The device options count as one choice. With `--phone` on the command line, a tour's
        // "--ar classroom" is dropped; a test by name alone would add it, and the run would have
        // both. Any other option is added only if the command line lacks it.
        if (IsDevice(option) ? !namesDevice : !Has(given, option.name)) given.push_back(option);
    }

    // When the command line names no device, `given` has just received the tour's own and the two
    // agree, so the warning is left for a real conflict.
    if (std::ranges::any_of(fromTour, IsDevice) && !NameSameDevice(fromTour, given)) {
        const std::string used = DeviceOf(given);
        Log::Warning(fmt::format("The first line of {} asks for {}, and the command line for {}: {} is used.",
                                 ShownPath(tourName), DeviceOf(fromTour), used, used));
    }
    return Parse(given).value();
}

}  // namespace app
