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

/// `key` is the list's key as the file writes it.
std::string ModelOfNodes(const TempFolder& folder, int count, std::string_view key = "nodes") {
    const std::string roots = Repeated(count, [](int i) { return std::to_string(i); });
    folder.Write("nodes.gltf", fmt::format(R"({{ "asset": {{ "version": "2.0" }}, "scenes": [ {{ "nodes": [{}] }} ], )"
                                           R"("{}": [{}] }})",
                                           roots, key, Repeated(count, [](int) { return "{}"; })));
    return folder.Write("scene.json", R"({ "objects": [ { "model": "nodes.gltf" } ] })");
}

/// A glTF model of the scene's one object, whose first node is its root. `fields` follow its asset and scene.
std::string SceneOfModel(const TempFolder& folder, std::string_view fields) {
    folder.Write("model.gltf",
                 fmt::format(R"({{ "asset": {{ "version": "2.0" }}, "scenes": [ {{ "nodes": [0] }} ], {} }})", fields));
    return folder.Write("scene.json", R"({ "objects": [ { "model": "model.gltf" } ] })");
}

/// An accessor without a buffer view, whose elements are zeros.
std::string Zeroed(int count, std::string_view type) {
    return fmt::format(R"({{ "componentType": 5126, "count": {}, "type": "{}" }})", count, type);
}

/// A valid model of one triangle for each material, whose textures all name the one image.
std::string SharedImage(const TempFolder& folder, int side, int textures) {
    folder.Write("atlas.png", BlankPng(side));
    const std::string primitives = Repeated(
        textures, [](int i) { return fmt::format(R"({{ "attributes": {{ "POSITION": 0 }}, "material": {} }})", i); });
    const std::string materials = Repeated(textures, [](int i) {
        return fmt::format(R"({{ "pbrMetallicRoughness": {{ "baseColorTexture": {{ "index": {} }} }} }})", i);
    });
    return SceneOfModel(
        folder,
        fmt::format(R"("nodes": [ {{ "mesh": 0 }} ], "meshes": [ {{ "primitives": [{}] }} ], "accessors": [{}], )"
                    R"("images": [ {{ "uri": "atlas.png" }} ], "textures": [{}], "materials": [{}])",
                    primitives, Zeroed(3, "VEC3"), Repeated(textures, [](int) { return R"({ "source": 0 })"; }),
                    materials));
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
    RegisterMade("modelOfNodes/200000/escapedKey", "scene",
                 [](const TempFolder& folder) { return ModelOfNodes(folder, 200'000, R"(n\u006fdes)"); });
    RegisterMade("modelSharingAnImage/5x16MP", "scene",
                 [](const TempFolder& folder) { return SharedImage(folder, 4096, 5); });
    RegisterMade("modelSharingAnImage/100x1MP", "scene",
                 [](const TempFolder& folder) { return SharedImage(folder, 1024, 100); });
    constexpr int Most = (1 << 24) - 1;  // elements of an accessor
    RegisterMade("modelDeclaring/vertices", "scene", [](const TempFolder& folder) {
        return SceneOfModel(folder, R"("nodes": [ { "mesh": 0 } ], "meshes": [ { "primitives": [)" +
                                        Repeated(8, [](int) { return R"({ "attributes": { "POSITION": 0 } })"; }) +
                                        R"(] } ], "accessors": [)" + Zeroed(Most, "VEC3") + "]");
    });
    RegisterMade("modelDeclaring/sharedSkin", "scene", [](const TempFolder& folder) {
        return SceneOfModel(folder, R"("nodes": [)" + Repeated(100, [](int) { return R"({ "skin": 0 })"; }) +
                                        R"(], "skins": [ { "joints": [0], "inverseBindMatrices": 0 } ], )"
                                        R"("accessors": [)" +
                                        Zeroed(Most, "MAT4") + "]");
    });
    RegisterMade("modelDeclaring/keyframes", "scene", [](const TempFolder& folder) {
        const auto channel = [](int) { return R"({ "sampler": 0, "target": { "node": 0, "path": "translation" } })"; };
        return SceneOfModel(folder, R"("nodes": [ {} ], "animations": [ { "channels": [)" + Repeated(40, channel) +
                                        R"(], "samplers": [ { "input": 0, "output": 1 } ] } ], "accessors": [)" +
                                        Zeroed(Most, "SCALAR") + "," + Zeroed(Most, "VEC3") + "]");
    });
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
