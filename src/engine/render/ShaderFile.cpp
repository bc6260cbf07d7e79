/*
 * Turns a shader file into a `Shader` in one pass over its lines. A line whose first word is a
 * known directive fills in the shader's fields; the rest are copied as GLSL to one growing source.
 * An include is read on the spot by the same reader, so its text lands where the directive stands
 * and its properties join the same defaults. A line that does not fit its directive ends the
 * reading with a `FileError` that names file and line.
 */
#include "engine/render/ShaderFile.h"

#include <filesystem>
#include <iomanip>
#include <set>
#include <sstream>

#include "engine/core/FileError.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

/// The largest that ships is 2.3 KB.
constexpr FileKind ShaderFileKind{"a shader file", Megabytes(1)};
/// Files within each other: a link to a folder can lead a file to include itself under ever longer names.
constexpr std::size_t MaxIncludeDepth = 16;

/// One line of a file, read word by word.
struct Line {
    [[noreturn]] void Refuse(const std::string& expected) const {
        throw FileError(path.string(), "line " + std::to_string(number), "expected " + expected);
    }

    // Stops at the first character that cannot belong to a `T`: for an int, "2000.5" gives 2000
    // and leaves ".5", which `ExpectEnd` then refuses.
    template <class T>
    T Next(const std::string& expected) {
        T value{};
        if (!(words >> value)) Refuse(expected);
        return value;
    }

    std::string NextQuoted(const std::string& expected) {
        std::string text;
        // `std::quoted` would take a bare word too, hence the look at the first character. A
        // missing closing quote makes the read itself fail.
        if ((words >> std::ws).peek() != '"' || !(words >> std::quoted(text))) Refuse(expected + " in double quotes");
        return text;
    }

    Vector4 NextFourNumbers() {
        Vector4 numbers;
        for (int i = 0; i < 4; ++i) numbers[i] = Next<float>("four numbers");
        return numbers;
    }

    // A comment may follow a directive, but needs a space before it if a word comes last.
    void ExpectEnd() {
        std::string rest;
        if (words >> rest && !rest.starts_with("//")) Refuse("the end of the line");
    }

    std::filesystem::path path;
    int number = 0;
    std::istringstream words;
};

PropertyValue ReadDefault(Line& line, const std::string& type) {
    if (type == "float") return line.Next<float>("a number");
    if (type == "vector") return line.NextFourNumbers();
    // A texture has no default in the file, so nothing is read after its name.
    if (type == "texture") return TexturePtr();
    if (type != "color") line.Refuse("float, vector, color or texture");
    const Vector4 rgba = line.NextFourNumbers();
    return Color{rgba.x, rgba.y, rgba.z, rgba.w};
}

// Vectors and colours are both a vec4 in GLSL; the difference matters only to the C++ side.
std::string UniformType(const PropertyValue& value) {
    if (std::holds_alternative<float>(value)) return "float";
    return std::holds_alternative<TexturePtr>(value) ? "sampler2D" : "vec4";
}

class ShaderReader {
public:
    explicit ShaderReader(Shader& target) : shader(target) {}

    /// A file that was read before is passed over.
    void Read(const std::filesystem::path& path) {
        // The path goes in before the file is read, so a file that includes itself is passed over
        // too. Normalizing makes "a/../b.glsl" and "b.glsl" count as one.
        if (!filesRead.insert(path.lexically_normal()).second) return;

        const std::string file = ReadFile(path.string(), ShaderFileKind);
        int number = 0;
        for (const std::string_view text : Lines(file)) {
            Line line{path, ++number, std::istringstream{std::string(text)}};
            // Appends the untouched text, not the words taken from it, so indentation and blank
            // lines survive.
            if (!ReadDirective(line)) (shader.source += text) += '\n';
        }
    }

private:
    /// False for a line of GLSL.
    bool ReadDirective(Line& line) {
        std::string word;
        line.words >> word;
        if (word == "#shader") {
            shader.name = line.NextQuoted("the shader's name");
        } else if (word == "#queue") {
            shader.renderQueue = line.Next<int>("a whole number");
        } else if (word == "#fullscreen") {
            shader.isFullScreen = true;
        } else if (word == "#property") {
            ReadProperty(line);
        } else if (word == "#include") {
            // Relative to the file that holds the directive, not to the one that reading began
            // with.
            const std::filesystem::path included = line.path.parent_path() / line.NextQuoted("a file's name");
            // The first file is not counted: 16 includes may be open at once, and the 17th is
            // refused.
            if (++includeDepth > MaxIncludeDepth) {
                line.Refuse("at most " + std::to_string(MaxIncludeDepth) + " files within each other");
            }
            Read(included);
            --includeDepth;
        } else {
            // Other lines that start with # also come here, so a #define reaches the GLSL.
            return false;
        }
        line.ExpectEnd();
        return true;
    }

    void ReadProperty(Line& line) {
        const auto type = line.Next<std::string>("the property's type");
        const auto name = line.Next<std::string>("the property's name");
        PropertyValue value = ReadDefault(line, type);

        const PropertyValue* earlier = shader.defaults.Find(name);
        // Compares the variant's alternatives, so a vector cannot be declared again as a color
        // although both are a vec4.
        if (earlier && earlier->index() != value.index()) line.Refuse("the type that " + name + " already has");
        // Only the first declaration writes a uniform, since GLSL refuses a second one. A later
        // one just replaces the default, so a shader can include shared properties and then change
        // their values.
        if (!earlier) shader.source += "uniform " + UniformType(value) + " " + name + ";\n";
        shader.defaults.Set(name, std::move(value));
    }

    Shader& shader;
    std::set<std::filesystem::path> filesRead;
    std::size_t includeDepth = 0;
};

}  // namespace

ShaderPtr ReadShaderFile(const std::string& path) {
    auto shader = std::make_shared<Shader>();
    ShaderReader(*shader).Read(path);
    // Also catches an empty name in quotes, which `NextQuoted` lets through.
    if (shader->name.empty()) throw FileError(path, "", "expected a line such as: #shader \"Name\"");
    return shader;
}

}  // namespace engine
