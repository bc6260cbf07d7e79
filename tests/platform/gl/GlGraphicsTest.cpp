/*
 * Draws scenes with the OpenGL renderer and compares pixels of the captured picture with colours
 * worked out by hand. The quads stand before the camera, which looks along +z with +x to the
 * right, and their distance, queue and material decide what is seen. Each capture draws the scene
 * as it is at that moment, so a test can change something and capture again. Two tests look beyond
 * the pixels, at the number of live GL objects and at the log.
 */
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "platform/gl/GlGraphics.h"
#include "support/DrawnScene.h"

namespace platform {
namespace {

constexpr Color Red{1.0f, 0.0f, 0.0f};
constexpr Color Green{0.0f, 1.0f, 0.0f};
constexpr Color Blue{0.0f, 0.0f, 1.0f};

// Light is reckoned in linear values but the picture holds sRGB, so half the light is not half the
// pixel value: 0.5 becomes about 0.735.
Color GreyOfLight(float linear) {
    const float value = LinearToSrgb(linear);
    return {value, value, value};
}

MaterialPtr Unlit(const Color& color, int queue = RenderQueue::Opaque) {
    MaterialPtr material = Material::Create(Shader::Find(Shader::Unlit));
    material->SetColor(color);
    material->SetRenderQueue(queue);
    return material;
}

// The default size fills the middle of the view at the distances used here. A null material gives
// a quad that reacts to light.
MeshRenderer& AddQuad(MaterialPtr material, const Vector3& position, float size = 10.0f) {
    MeshRenderer& quad = CreateQuad("Quad", nullptr, std::move(material));
    quad.Object().SetPosition(position);
    quad.Object().SetLocalScale(Vector3(size));
    return quad;
}

/// "Unlit" with another statement in place of its fragment stage.
MaterialPtr UnlitWith(const std::string& statement, int queue) {
    const ShaderPtr unlit = Shader::Find(Shader::Unlit);
    auto shader = std::make_shared<Shader>();
    shader->name = "Custom";
    shader->defaults = unlit->defaults;
    shader->renderQueue = queue;
    // The last "void main()" is taken to be the fragment stage's. Everything from there on is cut
    // away, including the #endif that closes the stage, which is why one is added again. The
    // declarations before it stay, so the statement can use them.
    shader->source =
        unlit->source.substr(0, unlit->source.rfind("void main()")) + "void main() {" + statement + "}\n#endif\n";
    return Material::Create(shader);
}

class GlGraphicsTest : public testing::Test, protected DrawnScene {
protected:
    static Color32 Middle() { return Probe(CaptureScreen(), 0.5f, 0.5f); }
};

TEST_F(GlGraphicsTest, OpensNothingBeforeTheFirstPicture) {
    camera.backgroundColor = {0.2f, 0.4f, 0.6f};
    scene.RunFrame(0.1);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_THAT(Middle(), IsColor(camera.backgroundColor, 0));
}

TEST_F(GlGraphicsTest, QueuesDrawInAscendingOrderAndTransparentOnesFarToNear) {
    for (const auto& [color, queue] : {std::pair{Red, 2001}, {Green, 2000}}) {
        // Green is nearer but drawn first. Without its depth, red at 5 m may cover it, so the
        // colour seen depends on the queues alone.
        AddQuad(Unlit(color, queue), {0, 0, queue == 2001 ? 5 : 4}).material->Set(Property::ZWrite, 0.0f);
    }
    EXPECT_THAT(Middle(), IsColor(Red));

    for (const auto& [color, z] : {std::pair{Blue, 2.0f}, {Green, 3.0f}}) {
        AddQuad(Unlit(color.WithAlpha(0.5f), RenderQueue::Transparent), {0, 0, z}).material->Set(Property::Blend, 1.0f);
    }
    // Far to near, green over red gives (0.5, 0.5, 0), and blue over that (0.25, 0.25, 0.5). In
    // the order of creation it would be (0.25, 0.5, 0.25). Blending works on the stored values,
    // not on linear ones.
    EXPECT_THAT(Middle(), IsColor({0.25f, 0.25f, 0.5f}));
}

TEST_F(GlGraphicsTest, AnOccluderHidesWhatLiesBehindItAndShowsTheBackground) {
    camera.backgroundColor = Blue;
    AddQuad(Unlit(Red), {0, 0, 3});
    // It writes depth but no colour, and its queue comes before the red quad's, so red fails the
    // depth test there. It spans x from -1 to 0, the part just left of the middle.
    AddQuad(Unlit(Green, 1988), {-0.5f, 0, 2}, 1.0f).material->Set(Property::ColorWrite, 0.0f);

    const Image picture = CaptureScreen();
    EXPECT_THAT(Probe(picture, 0.4f, 0.5f), IsColor(Blue));
    EXPECT_THAT(Probe(picture, 0.6f, 0.5f), IsColor(Red));
}

TEST_F(GlGraphicsTest, AStencilMarkLetsThroughOnlyItsOwnBitAndLastsOneFrame) {
    const auto stencil = [](MeshRenderer& quad, float bit, CompareFunction test, StencilOperation pass) {
        quad.material->Set(Property::StencilBit, bit);
        quad.material->Set(Property::StencilComp, test);
        quad.material->Set(Property::StencilPass, pass);
    };
    // The queues 1, 2 and 3 fix the order, and each quad is nearer than the one before, so depth
    // hides none of them.
    MeshRenderer& mark = AddQuad(Unlit(Green, 1), {0, 0, 5}, 1.0f);
    stencil(mark, 4, CompareFunction::Always, StencilOperation::Replace);
    // Blue finds its bit 2 unset everywhere and sets it. If that overwrote the whole stencil
    // value, bit 4 would be lost in the middle and red would not show.
    stencil(AddQuad(Unlit(Blue, 2), {0, 0, 4}), 2, CompareFunction::NotEqual, StencilOperation::Replace);
    stencil(AddQuad(Unlit(Red, 3), {0, 0, 3}), 4, CompareFunction::Equal, StencilOperation::Keep);

    const Image picture = CaptureScreen();
    EXPECT_THAT(Probe(picture, 0.5f, 0.5f), IsColor(Red));
    EXPECT_THAT(Probe(picture, 0.2f, 0.5f), IsColor(Blue));
    // Without the mark, red could only appear if bit 4 had lasted from the frame before.
    mark.forceOff = true;
    EXPECT_THAT(Middle(), IsColor(Blue));
}

TEST_F(GlGraphicsTest, FogMixesLinearValuesAndSparesMaterialsThatSwitchItOff) {
    scene.Environment().fog = {.enabled = true, .color = Colors::White, .density = 0.1f};
    MeshRenderer& quad = AddQuad(Unlit(Colors::Black), {0, 0, 5});
    // At 5 m with a density of 0.1, exp(-0.5) = 0.61 of the quad is left, and white fog makes up
    // the other 0.39, in linear light.
    EXPECT_THAT(Middle(), IsColor(GreyOfLight(1.0f - std::exp(-0.5f))));
    // An override on the renderer wins over the value in its material.
    quad.overrides.Set(Property::Fog, 0.0f);
    EXPECT_THAT(Middle(), IsColor(Colors::Black));
}

TEST_F(GlGraphicsTest, EachKindOfLightShinesAlongItsAxisAndWithinItsReach) {
    scene.Environment().ambient = Colors::Black;
    AddQuad(nullptr, {0, 0, 2});
    Light& light = SceneObject::Create("Light").AddComponent<Light>();
    light.Object().SetRotation(YawRotation(60.0f));
    // Light that falls in at 60 degrees gives cos(60) = 0.5.
    EXPECT_THAT(Middle(), IsColor(GreyOfLight(0.5f)));

    light.type = LightType::Point;
    light.range = 4.0f;
    // The quad is 2 m away and the range is 4 m: 1 - (2 / 4)^2 = 0.75, squared 0.5625. The light
    // is still turned by 60 degrees, which makes no difference to a point light.
    EXPECT_THAT(Middle(), IsColor(GreyOfLight(Square(0.75f))));

    light.type = LightType::Spot;
    EXPECT_THAT(Middle(), IsColor(Colors::Black));
    light.Object().SetRotation({});
    EXPECT_THAT(Middle(), IsColor(GreyOfLight(Square(0.75f))));
    // The range now ends just short of the quad at 2 m.
    light.range = 1.9f;
    EXPECT_THAT(Middle(), IsColor(Colors::Black));
}

TEST_F(GlGraphicsTest, AQuadShowsItsTextureTheRightWayRoundAndOnlyFromItsFront) {
    Image pixels(2, 2, ToColor32(Blue));
    // Rows count from the bottom, so (0, 1) is the upper left pixel of the four.
    pixels.At(0, 1) = ToColor32(Red);
    const auto texture = std::make_shared<Texture>("Corner", pixels, TextureSettings{TextureFilter::Nearest});
    MeshRenderer& quad = AddQuad(Unlit(Colors::White), {0, 0, 2});
    quad.material->SetMainTexture(texture);
    EXPECT_THAT(Probe(CaptureScreen(), 0.3f, 0.7f), IsColor(Red));

    pixels.At(0, 1) = ToColor32(Green);
    // The texture has been drawn once already, so the new pixels must replace those that the GPU
    // holds.
    texture->SetPixels(pixels);
    // A negative scale reverses the winding of the triangles. The quad must still count as seen
    // from its front, with the coloured corner now on the right.
    quad.Object().SetLocalScale({-10, 10, 10});
    EXPECT_THAT(Probe(CaptureScreen(), 0.7f, 0.7f), IsColor(Green));

    quad.Object().SetRotation(YawRotation(180.0f));
    EXPECT_THAT(Middle(), IsColor(Colors::Black));
}

TEST_F(GlGraphicsTest, SlantedEdgesAreSmoothed) {
    AddQuad(Unlit(Colors::White), {0, 0, 2}, 1.0f).Object().SetRotation(Euler(0, 0, 10));
    const Image picture = CaptureScreen();
    // Without smoothing each pixel would be plain white or plain black, and the count would be 0.
    const auto isGrey = [](Color32 pixel) { return pixel.r > 30 && pixel.r < 225; };
    EXPECT_GT(std::count_if(picture.pixels.begin(), picture.pixels.end(), isGrey), 100);
}

TEST_F(GlGraphicsTest, ALineKeepsItsWidthAndFacesTheCamera) {
    LineRenderer& line = SceneObject::Create("Line").AddComponent<LineRenderer>();
    // The scale moves the points from 0.4 to 0.8 but leaves the width at 0.2, so the line covers
    // 0.7 to 0.9. A scaled width would reach in to 0.6 and colour the pixel at -0.63.
    line.Object().SetLocalScale(Vector3(2.0f));
    line.points = {{-0.4f, -0.4f, 1}, {-0.4f, 0.4f, 1}, {0.4f, 0.4f, 1}, {0.4f, -0.4f, 1}};
    line.loop = true;
    line.width = 0.2f;
    line.color = Red;
    line.material = Unlit(Colors::White);

    const Image picture = CaptureScreen();
    // This edge joins the last point to the first, so it is there only because the line is a loop.
    EXPECT_THAT(PixelOf(picture, {0, -0.75f, 2}), IsColor(Red));
    EXPECT_THAT(PixelOf(picture, {-0.8f, 0, 2}), IsColor(Red));
    EXPECT_THAT(PixelOf(picture, {0, -0.63f, 2}), IsColor(Colors::Black));
}

TEST_F(GlGraphicsTest, InstancesLieInTheWorldAndTheOverlayInPixelsFromTheTopLeft) {
    const MaterialPtr red = Unlit(Red);
    const MaterialPtr green = Unlit(Green);
    const Mesh* quad = PrimitiveMesh(Primitive::Quad).get();
    const auto at = [](const Vector3& position, float size) { return ComposeMatrix(position, {}, Vector3(size)); };
    DrawList list = DrawList::Collect();
    // The item's matrix and each instance's work together: 3 m ahead and 1 m to either side.
    // Nothing is drawn at the item's own place between them.
    list.items.push_back({quad, red.get(), nullptr, at({0, 0, 3}, 1), {at({-1, 0, 0}, 1), at({1, 0, 0}, 1)}});
    list.overlay.push_back({quad, green.get(), nullptr, at({16, 16, 0}, 32)});
    graphics.Draw(list);

    const Image picture = graphics.ReadBack();
    EXPECT_THAT(PixelOf(picture, {-1, 0, 3}), IsColor(Red));
    EXPECT_THAT(PixelOf(picture, {1, 0, 3}), IsColor(Red));
    EXPECT_THAT(PixelOf(picture, {0, 0, 3}), IsColor(Colors::Black));
    // The overlay quad is centred on (16, 16) and 32 wide, so column 31 is the last it covers. It
    // counts from the top, but the picture's rows count from the bottom, which puts row 96 near
    // the upper edge.
    EXPECT_THAT(picture.At(31, 96), IsColor(Green, 0));
    EXPECT_THAT(picture.At(32, 96), IsColor(Colors::Black, 0));
}

TEST_F(GlGraphicsTest, TheCameraPictureHoldsWhatWasDrawnJustBefore) {
    AddQuad(Unlit(Red, RenderQueue::Transparent), {0, 1, 3}, 2.0f);
    // The statement swaps red and blue, so a blue pixel proves that the red quad came through the
    // camera picture. Queue 3500 draws it after that quad.
    AddQuad(UnlitWith("fragmentColor = texture(_CameraPicture, gl_FragCoord.xy / _ScreenSize).bgra;", 3500), {0, 0, 1});
    // Until the camera provides its picture, the shader reads white.
    EXPECT_THAT(Middle(), IsColor(Colors::White));

    camera.providesPicture = true;
    const Image picture = CaptureScreen();
    EXPECT_THAT(Probe(picture, 0.5f, 0.7f), IsColor(Blue));
    EXPECT_THAT(Probe(picture, 0.5f, 0.3f), IsColor(Colors::Black));
}

TEST_F(GlGraphicsTest, AMeshMayOutgrowShortIndices) {
    MeshRenderer& renderer = AddQuad(Unlit(Red), {0, 0, 2}, 1.0f);
    // The quad gets a mesh of its own, so that SetData changes no other. It is drawn small first,
    // so that the growth happens to a mesh already in use.
    renderer.mesh = std::make_shared<Mesh>("Growing", renderer.mesh->Data());
    EXPECT_THAT(Probe(CaptureScreen(), 0.1f, 0.5f), IsColor(Colors::Black));

    MeshData data;
    // The unused vertices push the quad's indices to 70000 and above, past the 65535 that 16 bits
    // can hold.
    data.vertices.resize(70000);
    data.AppendQuad({-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0});
    renderer.mesh->SetData(data);
    EXPECT_THAT(Probe(CaptureScreen(), 0.1f, 0.5f), IsColor(Red));
}

TEST_F(GlGraphicsTest, GlObjectsGoWithTheirMeshAndTexture) {
    MeshRenderer& quad = AddQuad(Unlit(Red), {0, 0, 2});
    std::vector<int> counts;
    for (int round = 0; round < 3; ++round) {
        quad.mesh = std::make_shared<Mesh>("Fresh", quad.mesh->Data());
        quad.material->SetMainTexture(std::make_shared<Texture>("Fresh", Image(4, 4)));
        CaptureScreen();
        counts.push_back(GlGraphics::LiveHandles());
    }
    // Each round replaces the mesh and the texture, so the count would climb if the old GL objects
    // stayed.
    EXPECT_THAT(counts, testing::Each(counts[0]));

    quad.Object().Destroy();
    scene.RunFrame(0.1);
    CaptureScreen();
    EXPECT_LT(GlGraphics::LiveHandles(), counts[0]);
}

TEST_F(GlGraphicsTest, EveryShippedShaderCompilesAndABrokenOneIsReportedOnce) {
    std::vector<std::string> errors;
    const Subscription listening = Log::Listen([&](LogLevel, const std::string& line) { errors.push_back(line); });
    for (const ShaderPtr& shader : shaders.All()) AddQuad(Material::Create(shader), {0, 0, 2});
    AddQuad(UnlitWith("nonsense", RenderQueue::Opaque), {0, 0, 2});
    CaptureScreen();
    // The second picture would report the broken shader again if the failure were not remembered.
    // The list must hold exactly one line, so a complaint about any shipped shader fails the test
    // too.
    CaptureScreen();
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("'Custom' does not compile")));
}

}  // namespace
}  // namespace platform
