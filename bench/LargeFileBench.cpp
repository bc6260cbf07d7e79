#include <filesystem>
#include <functional>
#include <map>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <zlib.h>

#include "Median.h"
#include "Process.h"
#include "app/Locations.h"
#include "app/Prelude.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/DepthPng.h"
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

/// A folder of the benchmark's own, for what the program writes and the tour that takes a picture.
const TempFolder& Outputs() {
    static const TempFolder folder;
    return folder;
}

const std::string& PictureTour() {
    static const std::string tour = Outputs().Write("picture.tour", "picture frame.png\n");
    return tour;
}

const std::map<std::string, Kind>& Kinds() {
    static const std::map<std::string, Kind> kinds{
        {"scene with a picture",
         {[](const std::string& file) {
              return std::vector<std::string>{OMVIRA_PROGRAM, file,    "--headless",    "--tour",
                                              PictureTour(),  "--out", Outputs().Path()};
          },
          Locations::InScenes("sandbox/scene.json")}},
        {"tour",
         {[](const std::string& file) {
              return std::vector<std::string>{OMVIRA_PROGRAM, "sandbox", "--headless",    "--tour",
                                              file,           "--out",   Outputs().Path()};
          },
          Locations::InScenes("sandbox/desktop.tour")}},
        {"scene in its room",
         {[](const std::string& file) {
              const bool isPlain = file == Locations::InScenes("sandbox/scene.json");
              const std::string room =
                  isPlain ? "classroom" : (std::filesystem::path(file).parent_path() / "room.json").string();
              return std::vector<std::string>{OMVIRA_PROGRAM, file, "--ar", room, "--headless"};
          },
          Locations::InScenes("sandbox/scene.json")}},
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
        {"recording",
         {[](const std::string& file) {
              return std::vector<std::string>{OMVIRA_PROGRAM, "sandbox", "--ar", file, "--headless"};
          },
          std::string(std::getenv("OMVIRA_TEST_DATA") ? std::getenv("OMVIRA_TEST_DATA") : "") +
              "/recordings/office-lounge"}},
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

/// A folder counts with all that it holds.
std::uintmax_t SizeOnDisk(const std::string& path) {
    if (!std::filesystem::is_directory(path)) return std::filesystem::file_size(path);
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return bytes;
}

/// Makes the file in the folder, or finds it, and returns its path.
using Maker = std::function<std::string(const TempFolder&)>;

/// Reads a large file, and tells its time and memory beside those of the plain lesson of its kind.
void ReadLargeFile(benchmark::State& state, const std::string& kind, const Maker& make) {
    if (kind == "recording" && !std::getenv("OMVIRA_TEST_DATA"))
        return state.SkipWithError("OMVIRA_TEST_DATA is not set");
    const TempFolder folder;
    const std::string file = make(folder);
    const ProcessRun& plain = Plain(kind);
    for ([[maybe_unused]] auto iteration : state) {
        const ProcessRun large = Measure(Kinds().at(kind).arguments(file));
        if (large.status < 0 || large.status > 2) state.SkipWithError("the program failed");
        state.counters["fileKB"] =
            static_cast<double>(SizeOnDisk(file.starts_with(folder.Path()) ? folder.Path() : file)) / 1024.0;
        state.counters["ms"] = large.ms;
        state.counters["peakMB"] = large.peakResidentMB;
        state.counters["refused"] = large.status == 2 ? 1 : 0;
        state.counters["timesPlainMs"] = large.ms / plain.ms;
        state.counters["timesPlainMB"] = large.peakResidentMB / plain.peakResidentMB;
    }
}

void RegisterMade(const std::string& name, const std::string& kind, const Maker& make) {
    benchmark::RegisterBenchmark(("LargeFile/" + name).c_str(), ReadLargeFile, kind, make)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

void Register(const std::string& name, const std::string& kind, const std::function<std::string()>& text) {
    RegisterMade(name, kind, [kind, text](const TempFolder& folder) { return folder.Write(kind + ".json", text()); });
}

/// The bytes of a PNG whose pixels are all black and clear, and compress to a thousandth of their size.
std::string BlankPng(int side) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string row(1 + 4 * static_cast<std::size_t>(side), '\0');
    std::string compressed;
    std::vector<unsigned char> out(1 << 20);
    for (int y = 0; y <= side; ++y) {
        const bool isLast = y == side;
        stream.next_in = reinterpret_cast<unsigned char*>(row.data());
        stream.avail_in = isLast ? 0 : static_cast<unsigned>(row.size());
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<unsigned>(out.size());
            deflate(&stream, isLast ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    const std::string header = BigEndian(side, 4) + BigEndian(side, 4) + std::string("\x08\x06\0\0\0", 5);
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) + PngChunk("IDAT", compressed) + PngChunk("IEND", "");
}

/// A scene of four objects, each with a picture of its own of 1 MB, which declares 16384 by 16384 pixels.
std::string FourVastPictures(const TempFolder& folder) {
    const std::string png = BlankPng(16384);
    std::vector<std::string> objects;
    for (const char* name : {"a", "b", "c", "d"}) {
        folder.Write(fmt::format("{}.png", name), png);
        objects.push_back(fmt::format(R"({{ "primitive": "quad", "texture": "{}.png" }})", name));
    }
    return folder.Write("scene.json", R"({ "objects": [)" + Joined(objects, ",") + "] }");
}

std::string ModelOfNodes(const TempFolder& folder, int count) {
    const std::string roots = Repeated(count, [](int i) { return std::to_string(i); });
    folder.Write("nodes.gltf", fmt::format(R"({{ "asset": {{ "version": "2.0" }}, "scenes": [ {{ "nodes": [{}] }} ], )"
                                           R"("nodes": [{}] }})",
                                           roots, Repeated(count, [](int) { return "{}"; })));
    return folder.Write("scene.json", R"({ "objects": [ { "model": "nodes.gltf" } ] })");
}

/// A recording of one pose, whose depth list names the same small image on each of its lines.
std::string RecordingOfLines(const TempFolder& folder, int count) {
    folder.Write("camera.txt", "20 20 15.5 11.5 32 24\n");
    folder.Write("d.png", DepthPng(32, 24));
    folder.Write("groundtruth.txt", "0 0 3 1.5 -0.7071068 0 0 0.7071068\n");
    folder.Write("depth.txt", Repeated(
                                  count, [](int) { return "0 d.png"; }, "\n"));
    return folder.Path();
}

/// A scene of texts of ten letters, as many as a scene holds objects.
std::string ManyTexts(int count) {
    return R"({"objects": [)" +
           Repeated(
               count,
               [](int i) {
                   return fmt::format(
                       R"({{"position": [{}, {}, 4], "components": {{"TextRenderer": {{"text": "text {:05}"}}}}}})",
                       i % 100 - 50, i / 100, i);
               }) +
           "]}";
}

/// A tour of that many lines, in a folder so deep that its path takes some 4 KB. Each step looks for a letter that
/// the log holds from the start, and so takes no frame.
std::string TourFromLongPath(const TempFolder& folder, int lines) {
    std::string path = folder.Path();
    while (path.size() + 256 < 3900) path += "/" + std::string(250, 'd');
    std::filesystem::create_directories(path);
    return folder.Write(std::filesystem::path(path).lexically_relative(folder.Path()).string() + "/long.tour",
                        Repeated(
                            lines, [](int) { return R"(expect-log "a")"; }, "\n"));
}

/// Image targets that the room names all a letter apart from its posters.
std::string TargetsAgainstPosters(const TempFolder& folder, int count) {
    folder.Write("print.png", BlankPng(8));
    folder.Write("room.json",
                 R"({"corners": [[-3, -3], [3, -3], [3, 3], [-3, 3]], "posters": [)" + Repeated(count, [](int i) {
                     return fmt::format(R"({{"name": "poster{:04}", "wall": 0, "at": [3, 1.4]}})", i);
                 }) + "]}");
    return folder.Write("scene.json", R"({"config": {"imageTargets": [)" + Repeated(count, [](int i) {
                                          return fmt::format(R"({{"name": "poster{:04}-", "texture": "print.png", )"
                                                             R"("info": {{"title": "T"}}}})",
                                                             i);
                                      }) + "]}}");
}

/// A picture whose path is a letter off one of the 10 000 long names of its folder.
std::string SlipAmongLongNames(const TempFolder& folder, int count) {
    const std::string name(240, 'n');
    for (int i = 0; i < count; ++i) folder.Write(fmt::format("wide/{}{:05}.png", name, i), "");
    return folder.Write("scene.json", fmt::format(R"({{"objects": [{{"texture": "wide/{}07777.pgn"}}]}})", name));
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
    RegisterMade("fourVastPictures", "scene", FourVastPictures);
    RegisterMade("modelOfNodes/200000", "scene",
                 [](const TempFolder& folder) { return ModelOfNodes(folder, 200'000); });
    RegisterMade("slipAmongLongNames/10000", "scene",
                 [](const TempFolder& folder) { return SlipAmongLongNames(folder, 10'000); });
    RegisterPlain("scene with a picture");
    Register("texts/19000", "scene with a picture", [] { return ManyTexts(19'000); });
    Register("lineBreaks/4000000", "scene with a picture", [] {
        return R"({"objects": [{"position": [0, 0, 4], "components": {"TextRenderer": {"text": ")" +
               Repeated(
                   4'000'000, [](int) { return "\\n"; }, "") +
               R"("}}}]})";
    });
    RegisterPlain("tour");
    RegisterMade("tourFromLongPath/250000", "tour",
                 [](const TempFolder& folder) { return TourFromLongPath(folder, 250'000); });
    RegisterPlain("scene in its room");
    RegisterMade("targetsAgainstPosters/5000", "scene in its room",
                 [](const TempFolder& folder) { return TargetsAgainstPosters(folder, 5'000); });
    RegisterPlain("room");
    Register("roomDistinctKeys/100000", "room", [] {
        return R"({ "corners": [[0, 0], [4, 0], [4, 4], [0, 4]], )" +
               Repeated(100'000, [](int i) { return fmt::format(R"("k{}": 0)", i); }) + "}";
    });
    RegisterPlain("recording");
    for (const int count : {100'000, 8'000'000}) {
        RegisterMade(fmt::format("depthListOfLines/{}", count), "recording",
                     [count](const TempFolder& folder) { return RecordingOfLines(folder, count); });
    }
    return true;
}();

}  // namespace
}  // namespace app
