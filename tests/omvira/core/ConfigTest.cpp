/*
 * Checks the names and sizes that config items work out for themselves and the messages that
 * ConfigValidator gives. Most validator tests start from SoundConfig, which raises no issue, and
 * spoil one part of it. IssuesOf turns the result into texts, and comparing the whole list also
 * fixes the order and rules out extra messages.
 */
#include <gmock/gmock.h>

#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"
#include "omvira/core/config/ConfigValidator.h"
#include "omvira/core/config/OmviraConfig.h"
#include "support/Near.h"

namespace omvira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const PrefabPtr model = std::make_shared<Prefab>(Prefab{"Model"});
// Twice as wide as high, which the size test relies on. The asset names "Model" and "picture"
// serve as fallback names.
const TexturePtr picture = std::make_shared<Texture>("picture", Image(10, 5));

OmviraConfig SoundConfig() {
    return {.placeables = {PlaceableItem{.prefab = model}}};
}

// Has a picture, a prefab and the default width, so that in the route test only the stops can
// raise issues.
ImageTargetItem Target(std::string name, RouteStop stop = {}) {
    return {.name = std::move(name), .texture = picture, .prefab = model, .routeStop = std::move(stop)};
}

std::vector<std::string> IssuesOf(const OmviraConfig& config) {
    std::vector<std::string> texts;
    for (const ConfigIssue& issue : ConfigValidator::Validate(&config)) texts.push_back(issue.ToString());
    return texts;
}

TEST(Config, NamesAreTrimmedOrTakenFromTheAsset) {
    EXPECT_EQ((PlaceableItem{" Fox ", model}.ResolvedName()), "Fox");
    EXPECT_EQ((PlaceableItem{"  ", model}.ResolvedName()), "Model");
    // With neither a name nor an asset the result is an empty string.
    EXPECT_EQ(PlaceableItem{"  "}.ResolvedName(), "");
    EXPECT_EQ(Target(" ").ResolvedName(), "picture");
}

TEST(Config, APrintedImageHasItsPicturesShape) {
    // The default width is 0.2, and a picture of 10 by 5 makes the height 0.2 * 5 / 10 = 0.1.
    // Without a picture the print counts as square.
    EXPECT_THAT(Target("A").PhysicalSize(), IsNear(Vector2(0.2f, 0.1f)));
    EXPECT_THAT(ImageTargetItem().PhysicalSize(), IsNear(Vector2(0.2f, 0.2f)));
}

TEST(ConfigValidator, AnEmptyConfigOnlyWarnsAndAMissingOneIsAnError) {
    EXPECT_THAT(IssuesOf({}),
                ElementsAre("Warning: No placeable objects. Add at least one in the Content tab to use tap-to-place."));
    const OmviraConfig empty;
    EXPECT_FALSE(ConfigValidator::HasErrors(ConfigValidator::Validate(&empty)));
    EXPECT_TRUE(ConfigValidator::HasErrors(ConfigValidator::Validate(nullptr)));
    EXPECT_THAT(IssuesOf(SoundConfig()), IsEmpty());
}

// Placeable 2 lacks a prefab and has scale 0, but only the prefab is reported. Placeables 4 to 7
// share one name once case and outer spaces are ignored, and together they give a single warning.
TEST(ConfigValidator, GivesEachPlaceableOneIssueAndThenTheDuplicateNames) {
    const OmviraConfig config{.placeables = {std::nullopt, PlaceableItem{.defaultScale = 0.0f}, PlaceableItem{},
                                             PlaceableItem{"Fox", model, nullptr, 0.0f}, PlaceableItem{"fox", model},
                                             PlaceableItem{" Fox ", model}, PlaceableItem{"Fox", model}}};

    EXPECT_THAT(
        IssuesOf(config),
        ElementsAre("Error: Placeable #1 has no prefab.", "Error: Placeable #2 has no prefab.",
                    "Error: Placeable #3 has no prefab.", "Error: Placeable #4 'Fox' must have a scale above 0.",
                    "Warning: More than one placeable is called 'Fox'. HUD buttons will look the same."));
    // The list still holds an empty slot here, which the search has to pass over.
    EXPECT_FALSE(config.HasWallPlaceables());
}

// Target 2 has no image, so its zero width and missing content go unmentioned, and its name does
// not clash with target 3. Target 3 shows that width and content are reported side by side. A
// label text alone is enough content for target 5. Widths are rounded for the message, 1.256 to
// 1.26, and a shared name is an error here, not a warning as for placeables.
TEST(ConfigValidator, ChecksTheImageWidthContentAndNameOfEachTarget) {
    OmviraConfig config = SoundConfig();
    config.imageTargets = {std::nullopt, ImageTargetItem{"A", nullptr, 0.0f}, ImageTargetItem{"A", picture, 0.0f},
                           ImageTargetItem{"B", picture, 1.256f, model},
                           ImageTargetItem{"B", picture, 1.0f, nullptr, {.body = "Text"}}};

    EXPECT_THAT(
        IssuesOf(config),
        ElementsAre(
            "Error: Image target #1 has no image.", "Error: Image target #2 has no image.",
            "Error: Image target #3 'A' must have a printed width above 0 meters.",
            "Error: Image target #3 'A' needs a prefab, an info label, a video or a sound.",
            "Warning: Image target #4 'B' is set to 1.26 m wide. Enter the real printed width (A4 is about 0.21 m).",
            "Warning: Image target #5 'B' is set to 1 m wide. Enter the real printed width (A4 is about 0.21 m).",
            "Error: More than one image target is called 'B'. Names must be unique."));
}

TEST(ConfigValidator, EveryRouteStopButTheLastNeedsDirectionsAndItsOwnNumber) {
    OmviraConfig config = SoundConfig();
    // In route order the stops are A, B, C, D, with C before D because it is listed first. C's
    // hint is blank and so counts as missing, A's arrow is enough, D is last and needs nothing,
    // and the target numbered -3 is no stop at all.
    config.imageTargets = {Target("C", {3, " "}), Target("A", {1, "", RouteArrow::Left}), Target("No stop", {-3}),
                           Target("B", {2, "Upstairs"}), Target("D", {3})};

    EXPECT_THAT(
        IssuesOf(config),
        ElementsAre("Error: More than one route stop has the number 3. Give every stop its own number.",
                    "Warning: Route stop 3 'C' does not say how to get to the next stop (Next Hint or Arrow)."));
}

TEST(ConfigValidator, RefusesLimitsThatAllowNothing) {
    // A minimum of zero, a minimum above the maximum and a negative maximum all lead to the same
    // message.
    for (const Vector2& limits : {Vector2(0, 5), Vector2(2, 1), Vector2(1, -1)}) {
        OmviraConfig config = SoundConfig();
        config.maxPlacedObjects = 0;
        config.scaleLimits = limits;
        EXPECT_THAT(IssuesOf(config),
                    ElementsAre("Error: Max placed objects must be at least 1.",
                                "Error: Scale limits must be positive and min must not be larger than max."));
    }
}

}  // namespace
}  // namespace omvira
