#include "platform/models/GltfFile.h"

#include <cstring>
#include <filesystem>
#include <limits>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/FileError.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace platform {
namespace {

constexpr std::size_t MaxElements = 1 << 24;  ///< of one accessor
constexpr int MaxNesting = 64;                ///< levels of lists and records in a model's JSON
constexpr std::size_t MaxNodes = 20000;       ///< as many objects as a scene may hold
/// The largest model that a lesson ships is 160 KB, and one of the largest side a phone shows well some 50 MB.
constexpr FileKind ModelFile{"a model", Megabytes(256)};
constexpr FileKind FileOfModel{"a buffer or picture of a model", Megabytes(256)};

/// A model may only name files in its own folder, or under it.
bool ReadBesideModel(std::vector<unsigned char>* out, std::string*, const std::string& uri, void* gltfFile) {
    const auto& file = *static_cast<const GltfFile*>(gltfFile);
    const std::filesystem::path relative = std::filesystem::path(uri).lexically_normal();
    if (uri.find(':') != std::string::npos || relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        file.Refuse("uri \"" + Shown(uri) + "\"", "a file in the model's own folder");
    }
    // The system would end the name at the NUL, and read another file than the one named.
    if (uri.find('\0') != std::string::npos) {
        file.Refuse("uri \"" + Shown(uri) + "\"", "a file name without a NUL byte");
    }
    const std::string bytes =
        ReadFile((std::filesystem::path(file.Path()).parent_path() / relative).string(), FileOfModel);
    out->assign(bytes.begin(), bytes.end());
    return true;
}

/// A binary model's JSON is its first chunk, and a text model's the whole file.
std::string_view JsonOf(std::string_view bytes) {
    constexpr std::size_t ChunkStart = 20;  ///< bytes: the file's header, then the chunk's length and type
    if (!bytes.starts_with("glTF")) return bytes;
    if (bytes.size() < ChunkStart) return {};
    std::size_t length = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        length |= static_cast<std::size_t>(static_cast<unsigned char>(bytes[12 + i])) << (8 * i);
    }
    return bytes.substr(ChunkStart, length);
}

/// The parser descends into each list and record in turn, so that a file nested deeply enough overflows its stack.
/// This counts the brackets outside texts, and parses nothing.
bool IsNestedAtMost(std::string_view json, int maxLevels) {
    int levels = 0;
    bool isInText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (isInText) {
            if (c == '\\') ++i;
            isInText = c != '"';
        } else if (c == '"') {
            isInText = true;
        } else if (c == '[' || c == '{') {
            if (++levels > maxLevels) return false;
        } else if (c == ']' || c == '}') {
            levels = std::max(levels - 1, 0);
        }
    }
    return true;
}

/// The parser and the model hold some 1 KB for a node that is written in 3 bytes, and the parser takes a number with
/// a point for no index at all, or one past its range for another index. So this reads the model's JSON once first,
/// keeping nothing of it, as the parser will read it: keys with their escapes undone, and each list of nodes however
/// often its key is given.
class Survey final : public nlohmann::json::json_sax_t {
public:
    explicit Survey(const GltfFile& gltfFile) : file(gltfFile) {}

