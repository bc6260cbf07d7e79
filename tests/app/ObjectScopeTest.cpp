/*
 * Builds a small tree of named objects and checks how an ObjectScope resolves slash-separated
 * paths from its owner, first among top-level objects and then bounded by a template root. Matches
 * returns the objects that a path reaches, and NamesAt the names on offer where its last step fits
 * nothing. Expected objects are compared by address, so the two called Door stay distinct.
 */
#include <gmock/gmock.h>

#include "app/files/ObjectScope.h"
#include "engine/scene/Scene.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(ObjectScope, APathFindsTheNearestObjectAndNeverLeavesItsTemplate) {
    const Scene scene;
    SceneObject& door = SceneObject::Create("Door");
    SceneObject& house = SceneObject::Create("House");
    SceneObject& houseDoor = SceneObject::Create("Door", &house);
    SceneObject& knob = SceneObject::Create("Knob", &houseDoor);
    SceneObject& bell = SceneObject::Create("Bell", &house);
    SceneObject::Create("Window", &house);
    SceneObject::Create("Window", &house);
    const std::vector topLevel{&door, &house};

    const ObjectScope inScene{.owner = &bell, .topLevel = &topLevel};
    // The bell's sibling under House is nearer than the top-level Door, so it alone matches.
    EXPECT_THAT(inScene.Matches("Door"), ElementsAre(&houseDoor));
    EXPECT_THAT(inScene.Matches("House/Door/Knob"), ElementsAre(&knob));
    EXPECT_THAT(inScene.Matches("../Door/.."), ElementsAre(&house));
    EXPECT_THAT(inScene.Matches("."), ElementsAre(&bell));
    EXPECT_THAT(inScene.Matches("Window/Pane"), SizeIs(2));
    for (const char* path : {"Knob", "Door/", "", "../.."}) EXPECT_THAT(inScene.Matches(path), IsEmpty()) << path;

    // The names that a path that fits nothing could have meant: those of its last step, nearest first, once each.
    EXPECT_THAT(inScene.NamesAt("Dor"), ElementsAre("Door", "Bell", "Window", "House"));
    // The slip is in a middle step, so there is no place to take names from.
    EXPECT_THAT(inScene.NamesAt("House/Dor/Knob"), IsEmpty());
    EXPECT_THAT(inScene.NamesAt("House/Door/Knb"), ElementsAre("Knob"));
    EXPECT_THAT(inScene.NamesAt("../Bel"), ElementsAre("Door", "Bell", "Window"));

    // The knob's parent is the root itself: ".." still reaches it, "../.." would leave the
    // template.
    const ObjectScope inTemplate{.owner = &knob, .templateRoot = &houseDoor};
    EXPECT_THAT(inTemplate.Matches(".."), ElementsAre(&houseDoor));
    for (const char* path : {"Bell", "../..", "House"}) EXPECT_THAT(inTemplate.Matches(path), IsEmpty()) << path;
    EXPECT_THAT(inTemplate.NamesAt("Bell"), ElementsAre("Knob"));
}

}  // namespace
}  // namespace app
