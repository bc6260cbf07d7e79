/*
 * Compares rendered pictures pixel by pixel to check what each vision filter does to colour,
 * sharpness, field of view and contrast. ShowChart must come first: it puts a known image in front
 * of the camera, and SeenWith then switches the filter and takes a picture. The colour test
 * measures filtered pictures against the Normal one, while the other test looks for blurred edges,
 * darkness and haze on a chart that is half black and half white.
 */
#include <array>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIDocument.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/modules/vision/VisionSimulator.h"
#include "support/Pixels.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

using Rows = std::array<Vector3, 3>;

/// A chart fills the view, drawn as late as a label or water is.
class VisionFilterPixels : public testing::Test {
protected:
    void ShowChart(Image chart) {
        app.RunFrames(3);
        // The HUD would otherwise be drawn into the pictures that are measured.
        app.Hud().SetEnabled(false);

        const MaterialPtr material = Material::Create(Shader::Find(Shader::Unlit));
        material->SetRenderQueue(RenderQueue::Transparent);
        // Nearest filtering keeps the chart's colours unmixed and its edges hard, so blending seen
        // later comes from the filter.
        material->SetMainTexture(
            std::make_shared<Texture>("Chart", std::move(chart), TextureSettings{TextureFilter::Nearest}));

        const Camera& camera = *app.Manager().ActiveCamera();
        const float distance = 0.2f;
        // The height of the view at that distance. A field of view of 60 degrees would give 2 *
        // 0.2 * 0.577 = 0.231, and the aspect of 512 / 256 doubles that for the width.
        const float height = 2.0f * distance * std::tan(camera.fieldOfView * DegToRad / 2.0f);
        SceneObject& quad = SceneObject::Create("Chart", &camera.Object());
        AddPrimitive(quad, Primitive::Quad, material);
        quad.SetLocalPosition(Axis::Forward * distance);
        quad.SetLocalScale({height * camera.Aspect(), height, 1.0f});
    }

    Image SeenWith(VisionFilterKind kind) {
        app.Find<VisionSimulator>().SetFilter(kind);
        return app.Picture();
    }

    TestApp app{R"({ "objects": [ { "components": { "VisionSimulator": {} } } ] })", {.size = {512, 256}}};
};

/// 32 levels of each channel, in all their combinations.
Image ColorCube() {
    // 256 * 128 pixels are exactly 32 * 32 * 32 colours: red changes with each pixel, green every
    // 32 and blue every 1024. Integer division rounds down, so step 7 becomes 57 and step 31
    // becomes 255.
    const auto level = [](int step) { return static_cast<std::uint8_t>(step % 32 * 255 / 31); };
    Image chart(256, 128);
    for (int i = 0; i < 256 * 128; ++i) chart.At(i % 256, i / 256) = {level(i), level(i / 32), level(i / 1024), 255};
    return chart;
}

/// The largest difference in any channel of any pixel, in levels of 255.
float WorstError(const Image& plain, const Image& filtered, const Rows& rows) {
    const auto linear = [](std::uint8_t level) { return SrgbToLinear(static_cast<float>(level) / 255.0f); };
    float worst = 0.0f;
    for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
        const Vector3 light{linear(plain.pixels[i].r), linear(plain.pixels[i].g), linear(plain.pixels[i].b)};
        const Vector3 seen{filtered.pixels[i].r, filtered.pixels[i].g, filtered.pixels[i].b};
        for (int channel = 0; channel < 3; ++channel) {
            // The matrix applies to linear light, and its result is clamped before it is encoded
            // again: full green under Protanopia gives a red of 1.052583, which is cut to 1 and so
            // to level 255.
            const float expected = 255.0f * LinearToSrgb(Clamp(Dot(rows[channel], light), 0.0f, 1.0f));
            worst = std::max(worst, std::abs(seen[channel] - expected));
        }
    }
    return worst;
}

TEST_F(VisionFilterPixels, ColourBlindnessIsThePublishedMatrixOnLinearColour) {
    const Vector3 luma{0.2126f, 0.7152f, 0.0722f};
    // Each row sums to 1 within rounding, so greys and white keep their colour. Three equal rows
    // give all channels the same value, which is grey.
    const std::pair<VisionFilterKind, Rows> filters[] = {
        {VisionFilterKind::Protanopia,
         {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
        {VisionFilterKind::Deuteranopia,
         {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
        {VisionFilterKind::Tritanopia,
         {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
        {VisionFilterKind::Achromatopsia, {luma, luma, luma}},
    };
    ShowChart(ColorCube());
    const Image plain = SeenWith(VisionFilterKind::Normal);
    // The chart's pixel 255 of row 0 has red step 31, green step 7 and blue step 0. An exact match
    // shows that the chart reaches the corner, is not mirrored and keeps its colours.
    ASSERT_THAT(Probe(plain, 1.0f, 0.0f), IsWithinLevels(Color32{255, 57, 0, 255}, 0));

    for (const auto& [kind, rows] : filters) {
        EXPECT_LE(WorstError(plain, SeenWith(kind), rows), 2.0f) << VisionFilter::Name(kind);
    }
}

TEST_F(VisionFilterPixels, BlurTunnelAndHazeAreSeen) {
    Image blackAndWhite(2, 1);
    blackAndWhite.At(0, 0) = {0, 0, 0, 255};
    blackAndWhite.At(1, 0) = {255, 255, 255, 255};
    ShowChart(blackAndWhite);

    // How many pixels of the middle row are like neither end.
    const auto edgeWidth = [](const Image& picture) {
        int count = 0;
        for (int x = 0; x < picture.width; ++x) {
            const int green = picture.At(x, picture.height / 2).g;
            // The ends are read from the same picture, so a filter that lifts black or dims white
            // evenly adds nothing to the count. The margin of 2 levels absorbs rounding.
            count += green > Probe(picture, 0.0f, 0.5f).g + 2 && green < Probe(picture, 1.0f, 0.5f).g - 2;
        }
        return count;
    };
    EXPECT_EQ(edgeWidth(SeenWith(VisionFilterKind::Normal)), 0);
    // The expected width is 6.144, so counts from 5 to 8 pass.
    EXPECT_NEAR(edgeWidth(SeenWith(VisionFilterKind::LowVision)), 2 * 0.012 * 256, 2.0);  // a pixel at each end

    // Round, however wide the view is: 40 pixels from the middle it is clear, and at 90 dark.
    const Image tunnel = SeenWith(VisionFilterKind::TunnelVision);
    // The middle is at (256, 128). The points above each other use x = 258 to stay on the white
    // half, since black on the other half would prove nothing about the tunnel.
    EXPECT_THAT((std::array{tunnel.At(296, 128), tunnel.At(258, 168)}), testing::Each(IsColor(Colors::White)));
    EXPECT_THAT((std::array{tunnel.At(346, 128), tunnel.At(258, 218)}), testing::Each(IsColor(Colors::Black)));

    const Image cataract = SeenWith(VisionFilterKind::Cataract);
    // Haze shrinks the full range of 255 to about 140 levels, and the next check shows that it
    // does so by lifting black.
    EXPECT_NEAR(Probe(cataract, 0.9f, 0.5f).g - Probe(cataract, 0.1f, 0.5f).g, 255 * (1 - 0.45), 2.0);
    EXPECT_GT(Probe(cataract, 0.1f, 0.5f).g, 80);
    EXPECT_GT(edgeWidth(cataract), 0);
}

}  // namespace
}  // namespace omvira
