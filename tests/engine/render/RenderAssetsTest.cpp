/*
 * Checks the built-in meshes for size, winding and normals, then writes small shader files to a
 * temporary folder and has a ShaderLibrary read them. The library parses the files in its
 * constructor, so that is where a bad one throws, while Find hands out the shaders by the name in
 * their #shader line.
 */
#include <filesystem>

#include "engine/core/FileError.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLibrary.h"
#include "support/Near.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST(PrimitivesTest, EachFillsItsBoxAndFacesOutwards) {
    for (std::size_t i = 0; i < NamesOf(Primitive{}).size(); ++i) {
        // The cast relies on the enum's values running from 0 without gaps, in step with its
        // names.
        const auto primitive = static_cast<Primitive>(i);
        SCOPED_TRACE(NameOf(primitive));
        const MeshPtr mesh = PrimitiveMesh(primitive);
        // Primitives fill a unit cube, except that the capsule is 2 high and the quad has no
        // depth.
        const Vector3 size(1, primitive == Primitive::Capsule ? 2 : 1, primitive == Primitive::Quad ? 0 : 1);
        EXPECT_THAT(mesh->LocalBounds().max, IsNear(size * 0.5f));
        EXPECT_THAT(mesh->LocalBounds().min, IsNear(size * -0.5f));

        const MeshData& data = mesh->Data();
        ASSERT_EQ(data.uvs.size(), data.vertices.size());
        for (std::size_t first = 0; first < data.triangles.size(); first += 3) {
            const auto corner = [&](std::size_t k) { return data.vertices[data.triangles[first + k]]; };
            const Vector3 front = Normalized(Cross(corner(1) - corner(0), corner(2) - corner(0)));
            // Every shape is centred on the origin, so a front that faces outwards points away
            // from it. The quad's plane passes through the origin and gives exactly 0, hence GE
            // and not GT.
            ASSERT_GE(Dot(front, corner(0)), 0.0f);
            // On curved shapes a corner's normal leans away from the flat triangle, so the two
            // need only nearly agree.
            ASSERT_GT(Dot(front, data.normals[data.triangles[first]]), 0.9f);
        }
    }
}

TEST(ShaderLibraryTest, IncludesAreReadOnceAndALaterDefaultHolds) {
    const TempFolder folder;
    // The file includes itself, which ends only because a file already read is skipped. The name
    // is looked up beside the including file, in include/.
    folder.Write("include/State.glsl", "#include \"State.glsl\"\n#property float _Cull 2\n");
    folder.Write("Water.glsl",
                 "#shader \"Sea/Deep Water\"\n#queue 3000\n#include \"include/State.glsl\"\n"
                 "#property float _Cull 0  // both sides\n#property color _Tint 0 0.5 1 1\nvoid main() {}\n");

    const ShaderPtr shader = ShaderLibrary(folder.Path()).Find("Sea/Deep Water");
    ASSERT_TRUE(shader);
    EXPECT_EQ(shader->renderQueue, 3000);
    EXPECT_EQ(std::get<float>(*shader->defaults.Find("_Cull")), 0.0f);
    EXPECT_EQ(std::get<Color>(*shader->defaults.Find("_Tint")), (Color{0.0f, 0.5f, 1.0f, 1.0f}));
    // Directives leave the source and each property becomes one uniform, in the order of first
    // mention, although _Cull was declared twice.
    EXPECT_EQ(shader->source, "uniform float _Cull;\nuniform vec4 _Tint;\nvoid main() {}\n");
}

TEST(ShaderLibraryTest, TakesAByteOrderMarkAndEveryLineEnding) {
    for (const char* text : {"\xEF\xBB\xBF#shader \"A\"\r\n#queue 3000\r\nvoid main() {}\r\n",
                             "#shader \"A\"\r#queue 3000\rvoid main() {}\r"}) {
        const TempFolder folder;
        folder.Write("A.glsl", text);
        const ShaderPtr shader = ShaderLibrary(folder.Path()).Find("A");
        ASSERT_TRUE(shader) << text;
        EXPECT_EQ(shader->renderQueue, 3000);
        // Whatever endings the file had, the source comes out with plain newlines and without the
        // byte order mark.
        EXPECT_EQ(shader->source, "void main() {}\n");
    }
}

TEST(ShaderLibraryTest, ABadFileIsRefusedWithItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"void main() {}", "Bad.glsl: expected a line such as"},
        {"#shader Bare", "line 1: expected the shader's name in double quotes"},
        {"#shader \"A\"\n#queue 2.5", "line 2: expected the end of the line"},
        {"#shader \"A\"\n#property color _Tint 1 1 1", "line 2: expected four numbers"},
        {"#shader \"A\"\n#property matrix _Turn", "line 2: expected float, vector, color or texture"},
        {"#property float _A 1\n#property texture _A", "line 2: expected the type that _A already has"},
        {"#include \"Gone.inc\"", "Gone.inc: expected a file"},
        // Through a link to its own folder, a file includes itself under ever longer names.
        {"#shader \"A\"\n#include \"again/Bad.glsl\"", "line 2: expected at most 16 files within each other"},
    };
    for (const auto& [text, message] : cases) {
        const TempFolder folder;
        folder.Write("Bad.glsl", text);
        // The target is relative to the link's own place, so the link leads back to the folder
        // wherever that lies.
        std::filesystem::create_directory_symlink(".", folder.PathOf("again"));
        EXPECT_THAT([&] { ShaderLibrary{folder.Path()}; }, testing::ThrowsMessage<FileError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace engine
