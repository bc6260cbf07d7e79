#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Median.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Locations.h"
#include "app/LogRecorder.h"
#include "app/tour/Tour.h"
#include "app/tour/TourPlayer.h"
#include "engine/core/Files.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
using Arguments = std::vector<std::string>;

constexpr int FramesPerDrawnFrame = 20;
constexpr std::chrono::milliseconds WatchInterval{2};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<const char*> Pointers(const Arguments& arguments) {
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    return pointers;
}

/// The program and its scene, with the device and whatever else the tour's first line asks for.
Arguments ArgumentsFor(const std::string& scene, const std::string& tourPath, bool isAR) {
    Arguments arguments{OMVIRA_PROGRAM, scene};
    if (isAR) arguments.insert(arguments.end(), {"--ar", "classroom"});

    constexpr std::string_view Prefix = "# args: ";
    if (const std::string tour = ReadFile(tourPath); tour.starts_with(Prefix)) {
        std::istringstream words(tour.substr(Prefix.size(), tour.find('\n') - Prefix.size()));
        for (std::string word; words >> word;) arguments.push_back(word);
    }
    return arguments;
}

/// Times every frame of the tour without drawing, and draws some of them, up to the pixels read back.
void TimeFrames(const Options& options, benchmark::UserCounters& counters) {
    const LogRecorder log;
    Application application(options);
    std::vector<double> own;
    std::vector<double> drawn;

    auto frameStart = Clock::now();
    const Subscription timing = application.Scene().Drawing.Subscribe([&] {
        own.push_back(MsSince(frameStart));
        if (own.size() % FramesPerDrawnFrame == 0) {
            CaptureScreen();
            drawn.push_back(MsSince(frameStart));
        }
        frameStart = Clock::now();
    });
    TourPlayer player(application, log);
    player.RunFrame();
    Tour(ReadFile(options.tour), options.tour).Play(player);

    counters["ownMs"] = Median(own);
    counters["drawnMs"] = Median(drawn);
}

/// 0 once the process has ended.
double PeakResidentMB(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    double kilobytes = 0.0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / 1024.0;
}

/// Runs the program to its end, and returns the most memory that it held. That is watched from outside, because the
/// kernel's own account of a child begins with its parent's.
double RunProcess(const Arguments& arguments) {
    std::vector<const char*> words = Pointers(arguments);
    words.push_back(nullptr);
    pid_t child = 0;
    int status = posix_spawn(&child, words[0], nullptr, nullptr, const_cast<char**>(words.data()), environ);

    double peak = 0.0;
    while (status == 0 && waitpid(child, &status, WNOHANG) == 0) {
        std::this_thread::sleep_for(WatchInterval);
        peak = std::max(peak, PeakResidentMB(child));
    }
    if (status != 0) throw std::runtime_error("the program failed on " + arguments[1]);
    return peak;
}

Arguments With(Arguments arguments, const Arguments& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

void PlayScene(benchmark::State& state, const std::string& scene, const std::string& device) {
    const TempFolder folder;
    const std::string tour = Locations::InScenes(scene + "/" + device + ".tour");
    const Arguments program = With(ArgumentsFor(scene, tour, device == "ar"), {"--headless", "--out", folder.Path()});
    const Arguments wholeTour = With(program, {"--tour", tour});

    for ([[maybe_unused]] auto iteration : state) {
        const auto start = Clock::now();
        RunProcess(With(program, {"--tour", folder.Write("first.tour", "picture first.png")}));
        state.counters["firstFrameMs"] = MsSince(start);
        state.counters["residentMB"] = RunProcess(wholeTour);
        TimeFrames(ParseCommandLine(Pointers(wholeTour)).value(), state.counters);
    }
}

const bool AreRegistered = [] {
    for (const std::string& scene : Locations::ShippedScenes()) {
        for (const std::string device : {"desktop", "ar"}) {
            benchmark::RegisterBenchmark(("Scene/" + scene + "/" + device).c_str(), PlayScene, scene, device)
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace app
