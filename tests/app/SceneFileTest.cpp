/*
 * Loads small scenes from JSON text and checks what then stands in the running app: objects built
 * from templates, prefabs, the theme, camera and fog, tap timing, the image library and the added
 * sun. Every test makes its own TestApp, so none shares a scene with another. Components and
 * settings are read directly, but fog is judged by pixels and tap timing by playing a tour.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "platform/pictures/Pictures.h"
#include "support/Near.h"
#include "support/Pixels.h"
#include "support/TestApp.h"

namespace app {
namespace {

// Hands out the renderer's own pointer, so comparing two results asks whether two objects share
// one material, not whether they look alike.
const MaterialPtr& MaterialOf(const TestApp& app, std::string_view path) {
    return app.Object(path).GetComponent<MeshRenderer>()->material;
}

TEST(SceneFile, AnInstanceLiesOverItsTemplateFieldByField) {
    TestApp app(R"({
        "templates": {
            "Lamp": { "position": [0, 1, 0], "scale": 2, "color": "#0000FF", "children": [
                { "name": "Post", "primitive": "cylinder" },
                { "name": "Bulb", "primitive": "sphere", "color": [1, 1, 0],
                  "components": { "Light": { "type": "Point", "range": 2, "intensity": 3 } } } ] },
            "Tall Lamp": { "template": "Lamp", "scale": [1, 3, 1] } },
        "objects": [
            { "template": "Lamp" },
            { "name": "Red", "template": "Tall Lamp", "rotation": [0, 90, 0], "color": "#FF000080", "children": [
                { "name": "Bulb", "components": { "Light": { "range": 5, "enabled": false } } },
                { "template": "Lamp", "name": "Spare", "collider": false } ] } ] })");

    const SceneObject& red = app.Object("Red");
    EXPECT_EQ(red.LocalPosition(), Vector3(0.0f, 1.0f, 0.0f));
    // The scale of the nearer template replaces the 2 of Lamp and is not multiplied with it, while
    // the position comes through both templates.
    EXPECT_EQ(red.LocalScale(), Vector3(1.0f, 3.0f, 1.0f));
    EXPECT_THAT(red.Forward(), IsNear(Axis::Right));
    // Post, Bulb and Spare: the Bulb of the instance is matched by name with the template's, and
    // only Spare is added.
    EXPECT_EQ(red.Children().size(), 3u);

    const Light& light = *app.Object("Red/Bulb").GetComponent<Light>();
    EXPECT_EQ(std::tuple(light.type, light.range, light.intensity, light.Enabled()),
              std::tuple(LightType::Point, 5.0f, 3.0f, false));
    EXPECT_EQ(app.Object("Lamp/Bulb").GetComponent<Light>()->range, 2.0f);

    // Post names no colour, so it takes the instance's: 80 in hex is an alpha of 128, which also
    // moves it to the transparent queue.
    EXPECT_EQ(MaterialOf(app, "Red/Post")->Get<Color>(Property::BaseColor), ToColor({255, 0, 0, 128}));
    EXPECT_EQ(MaterialOf(app, "Red/Post")->RenderQueue(), RenderQueue::Transparent);
    // Bulb keeps its own yellow against the red above it, so both bulbs can use one material.
    EXPECT_EQ(MaterialOf(app, "Red/Bulb"), MaterialOf(app, "Lamp/Bulb"));
    EXPECT_EQ(MaterialOf(app, "Spare/Post"), MaterialOf(app, "Lamp/Post"));
    EXPECT_TRUE(app.Object("Red/Post").GetComponent<Collider>());
    EXPECT_FALSE(app.Object("Spare").GetComponentInChildren<Collider>());
}

TEST(SceneFile, APrefabStaysAsleepUntilItIsActivatedAndItsTrialLeavesNothingBehind) {
    TestApp app(R"({ "templates": { "Crate": { "primitive": "cube", "active": true } },
                     "config": { "placeables": [ { "prefab": "Crate" } ] } })");
    for (const auto& object : app.Application().Scene().Objects()) EXPECT_NE(object->Name(), "Crate");

    // The template asks for an active object, but the copy still has to arrive inactive, with its
    // components already there.
    const SceneObject& crate = app.Manager().Config().placeables[0]->prefab->InstantiateInactive(nullptr);
    EXPECT_FALSE(crate.ActiveSelf());
    EXPECT_TRUE(crate.GetComponent<MeshRenderer>());
}

TEST(SceneFile, AThemeFileReplacesOnlyWhatItNamesAndFindsPicturesBesideItself) {
    TestApp app(R"({ "theme": "look/theme.json" })",
                {.files = {{"look/dots.png", platform::EncodePng(Image(4, 2))},
                           {"look/theme.json", R"({ "accentColor": "#00FF00", "highlightMaterial": {
                               "shader": "Unlit", "queue": 2100, "properties": {
                                   "_Cull": 1, "_BaseMap": { "file": "dots.png", "repeats": true } } } })"}}});

    const omvira::OmviraTheme& theme = *app.Manager().Theme();
    EXPECT_EQ(theme.accentColor, (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(theme.HasAllMaterials() && theme.HasRoomScanAssets() && theme.HasModuleAssets());
    EXPECT_EQ(theme.highlightMaterial->RenderQueue(), 2100);
    EXPECT_EQ(theme.highlightMaterial->Get<float>(Property::Cull), 1.0f);
    // The picture's path is taken from the folder of theme.json, not the scene's. The texture is
    // named after the file without its ending, and 4 is the width encoded above.
    const auto texture = theme.highlightMaterial->Get<TexturePtr>(Property::BaseMap);
    EXPECT_EQ(std::tuple(texture->Name(), texture->Width(), texture->Settings().repeats), std::tuple("dots", 4, true));
}

TEST(SceneFile, ViewBackgroundAndFogReachThePicture) {
    TestApp app(R"({ "config": { "showPlanesOnStart": false },
                     "camera": { "pivot": [10, 5, 0], "pitch": 5, "distance": 4 },
                     "environment": { "background": "#0000FF", "fog": { "color": "#00FF00", "density": 50 } },
                     "objects": [ { "primitive": "cube", "position": [10, 5, 0], "color": "#FF0000" } ] })",
                {.size = {320, 180}});

    const Image picture = app.Picture();
    // At the pivot stands the red cube, which fog this dense turns wholly green; the background
    // beside it stays blue, so fog leaves it alone.
    EXPECT_THAT(Probe(picture, 0.5f, 0.5f), IsColor({0.0f, 1.0f, 0.0f}));
    EXPECT_THAT(Probe(picture, 0.3f, 0.5f), IsColor({0.0f, 0.0f, 1.0f}));
}

TEST(SceneFile, SaysHowLongATapMayTake) {
    TestApp app(R"({ "templates": { "Crate": { "primitive": "cube" } }, "interaction": { "tapMaxSeconds": 1 },
                     "config": { "placeables": [ { "prefab": "Crate" } ] } })");
    // A press held still for 0.8 s, within the 1 s the scene allows, has to count as a tap and
    // place the crate.
    app.Play("drag 0.5 0.5 0.5 0.5 0.8");
    EXPECT_NO_THROW((void)app.Object("Placed Objects/Crate"));
}

TEST(SceneFile, TheImageLibraryIsTheImageTargetsUnlessItIsGiven) {
    // Two braces are left open for each case to close. The null entry is dropped and the name is
    // trimmed to Map.
    const std::string start = R"({ "config": { "imageTargets": [ null, { "name": " Map ", "widthMeters": 0.3 } ])";
    EXPECT_THAT(TestApp(start + "} }").Manager().Config().imageLibrary->images,
                testing::ElementsAre(ar::ReferenceImage{"Map", 0.3f}));
    EXPECT_THAT(TestApp(start + R"(, "imageLibrary": { "images": [] } } })").Manager().Config().imageLibrary->images,
                testing::IsEmpty());
}

TEST(SceneFile, ASunIsAddedOnlyWhereThereIsNoDirectionalLight) {
    // A point light gets a sun beside it, making 2; a directional one counts as the sun and stays
    // alone.
    for (const auto& [type, lights] : {std::pair{"Point", 2u}, {"Directional", 1u}}) {
        TestApp app(R"({ "objects": [ { "components": { "Light": { "type": ")" + std::string(type) + R"(" } } } ] })");
        EXPECT_EQ(app.Application().Scene().FindAll<Light>().size(), lights) << type;
    }
}

}  // namespace
}  // namespace app