    /// Entries of the outermost record's longest list of nodes.
    [[nodiscard]] std::size_t Nodes() const { return nodes; }

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t value) override {
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<int>::max()) && IsIndex()) {
            Refuse(std::to_string(value));
        }
        return Value();
    }
    bool number_float(number_float_t, const string_t& text) override {
        if (IsIndex()) Refuse(text);
        return Value();
    }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override {
        if (levels.size() == 2 && levels.front().key == "nodes") nodes = std::max(nodes, levels.back().entries);
        return Close();
    }
    bool key(string_t& name) override {
        levels.back().key = std::move(name);
        return true;
    }
    /// The parser that follows tells what is wrong.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    struct Level {
        bool isList = false;
        std::string key;  ///< of the member that came last, in a record
        std::size_t entries = 0;
    };

    bool Value() {
        if (!levels.empty() && levels.back().isList) ++levels.back().entries;
        return true;
    }

    bool Open(bool isList) {
        levels.push_back({.isList = isList});
        return true;
    }

    bool Close() {
        levels.pop_back();
        return Value();
    }

    /// A number under a key that names an entry of a list, or in a list of them, or an attribute's accessor.
    /// What extensions and extras hold is their own.
    [[nodiscard]] bool IsIndex() const {
        static const std::set<std::string_view> IndexKeys{
            "buffer",   "bufferView", "camera", "children", "index", "indices", "input",   "inverseBindMatrices",
            "joints",   "material",   "mesh",   "node",     "nodes", "output",  "sampler", "scene",
            "skeleton", "skin",       "source", "texCoord"};
        for (const Level& level : levels) {
            if (!level.isList && (level.key == "extensions" || level.key == "extras")) return false;
        }
        const std::size_t count = levels.size();
        if (count == 0) return false;
        const Level& owner = levels[count - (levels.back().isList && count > 1 ? 2 : 1)];
        const bool isAttribute =
            !levels.back().isList && count > 1 &&
            (levels[count - 2].key == "attributes" || (count > 2 && levels[count - 3].key == "targets"));
        return isAttribute || (!owner.isList && IndexKeys.contains(owner.key));
    }

    [[noreturn]] void Refuse(const std::string& number) const {
        std::string place;
        for (const Level& level : levels) {
            if (level.isList) {
                place += "[" + std::to_string(level.entries) + "]";
            } else {
                place += (place.empty() ? "" : ".") + Shown(level.key);
            }
        }
        file.Refuse(place,
                    fmt::format("an index, a whole number below {}, found {}",
                                FormatGrouped(std::int64_t{std::numeric_limits<int>::max()} + 1), Shown(number)));
    }

    const GltfFile& file;
    std::vector<Level> levels;
    std::size_t nodes = 0;
};

/// Leaves the picture encoded. The bytes of a buffer view are not touched here, since its range is not yet checked.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int count, void*) {
    if (image->bufferView < 0) image->image.assign(bytes, bytes + count);
    return true;
}

template <class T>
double Load(const char* bytes, bool isNormalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    if (!isNormalized || std::is_floating_point_v<T>) return value;
    return std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0);
}

struct ComponentType {
    std::size_t size = 0;
    double (*load)(const char*, bool) = nullptr;
};

ComponentType ComponentTypeOf(int code) {
    switch (code) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return {1, Load<std::int8_t>};
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return {1, Load<std::uint8_t>};
        case TINYGLTF_COMPONENT_TYPE_SHORT: return {2, Load<std::int16_t>};
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return {2, Load<std::uint16_t>};
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return {4, Load<std::uint32_t>};
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return {4, Load<float>};
        default: return {};
    }
}

int WidthOf(int type) {
    return tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(type));
}

bool Fits(std::size_t offset, std::size_t length, std::size_t total) {
    return offset <= total && length <= total - offset;
}

}  // namespace

/// Where elements lie in a buffer view.
struct GltfFile::Layout {
    int view = -1;
    std::size_t offset = 0;  ///< bytes
    std::size_t count = 0;
    int width = 1;  ///< components an element
    int componentType = 0;
    bool isNormalized = false;
};

GltfFile::GltfFile(std::string filePath) : path(std::move(filePath)) {
    Parse();
    if (!content.asset.version.starts_with("2.")) Refuse("asset.version", "2.0");
    for (const std::string& extension : content.extensionsRequired) {
        if (extension != "KHR_materials_unlit") {
            Refuse("extensionsRequired", "a model that can do without " + extension);
        }
    }
}

void GltfFile::Parse() {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepEncoded, nullptr);
    // The parser's own callbacks would expand a path as a shell does.
    parser.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return true; },
                           .ExpandFilePath = [](const std::string& uri, void*) { return uri; },
                           .ReadWholeFile = ReadBesideModel,
                           .user_data = this});

    std::string bytes = ReadFile(path, ModelFile);
    if (!IsNestedAtMost(JsonOf(bytes), MaxNesting)) {
        Refuse("", "a glTF 2.0 model with at most " + std::to_string(MaxNesting) + " levels of nesting in its JSON");
    }
    Survey survey(*this);
    const std::string_view json = JsonOf(bytes);
    nlohmann::json::sax_parse(json.begin(), json.end(), &survey);
    if (const std::size_t nodes = survey.Nodes(); nodes > MaxNodes) {
        Refuse("nodes", fmt::format("a model of at most {} nodes, as many objects as a scene may hold, found {}",
                                    MaxNodes, nodes));
    }
    const auto size = static_cast<unsigned>(bytes.size());
    // The parser's test of the last chunk's length is short by that chunk's header.
    bytes.append(8, '\0');
    const auto* binary = reinterpret_cast<const unsigned char*>(bytes.data());
    std::string error;
    std::string warning;
    bool isParsed = false;
    try {
        isParsed = bytes.starts_with("glTF")
                       ? parser.LoadBinaryFromMemory(&content, &error, &warning, binary, size)
                       : parser.LoadASCIIFromString(&content, &error, &warning, bytes.data(), size, "");
    } catch (const std::logic_error&) {
        // The parser's JSON reader throws for a value of another kind than the model's layout takes.
        error = "a value that is not of the kind that its place takes";
    }
    // The parser's reason may quote a whole text of the model, such as a buffer's data.
    if (!isParsed) Refuse("", "a glTF 2.0 model (" + Shown(Trimmed(error.substr(0, error.find('\n'))), 120) + ")");
}

