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
#include "platform/pictures/Pictures.h"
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

/// Deflates what `piece` gives, `count` times over, as one stream.
std::string Compressed(const std::string& piece, std::int64_t count) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string compressed;
    std::vector<unsigned char> out(1 << 20);
    for (std::int64_t i = 0; i <= count; ++i) {
        const bool isLast = i == count;
        stream.next_in = reinterpret_cast<unsigned char*>(const_cast<char*>(piece.data()));
        stream.avail_in = isLast ? 0 : static_cast<unsigned>(piece.size());
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<unsigned>(out.size());
            deflate(&stream, isLast ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return compressed;
}

/// The bytes of a PNG whose pixels are all zero, black and clear or as near as can be, and compress to a thousandth of
/// their size: RGBA of 8 bits, or grey of 16. Its data holds `rows` rows, which may be more than its side.
std::string BlankPng(int side, bool isDepth = false, std::int64_t rows = -1) {
    const int bytesPerPixel = isDepth ? 2 : 4;
    const std::string row(1 + bytesPerPixel * static_cast<std::size_t>(side), '\0');
    const std::string header =
        BigEndian(side, 4) + BigEndian(side, 4) + std::string(isDepth ? "\x10\x00\0\0\0" : "\x08\x06\0\0\0", 5);
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) + PngChunk("IDAT", Compressed(row, rows < 0 ? side : rows)) +
           PngChunk("IEND", "");
}

/// A scene of one object with that picture.
std::string SceneWithPicture(const TempFolder& folder, const std::string& name, const std::string& bytes) {
    folder.Write(name, bytes);
    return folder.Write("scene.json",
                        fmt::format(R"({{ "objects": [ {{ "primitive": "quad", "texture": "{}" }} ] }})", name));
}

/// Bits into bytes, with a 0 after each 0xFF, as a JPEG's scans hold them.
class ScanBits {
public:
    void Put(unsigned value, int count) {
        while (count-- > 0) {
            byte = (byte << 1U) | ((value >> count) & 1U);
            if (++bits == 8) Flush();
        }
    }
    std::string Take() {
        while (bits != 0) Put(1, 1);
        return std::move(bytes);
    }

private:
    void Flush() {
        bytes += static_cast<char>(byte);
        if (byte == 0xFF) bytes += '\0';
        byte = 0;
        bits = 0;
    }
    unsigned byte = 0;
    int bits = 0;
    std::string bytes;
};

/// A grey progressive JPEG of 4096 by 4096 pixels, all of one shade, whose AC coefficients are given again in each of
/// its scans after the first: each a few runs of blocks that end at once.
std::string ProgressiveJpeg(int scans) {
    constexpr int Side = 4096;
    constexpr int Blocks = (Side / 8) * (Side / 8);
    const auto segment = [](char marker, const std::string& data) {
        return std::string("\xFF") + marker + BigEndian(data.size() + 2, 2) + data;
    };
    std::string jpeg = "\xFF\xD8";
    jpeg += segment('\xDB', '\0' + std::string(64, '\1'));
    jpeg += segment('\xC2', '\x08' + BigEndian(Side, 2) + BigEndian(Side, 2) + "\x01\x01\x11" + '\0');
    // One code of one bit in each table: no difference in DC, and in AC a run of 2^14 blocks and more.
    const std::string oneCode = '\1' + std::string(15, '\0');
    jpeg += segment('\xC4', '\x00' + oneCode + '\0');
    jpeg += segment('\xC4', '\x10' + oneCode + '\xE0');
    ScanBits dc;
    for (int block = 0; block < Blocks; ++block) dc.Put(0, 1);
    jpeg += segment('\xDA', std::string("\x01\x01\0\0\0\0", 6)) + dc.Take();
    constexpr int LongestRun = (1 << 15) - 1;
    for (int scan = 1; scan < scans; ++scan) {
        ScanBits ac;
        for (int block = 0; block < Blocks; block += LongestRun) ac.Put((1U << 14U) - 1, 15);
        jpeg += segment('\xDA', std::string("\x01\x01\0\x01\x3F\0", 6)) + ac.Take();
    }
    return jpeg + "\xFF\xD9";
}

std::string LittleEndian(std::size_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
    return text;
}

std::string RiffChunk(const std::string& kind, const std::string& data) {
    return kind + LittleEndian(data.size(), 4) + data + (data.size() % 2 == 0 ? "" : std::string(1, '\0'));
}

