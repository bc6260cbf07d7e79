#include "app/Program.h"

#include <limits>

#include <fmt/core.h>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/LogRecorder.h"
#include "app/files/FileKinds.h"
#include "app/tour/Tour.h"
#include "app/tour/TourPlayer.h"
#include "engine/core/Files.h"
#include "engine/core/Profiler.h"
#include "engine/core/Strings.h"

namespace app {
namespace {

/// What a headless run does when it has no tour, and so nobody to end it.
constexpr std::string_view SceneCheck = "wait 1";

/// The program's own line is shown whole, but a name from the command line in it may hold anything: a control
/// character in it must not steer the terminal.
void Say(std::string_view line) {
    fmt::print(stderr, "omvira: {}\n", Shown(line, std::numeric_limits<int>::max()));
}

void PlayTour(std::span<const char* const> arguments, const Options& options) {
    const Tour tour = options.tour.empty() ? Tour(SceneCheck, options.scene)
                                           : Tour(ReadFile(options.tour, FileKinds::Tour), options.tour);
    const LogRecorder log;
    Application application(JoinTourArguments(arguments, tour.Arguments(), options.tour));
    Profiler::SetRecording(true);
    TourPlayer player(application, log);
    player.RunFrame();
    tour.Play(player);
    if (!options.tour.empty()) Say(player.PassedLine(options.tour));
}

ExitStatus Fail(ExitStatus status, const std::exception& error) {
    Say(error.what());
    return status;
}

}  // namespace

ExitStatus RunProgram(std::span<const char* const> arguments) {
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