void GltfFile::Refuse(const std::string& place, const std::string& expected) const {
    throw FileError(path, place, "expected " + expected);
}

std::string_view GltfFile::ViewBytes(int view, const std::string& place) const {
    const tinygltf::BufferView& range = At(content.bufferViews, view, place, "a buffer view");
    const auto& data = At(content.buffers, range.buffer, Place("bufferViews", view), "a buffer").data;
    if (!Fits(range.byteOffset, range.byteLength, data.size())) {
        Refuse(Place("bufferViews", view), "a range within its buffer");
    }
    return {reinterpret_cast<const char*>(data.data()) + range.byteOffset, range.byteLength};
}

std::vector<double> GltfFile::Read(const Layout& layout, const std::string& place) const {
    const ComponentType component = ComponentTypeOf(layout.componentType);
    if (!component.load) Refuse(place, "a known component type");
    if (layout.count == 0 || layout.count > MaxElements) {
        Refuse(place, "1 to " + FormatGrouped(MaxElements) + " elements");
    }
    if (layout.view < 0) return std::vector<double>(layout.count * layout.width);

    const std::string_view bytes = ViewBytes(layout.view, place);
    const std::size_t elementSize = component.size * layout.width;
    const std::size_t stride = std::max(content.bufferViews[layout.view].byteStride, elementSize);
    if (!Fits(layout.offset, (layout.count - 1) * stride + elementSize, bytes.size())) {
        Refuse(place, "elements that lie within their buffer view");
    }

    std::vector<double> numbers;
    for (std::size_t element = 0; element < layout.count; ++element) {
        const char* start = bytes.data() + layout.offset + element * stride;
        for (int i = 0; i < layout.width; ++i) {
            numbers.push_back(component.load(start + i * component.size, layout.isNormalized));
            if (!std::isfinite(numbers.back())) Refuse(place, "finite numbers");
        }
    }
    return numbers;
}

void GltfFile::ApplySparse(const tinygltf::Accessor& accessor, int width, std::vector<double>& numbers,
                           const std::string& place) const {
    const auto& [count, isSparse, indices, values] = accessor.sparse;
    if (!isSparse) return;
    const auto size = [](int value) { return static_cast<std::size_t>(value); };
    const auto targets =
        Read({indices.bufferView, size(indices.byteOffset), size(count), 1, indices.componentType}, place);
    const auto replacements = Read(
        {values.bufferView, size(values.byteOffset), size(count), width, accessor.componentType, accessor.normalized},
        place);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i] < 0.0 || targets[i] >= static_cast<double>(accessor.count)) {
            Refuse(place, "sparse indices below its count");
        }
        std::copy_n(&replacements[i * width], width, &numbers[static_cast<std::size_t>(targets[i]) * width]);
    }
}

std::vector<double> GltfFile::Numbers(int accessor, int type, const std::string& place) const {
    const tinygltf::Accessor& source = At(content.accessors, accessor, place, "an accessor");
    const int width = WidthOf(type);
    if (source.type != type) Refuse(place, "an accessor whose elements have " + std::to_string(width) + " components");

    const std::string own = Place("accessors", accessor);
    auto numbers =
        Read({source.bufferView, source.byteOffset, source.count, width, source.componentType, source.normalized}, own);
    ApplySparse(source, width, numbers, own);
    return numbers;
}

std::vector<Vector4> GltfFile::Vectors(int accessor, int type, const std::string& place) const {
    const std::vector<double> numbers = Numbers(accessor, type, place);
    const auto width = static_cast<std::size_t>(WidthOf(type));
    std::vector<Vector4> vectors(numbers.size() / width, Vector4(1.0f));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        vectors[i / width][static_cast<int>(i % width)] = static_cast<float>(numbers[i]);
    }
    return vectors;
}

std::string Place(const std::string& list, std::size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

}  // namespace platform