/// An AVI file of motion JPEG, `seconds` pictures of `side` by `side` black pixels at one a second.
std::string JpegVideo(int side, int seconds) {
    const std::string frame = platform::EncodeJpeg(Image(side, side, {0, 0, 0, 255}));
    const std::string sides = LittleEndian(side, 4) + LittleEndian(side, 4);
    const std::string mainHeader = LittleEndian(1'000'000, 4) + std::string(12, '\0') + LittleEndian(seconds, 4) +
                                   std::string(4, '\0') + LittleEndian(1, 4) + std::string(4, '\0') + sides +
                                   std::string(16, '\0');
    const std::string streamHeader = "vidsMJPG" + std::string(12, '\0') + LittleEndian(1, 4) + LittleEndian(1, 4) +
                                     std::string(4, '\0') + LittleEndian(seconds, 4) + std::string(4, '\0') +
                                     std::string(4, '\xFF') + std::string(4, '\0') + std::string(4, '\0') +
                                     LittleEndian(side, 2) + LittleEndian(side, 2);
    const std::string format = LittleEndian(40, 4) + sides + LittleEndian(1, 2) + LittleEndian(24, 2) + "MJPG" +
                               LittleEndian(std::size_t{3} * side * side, 4) + std::string(16, '\0');
    const std::string streamList = "strl" + RiffChunk("strh", streamHeader) + RiffChunk("strf", format);
    const std::string headers = "hdrl" + RiffChunk("avih", mainHeader) + RiffChunk("LIST", streamList);
    std::string pictures = "movi";
    for (int i = 0; i < seconds; ++i) pictures += RiffChunk("00dc", frame);
    return RiffChunk("RIFF", "AVI " + RiffChunk("LIST", headers) + RiffChunk("LIST", pictures));
}

/// A recording of one pose whose lists name files of its own: depth images of the camera's size, and perhaps colour.
std::string RecordingOf(const TempFolder& folder, int width, int height, const std::string& depthList,
                        const std::string& colorList = "") {
    folder.Write("camera.txt", fmt::format("20 20 {}.5 {}.5 {} {}\n", width / 2 - 1, height / 2 - 1, width, height));
    folder.Write("groundtruth.txt", "0 0 3 1.5 -0.7071068 0 0 0.7071068\n");
    folder.Write("depth.txt", depthList);
    if (!colorList.empty()) folder.Write("rgb.txt", colorList);
    return folder.Path();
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
    folder.Write("d.png", DepthPng(32, 24));
    return RecordingOf(folder, 32, 24,
                       Repeated(
                           count, [](int) { return "0 d.png"; }, "\n"));
}

/// One depth image of the largest side, which each line of the list names in a way of its own.
std::string RecordingOfSpellings(const TempFolder& folder, int count) {
    folder.Write("d.png", BlankPng(8192, true));
    folder.Write("x/keep", "");
    return RecordingOf(folder, 8192, 8192,
                       Repeated(
                           count,
                           [](int i) {
                               std::string path = "d.png";
                               for (int k = 0; k < i % 30; ++k) path.insert(0, "./");
                               for (int k = 0; k < i / 30; ++k) path.insert(0, "x/../");
                               return "0 " + path;
                           },
                           "\n"));
}

/// A colour image of 51 bytes, which declares 8192 by 8192 pixels of floating point.
std::string RecordingWithHdr(const TempFolder& folder) {
    folder.Write("d.png", DepthPng(32, 24));
    folder.Write("c.hdr", "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 8192 +X 8192\n\x80\x80\x80\x81");
    // A line for each of 100 moments, as a recording has.
    return RecordingOf(folder, 32, 24, "0 d.png\n",
                       Repeated(
                           100, [](int i) { return fmt::format("{} c.hdr", i); }, "\n"));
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
    RegisterMade("pngPastItsRows/1GB", "scene", [](const TempFolder& folder) {
        return SceneWithPicture(folder, "past.png", BlankPng(64, false, std::int64_t{1} << 30 >> 8));
    });
    RegisterMade("posterVideo/8192", "scene", [](const TempFolder& folder) {
        folder.Write("film.avi", JpegVideo(8192, 2));
        folder.Write("print.png", BlankPng(64));
        return folder.Write("scene.json",
                            R"({ "config": { "imageTargets": [ { "name": "Print", "texture": "print.png", )"
                            R"("widthMeters": 0.42, "media": { "video": "film.avi" } } ] } })");
    });
    for (const int scans : {10, 10'000}) {
        RegisterMade(fmt::format("progressiveJpegOfScans/{}", scans), "scene", [scans](const TempFolder& folder) {
            return SceneWithPicture(folder, "scans.jpg", ProgressiveJpeg(scans));
        });
    }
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
    RegisterMade("depthImageInSpellings/1000", "recording",
                 [](const TempFolder& folder) { return RecordingOfSpellings(folder, 1000); });
    RegisterMade("colorListOfHdr", "recording", RecordingWithHdr);
    return true;
}();

}  // namespace
}  // namespace app
