#include "app/Program.h"

#include <filesystem>
#include <limits>

#include <fmt/core.h>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Locations.h"
#include "app/LogRecorder.h"
#include "app/files/FileKinds.h"
#include "app/tour/Tour.h"
#include "app/tour/TourPlayer.h"
#include "engine/core/FileError.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Profiler.h"
#include "engine/core/Strings.h"

namespace app {
namespace {

/// What a headless run does when it has no tour, and so nobody to end it.
constexpr std::string_view SceneCheck = "wait 1";

/// The program's own line is shown whole, but a name from the command line in it may hold anything: a control
/// character in it must not steer the terminal, nor a long one flood it.
void Say(std::string_view line) {
    constexpr std::string_view Prefix = "omvira: ";
    const std::string shown = Shown(line, std::numeric_limits<int>::max());
    fmt::print(stderr, "{}{}\n", Prefix, CutToBytes(shown, Log::MaxLineBytes - Prefix.size() - 1));
}

/// A tour is named from where the program starts, not from the lesson's folder as a room may be. Where a tour that is
/// not found there lies in the lesson's folder, this is its path.
std::optional<std::filesystem::path> TourBesideLesson(const Options& options) {
    const std::filesystem::path named = options.tour;
    std::error_code error;
    if (!named.is_relative() || std::filesystem::exists(named, error)) return std::nullopt;
    try {
        const auto beside = std::filesystem::path(Locations::SceneFile(options.scene)).parent_path() / named;
        if (std::filesystem::is_regular_file(beside, error)) return beside.lexically_normal();
    } catch (const engine::FileError&) {
        // A scene that is not found is told when it is loaded.
    }
    return std::nullopt;
}

std::string ReadTour(const Options& options) {
    if (const auto beside = TourBesideLesson(options)) {
        throw engine::FileError(options.tour, "",
                                fmt::format("expected a file that can be read, found none here; the lesson's folder "
                                            "has one: write --tour {}",
                                            ShownPath(beside->string())));
    }
    return ReadFile(options.tour, FileKinds::Tour);
}

/// A window runs a lesson with the mistakes that its file has been told of, as a teacher may try it out half made;
/// a check or a tour says that it is not yet right.
void RefuseMistakes(const Application& application) {
    const int count = application.LessonMistakes();
    if (count == 0) return;
    throw engine::FileError(Locations::SceneFile(application.Options().scene), "",
                            fmt::format("{}, told above, to be mended before a check or a tour passes; a window runs "
                                        "the lesson as it is",
                                        count == 1 ? "a mistake" : fmt::format("{} mistakes", count)));
}

void PlayTour(std::span<const char* const> arguments, const Options& options) {
    const Tour tour = options.tour.empty() ? Tour(SceneCheck, options.scene) : Tour(ReadTour(options), options.tour);
    const LogRecorder log;
    Application application(JoinTourArguments(arguments, tour.Arguments(), options.tour));
    RefuseMistakes(application);
    Profiler::SetRecording(true);
    TourPlayer player(application, log);
    player.RunFrame();
    tour.Play(player);
    if (!options.tour.empty()) Say(player.PassedLine(options.tour));
}

ExitStatus Fail(ExitStatus status, const std::exception& error) {
    Say(Log::Explained(error));
    return status;
}

}  // namespace

ExitStatus RunProgram(std::span<const char* const> arguments) {
    ForgetFilesRead();
    try {
        const std::optional<Options> options = ParseCommandLine(arguments);
        if (!options) return Success;
        if (options->headless || !options->tour.empty()) {
            PlayTour(arguments, *options);
        } else {
            Application(*options).RunUntilClosed();
        }
        return Success;
    } catch (const TourFailure& failure) {
        return Fail(TourFailed, failure);
    } catch (const std::exception& error) {
        return Fail(InputRefused, error);
    }
}

}  // namespace app
