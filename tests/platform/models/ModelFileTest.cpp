/*
 * Loads glTF models, places them in a scene and checks how they look, how they move and how bad
 * ones are refused. ModelFileTest writes a one-triangle model to a temporary folder, with one
 * piece of its text replaced to make a certain fault. SampleModelTest uses larger models from the
 * test data and is skipped without them. Animation moves on only with the scene's frames, so a
 * test has to call Run before it looks at a pose.
 */
#include "engine/animation/Animator.h"
#include "engine/core/FileError.h"
#include "engine/core/Files.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefab.h"
#include "platform/models/ModelFile.h"
#include "support/DrawnScene.h"
#include "support/Near.h"
#include "support/TempFolder.h"
#include "support/TestData.h"

namespace platform {
namespace {

using testing::HasSubstr;

/// A red triangle that faces +z, with its right angle at the origin and its legs along +x and +y.
constexpr std::string_view Triangle = R"({
    "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 0, 1]},
                   "extensions": {"KHR_materials_unlit": {}}}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5121, "count": 3, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": 40}], "buffers": [{"uri": "corners.bin", "byteLength": 40}]})";

class ModelFileTest : public testing::Test, protected DrawnScene {
protected:
    std::string WriteTriangle(std::string_view from = "", std::string_view to = "") {
        const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        // Nine floats take 36 bytes, and the three indices follow as single bytes. The length of 4
        // is given because the text begins with a zero byte. The last byte, 3, is no index of the
        // intact model but becomes one when the offset is moved to 37.
        folder.Write("corners.bin",
                     std::string(reinterpret_cast<const char*>(corners), 36) + std::string("\0\1\2\3", 4));
        std::string text(Triangle);
        // Only the first occurrence of `from` is replaced. An empty one is found at 0 and changes
        // nothing, and one that does not occur makes replace throw, so a misspelt case cannot pass
        // unnoticed.
        return folder.Write("Triangle.gltf", text.replace(text.find(from), from.size(), to));
    }

    void Run(float seconds) {
        // Time passes in steps of 0.05 s, 20 to the second, so 1.25 s are 25 frames.
        for (int frame = 0; frame < RoundToInt(seconds * 20.0f); ++frame) scene.RunFrame(0.05);
    }

    TempFolder folder;
};

class SampleModelTest : public ModelFileTest {
protected:
    // A skip in SetUp ends the test before its body, which would load the models.
    void SetUp() override { SKIP_WITHOUT_TEST_DATA(); }

