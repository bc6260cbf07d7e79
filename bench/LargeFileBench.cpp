#include <functional>
#include <map>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Median.h"
#include "Process.h"
#include "app/Locations.h"
#include "app/Prelude.h"
#include "engine/core/Files.h"
#include "support/TempFolder.h"

namespace app {
namespace {

/// Each large file is read this many times, and so is the plain lesson beside it.
constexpr int Runs = 3;

/// How the program is given a file of that kind, and the plain lesson of the same kind.
struct Kind {
    std::function<std::vector<std::string>(const std::string&)> arguments;
    std::string plain;
};

std::string Repeated(int count, const std::function<std::string(int)>& piece, std::string_view separator = ",") {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += separator;
        text += piece(i);
    }
    return text;
}

std::string Zeros(int count) {
    return Repeated(count, [](int) { return "0"; });
}

const std::map<std::string, Kind>& Kinds() {
    static const std::map<std::string, Kind> kinds{
        {"scene",
         {[](const std::string& file) {
              return std::vector<std::string>{OMVIRA_PROGRAM, file, "--headless"};
          },
          Locations::InScenes("sandbox/scene.json")}},
        {"room",
         {[](const std::string& file) {
              return std::vector<std::string>{OMVIRA_PROGRAM, "sandbox", "--ar", file, "--headless"};
          },
          Locations::InScenes("rooms/classroom.json")}},
    };
    return kinds;
}

/// The median of the runs, in the time and memory that the program took, and its exit status.
ProcessRun Measure(const std::vector<std::string>& arguments) {
    std::vector<double> ms;
    std::vector<double> peakMB;
    int status = 0;
    for (int i = 0; i < Runs; ++i) {
        constexpr bool Shown = false;
        const ProcessRun run = RunAndWatch(arguments, Shown);
        ms.push_back(run.ms);
        peakMB.push_back(run.peakResidentMB);
        status = run.status;
    }
    return {status, Median(ms), Median(peakMB)};
}

const ProcessRun& Plain(const std::string& kind) {
    static std::map<std::string, ProcessRun> measured;
    if (!measured.contains(kind)) measured[kind] = Measure(Kinds().at(kind).arguments(Kinds().at(kind).plain));
    return measured[kind];
}

/// Makes the file in the folder, or finds it, and returns its path.
using Maker = std::function<std::string(const TempFolder&)>;

/// Reads a large file, and tells its time and memory beside those of the plain lesson of its kind.
void ReadLargeFile(benchmark::State& state, const std::string& kind, const Maker& make) {
    const TempFolder folder;
    const std::string file = make(folder);
    const ProcessRun& plain = Plain(kind);
    for ([[maybe_unused]] auto iteration : state) {
        const ProcessRun large = Measure(Kinds().at(kind).arguments(file));
        if (large.status < 0 || large.status > 2) state.SkipWithError("the program failed");
        state.counters["fileKB"] = static_cast<double>(ReadFile(file).size()) / 1024.0;
        state.counters["ms"] = large.ms;
        state.counters["peakMB"] = large.peakResidentMB;
        state.counters["refused"] = large.status == 2 ? 1 : 0;
        state.counters["timesPlainMs"] = large.ms / plain.ms;
        state.counters["timesPlainMB"] = large.peakResidentMB / plain.peakResidentMB;
    }
}

void Register(const std::string& name, const std::string& kind, const std::function<std::string()>& text) {
    const Maker make = [kind, text](const TempFolder& folder) { return folder.Write(kind + ".json", text()); };
    benchmark::RegisterBenchmark(("LargeFile/" + name).c_str(), ReadLargeFile, kind, make)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

/// Where it stands, since it names other files beside it.
void RegisterPlain(const std::string& kind) {
    const Maker make = [kind](const TempFolder&) { return Kinds().at(kind).plain; };
    benchmark::RegisterBenchmark(("LargeFile/plain/" + kind).c_str(), ReadLargeFile, kind, make)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

const bool AreRegistered = [] {
    const auto longKey = [](int letters) {
        return [letters] { return fmt::format(R"({{"{}": [{}]}})", std::string(letters, 'k'), Zeros(100'000)); };
    };
    RegisterPlain("scene");
    Register("longKeyOverZeros/40000", "scene", longKey(40'000));
    Register("longKeyOverZeros/200000", "scene", longKey(200'000));
    Register("longTemplateNameManyChildren", "scene", [] {
        const std::string name(10'000, 'T');
        return fmt::format(R"({{"templates": {{"{}": {{"children": [{}]}}}}, "objects": [{{"template": "{}"}}]}})",
                           name, Repeated(19'000, [](int) { return "{}"; }), name);
    });
    Register("zeros/15MB", "scene", [] { return fmt::format(R"({{"zeros": [{}]}})", Zeros(7'500'000)); });
    Register("zeros/50MB", "scene", [] { return fmt::format(R"({{"zeros": [{}]}})", Zeros(25'000'000)); });
    for (const int count : {100'000, 200'000}) {
        Register(fmt::format("distinctKeys/{}", count), "scene",
                 [count] { return "{" + Repeated(count, [](int i) { return fmt::format(R"("k{}": 0)", i); }) + "}"; });
    }
    Register("distinctTemplates/100000", "scene", [] {
        return R"({"templates": {)" + Repeated(100'000, [](int i) { return fmt::format(R"("T{}": {{}})", i); }) + "}}";
    });
    Register("distinctComponents/100000", "scene", [] {
        return R"({"objects": [{"components": {)" +
               Repeated(100'000, [](int i) { return fmt::format(R"("C{}": {{}})", i); }) + "}}]}";
    });
    RegisterPlain("room");
    Register("roomDistinctKeys/100000", "room", [] {
        return R"({ "corners": [[0, 0], [4, 0], [4, 4], [0, 4]], )" +
               Repeated(100'000, [](int i) { return fmt::format(R"("k{}": 0)", i); }) + "}";
    });
    return true;
}();

}  // namespace
}  // namespace app
