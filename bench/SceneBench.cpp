#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Median.h"
#include "Process.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Locations.h"
#include "app/LogRecorder.h"
#include "app/Machine.h"
#include "app/tour/Tour.h"
#include "app/tour/TourPlayer.h"
#include "engine/core/Files.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
using Arguments = std::vector<std::string>;

/// The last frames of every stretch are drawn one after the other, as a window draws them. The first of them also
/// compiles and uploads all that the stretch brought, so only those after it are timed: each of them uploads just what
/// is new in its own frame, as the camera's depth or a video's picture.
constexpr int FramesPerStretch = 30;
constexpr int DrawnInARow = 4;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<const char*> Pointers(const Arguments& arguments) {
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    return pointers;
}

/// The program and its scene, with whatever the tour's first line asks for, and the classroom for an AR tour that
/// names no room, as its test has.
Arguments ArgumentsFor(const std::string& scene, const std::string& tourPath) {
    Arguments arguments{OMVIRA_PROGRAM, scene};
    const std::vector<std::string> own = Tour(ReadFile(tourPath), tourPath).Arguments();
    arguments.insert(arguments.end(), own.begin(), own.end());

    const bool isAR = std::filesystem::path(tourPath).filename().string().starts_with("ar");
    if (isAR && std::ranges::find(own, "--ar") == own.end()) arguments.insert(arguments.end(), {"--ar", "classroom"});
    return arguments;
}

/// On the wall, and on all processors together.
struct DrawTime {
    double ms = 0.0;
    double cpuMs = 0.0;
};

DrawTime TimeDrawing(platform::GlGraphics& graphics, const DrawList& list) {
    const auto start = Clock::now();
    const std::clock_t cpuStart = std::clock();
    graphics.Draw(list);
    graphics.Present();
    graphics.WaitUntilDrawn();
    return {MsSince(start), 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC};
}

/// Times every frame of the tour from its start up to its finished draw list, and draws some of them after it.
void TimeFrames(const Options& options, benchmark::UserCounters& counters) {
    const LogRecorder log;
    Application application(options);
    std::vector<double> own;
    std::vector<double> drawn;
    std::vector<double> drawnCpu;

    auto frameStart = Clock::now();
    const Subscription timing = application.Scene().Drawing.Subscribe([&] {
        const DrawList list = DrawList::Collect();
        own.push_back(MsSince(frameStart));
        const auto framesToGo = (FramesPerStretch - own.size() % FramesPerStretch) % FramesPerStretch;
        if (framesToGo < DrawnInARow) {
            const DrawTime drawing = TimeDrawing(application.Machine().graphics, list);
            if (framesToGo < DrawnInARow - 1) {
                drawn.push_back(own.back() + drawing.ms);
                drawnCpu.push_back(drawing.cpuMs);
            }
        }
        frameStart = Clock::now();
    });
    TourPlayer player(application, log);
    player.RunFrame();

    // A line at a time, so that a step which runs no frame, as a picture or a report, does not count as the next
    // frame's work. The blank lines before each keep its number in a message.
    std::istringstream lines(ReadFile(options.tour));
    std::string before;
    for (std::string line; std::getline(lines, line); before += '\n') {
        const std::size_t framesBefore = own.size();
        Tour(before + line, options.tour).Play(player);
        if (own.size() == framesBefore) frameStart = Clock::now();
    }

    counters["ownMs"] = Median(own);
    counters["drawnMs"] = Median(drawn);
    counters["drawnCpuMs"] = Median(drawnCpu);
    counters["slowestDrawnMs"] = std::ranges::max(drawn);
}

/// Runs the program to its end, and returns the most memory that it held.
double RunProcess(const Arguments& arguments) {
    const ProcessRun run = RunAndWatch(arguments);
    if (run.status != 0) throw std::runtime_error("the program failed on " + arguments[1]);
    return run.peakResidentMB;
}

Arguments With(Arguments arguments, const Arguments& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

struct Start {
    double firstFrameMs = 0.0;
    double residentMB = 0.0;
};

/// Times the program in a window from its start until a tour's first step, which follows the first frame.
Start StartInWindow(const Arguments& program, const TempFolder& folder) {
    const std::string tour = folder.Write("first.tour", "report first.json");
    const auto start = std::filesystem::file_time_type::clock::now();
    const double residentMB = RunProcess(With(program, {"--tour", tour}));
    const auto reported = std::filesystem::last_write_time(std::filesystem::path(folder.Path()) / "first.json");
    return {std::chrono::duration<double, std::milli>(reported - start).count(), residentMB};
}

/// The whole tour runs headless, as fast as it can: in a window it would take as long as it says. That draws only for
/// its pictures, and has no window or sound, so the start in a window is watched too.
void PlayScene(benchmark::State& state, const std::string& scene, const std::string& tour) {
    const TempFolder folder;
    const Arguments program = With(ArgumentsFor(scene, tour), {"--out", folder.Path()});
    const Arguments wholeTour = With(program, {"--headless", "--tour", tour});

    for ([[maybe_unused]] auto iteration : state) {
        const Start start = StartInWindow(program, folder);
        state.counters["firstFrameMs"] = start.firstFrameMs;
        state.counters["residentMB"] = std::max(start.residentMB, RunProcess(wholeTour));
        TimeFrames(ParseCommandLine(Pointers(wholeTour)).value(), state.counters);
    }
}

void Register(const std::string& scene, const std::string& tour) {
    const std::string path = Locations::InScenes(scene + "/" + tour + ".tour");
    benchmark::RegisterBenchmark(("Scene/" + scene + "/" + tour).c_str(), PlayScene, scene, path)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

const bool AreRegistered = [] {
    for (const std::string& scene : Locations::ShippedScenes()) {
        Register(scene, "desktop");
        Register(scene, "ar");
    }
    Register("sandbox", "desktop-posters");
    Register("sandbox", "ar-posters");
    Register("sandbox", "ar-scan");
    Register("design", "ar-filters");
    return true;
}();

}  // namespace
}  // namespace app