    static std::string PathOf(const std::string& name) { return TestDataPath("models/" + name + ".glb"); }
    static SceneObject& Place(const std::string& name) { return LoadModel(PathOf(name))->Instantiate(nullptr); }
};

TEST_F(ModelFileTest, SeenFromItsFrontAModelIsNotMirrored) {
    // The triangle faces +z, as the camera does, so it is turned round to be seen from its front.
    // That turn takes +x to the left. The leg still shows on the right because loading has changed
    // the sign of x, as the step from glTF's right-handed axes to the engine's left-handed ones
    // needs.
    LoadModel(WriteTriangle())->Instantiate(nullptr, Pose{{0, 0, 2}, YawRotation(180.0f)});
    const Image picture = CaptureScreen();
    // The factor 0.214 in the model is linear, which is 0.5 in sRGB.
    EXPECT_THAT(Probe(picture, 0.6f, 0.6f), IsColor({0.5f, 0.0f, 0.0f}));
    EXPECT_THAT(Probe(picture, 0.4f, 0.6f), IsColor(Colors::Black));
}

TEST_F(ModelFileTest, ABadModelIsRefusedWithItsPlace) {
    // Each case holds the text to replace, its replacement and a part of the expected message. A
    // count of 4 needs 4 * 12 = 48 bytes where the view has 40, and an offset of 8 pushes the 40
    // bytes past the buffer's end. The index 4294967296 is 2^32, which cut to 32 bits would be 0,
    // an accessor that exists.
    const std::array<std::string_view, 3> cases[] = {
        {R"("scenes")", "", "expected a glTF 2.0 model"},
        {R"("2.0")", R"("1.0")", "asset.version"},
        {R"("byteOffset": 36)", R"("byteOffset": 37)", "primitives[0].indices: expected indices below"},
        {R"("count": 3)", R"("count": 4)", "accessors[0]: expected elements that lie within"},
        {R"("VEC3")", R"("VEC2")", "POSITION: expected an accessor"},
        {R"("POSITION": 0)", R"("POSITION": 7)", "expected the index of an accessor, not 7"},
        {R"("material": 0)", R"("material": 1)", "expected the index of a material"},
        {R"("buffer": 0)", R"("buffer": 0, "byteOffset": 8)", "bufferViews[0]: expected a range within"},
        {R"("mesh": 0)", R"("children": [0])", "nodes[0]: expected a node with one parent"},
        {R"("mesh": 0)", R"("scale": [1, 2])", "nodes[0].scale: expected 3 numbers"},
        {"corners.bin", "gone.bin", "gone.bin: expected a file"},
        {"corners.bin", "http://example.org/corners.bin", "a file in the model's own folder"},
        {"corners.bin", "../corners.bin", "a file in the model's own folder"},
        {"corners.bin", "/etc/hostname", "a file in the model's own folder"},
        // The parser takes a number with a point for no index, and one past its range for another.
        {R"("nodes": [0]})", R"("nodes": [0.5]})",
         "scenes[0].nodes[0]: expected an index, a whole number below 2,147,483,648, found 0.5"},
        {R"("mesh": 0)", R"("mesh": 0, "children": [1e0])", "nodes[0].children[0]: expected an index"},
        {R"("mesh": 0)", R"("mesh": 0.0)",
         "nodes[0].mesh: expected an index, a whole number below 2,147,483,648, "
         "found 0.0"},
        {R"("POSITION": 0)", R"("POSITION": 4294967296)",
         "attributes.POSITION: expected an index, a whole number "
         "below 2,147,483,648, found 4294967296"},
    };
    for (const auto& [from, to, message] : cases) {
        const std::string path = WriteTriangle(from, to);
        // The replacement is printed on failure, since all the cases share this line.
        EXPECT_THAT([&] { LoadModel(path); }, testing::ThrowsMessage<FileError>(HasSubstr(std::string(message)))) << to;
    }
}

TEST_F(ModelFileTest, WhatExtensionsAndExtrasHoldIsTheirOwn) {
    // The same key with a fraction is refused in a node itself, but the check for whole indices
    // must not reach into "extras".
    EXPECT_NO_THROW(LoadModel(WriteTriangle(R"("mesh": 0)", R"("mesh": 0, "extras": { "mesh": 0.5 })")));
}

/// Each limit holds for what all the models of a scene declare, and what a model declares counts before it is read.
TEST_F(ModelFileTest, AModelIsRefusedWhenWhatItDeclaresPassesTheScenesLimits) {
    const std::string path = WriteTriangle();
    // The triangle has 3 vertices and 3 indices, so the limits hold exactly two of it, and a third
    // would bring the count to 9. A limit of 0 lets through a model that declares nothing of that
    // kind.
    const ModelData limits{.vertices = 6, .indices = 6, .keyframes = 0, .joints = 0};
    ModelData spent;
    LoadCountedModel(path, spent, limits);
    LoadCountedModel(path, spent, limits);
    EXPECT_EQ(spent.vertices, 6);
    EXPECT_EQ(spent.indices, 6);
    EXPECT_THAT([&] { LoadCountedModel(path, spent, limits); },
                testing::ThrowsMessage<FileError>(HasSubstr(
                    "meshes[0].primitives[0].POSITION: expected at most 6 vertices in all the models of a scene, "
                    "found 9 up to here")));
    EXPECT_EQ(spent.vertices, 6) << "a model refused spends nothing";

    ModelData none;
    // The 3 vertices just fit here, so it is the indices, 3 against 2, that cause the refusal.
    EXPECT_THAT([&] { LoadCountedModel(path, none, {.vertices = 3, .indices = 2}); },
                testing::ThrowsMessage<FileError>(HasSubstr("primitives[0].indices: expected at most 2 indices")));
}

TEST_F(SampleModelTest, EachArrowPointsAtItsTarget) {
    const SceneObject& model = Place("OrientationTest");
    for (const std::string axis : {"X1", "X2", "Y1", "Y2", "Z1", "Z2"}) {
        const SceneObject& arrow = *model.FindChild("Arrow" + axis);
        const Vector3 target = model.FindChild("Target" + axis)->GetComponent<Renderer>()->WorldBounds().Center();
        // The arrows named Y lie along their own forward axis and the others along their up axis.
        const Vector3 pointing = axis[0] == 'Y' ? -arrow.Forward() : arrow.Up();
        const float angle = Angle(pointing, target - arrow.Position());
        // The smaller of the two angles is taken, so an arrow may point along its line either way.
        // The test is about the line, to within 3 degrees.
        EXPECT_LT(std::min(angle, 180.0f - angle), 3.0f) << axis;
    }
}

TEST_F(SampleModelTest, ANodeClipLoopsByItself) {
    const auto boxes = Place("BoxAnimated").GetComponentsInChildren<Renderer>();
    // Either box may be the higher one, so the top is the greater of the two.
    const auto top = [&] { return std::max(boxes.at(0)->WorldBounds().max.y, boxes.at(1)->WorldBounds().max.y); };
    const float atRest = top();
    Run(1.25f);
    EXPECT_GT(top(), atRest + 2.0f);
    // This makes 3.75 s in all, when the boxes are back near where they began.
    Run(2.5f);
    EXPECT_NEAR(top(), atRest, 0.1f);
}

TEST_F(SampleModelTest, EachFoxBendsWithItsOwnClip) {
    const PrefabPtr prefab = LoadModel(PathOf("Fox"));
    SceneObject& runner = prefab->Instantiate(nullptr);
    SceneObject& stander = prefab->Instantiate(nullptr);
    const auto bounds = [](SceneObject& fox) { return fox.GetComponentInChildren<Renderer>()->WorldBounds(); };
    const Bounds atRest = bounds(stander);
    EXPECT_THAT(atRest.Size(), IsNear(Vector3(25.2f, 79.0f, 154.7f), 0.5f));

    // Both foxes come from one prefab and get the same loops, and only Speed differs. If they
    // shared their bones or their bent mesh, the one that stands would change its size with the
    // runner.
    for (SceneObject* fox : {&runner, &stander}) fox->GetComponent<Animator>()->loops = {{"Speed", 2}};
    runner.GetComponent<Animator>()->SetFloat("Speed", 1.0f);
    Run(0.5f);
    EXPECT_EQ(runner.GetComponent<Animator>()->CurrentClip(), "Run");
    EXPECT_THAT(bounds(stander).Size(), IsNear(atRest.Size(), 0.01f));
    // A change above 3 shows that the mesh really bends, and one below 40 that it is not torn
    // apart.
    EXPECT_THAT(Distance(bounds(runner).Size(), atRest.Size()), testing::AllOf(testing::Gt(3.0f), testing::Lt(40.0f)));
}

TEST_F(SampleModelTest, ADamagedFileIsRefusedOrPlaysButNeverCrashes) {
    const std::string whole = ReadFile(PathOf("RiggedFigure"));
    // Four bytes fewer than the file declares must be noticed.
    EXPECT_THROW(LoadModel(folder.Write("Short.glb", whole.substr(0, whole.size() - 4))), FileError);

    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    Random random(1);
    for (int round = 0; round < 200; ++round) {
        std::string bytes = whole;
        for (int hit = 0; hit < 5; ++hit) {
            // Only digits are changed, so the model's JSON mostly stays readable and the damage
            // lands in counts, offsets and indices. A hit with no digit after it is dropped.
            const std::size_t digit = bytes.find_first_of("0123456789", random.Below(static_cast<int>(bytes.size())));
            // The new digit is 1 to 9, since a 0 at the front of a number would make the JSON
            // invalid.
            if (digit != std::string::npos) bytes[digit] = static_cast<char>('1' + random.Below(9));
        }
        try {
            SceneObject& model = LoadModel(folder.Write("Damaged.glb", bytes))->Instantiate(nullptr);
            // A damaged model that loads must also survive being animated and drawn, where a wrong
            // index or joint would be used.
            Run(0.1f);
            CaptureScreen();
            model.Destroy();
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Damaged.glb"));
        }
    }
}

}  // namespace
}  // namespace platform
