/*
 * Drives the vision simulator through its buttons and checks its filter cycle, its eye heights and
 * how it undoes and restores both. A button shows the current state, and pressing it moves to the
 * next one. A lower eye is made by lifting the design, not by moving the camera down, so most
 * checks read the height of the Design object. That lift applies just in the virtual view, which
 * is why the order of presses matters.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/modules/design/DesignSpace.h"
#include "omvira/modules/vision/VisionFilterView.h"
#include "omvira/modules/vision/VisionSimulator.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

// The start point's height of 1.5 is the standing eye. A lift of 0.3 therefore leaves an eye
// height of 1.2, and one of 0.5 leaves 1.0.
constexpr const char* DesignScene = R"({ "objects": [
    { "name": "Design", "components": { "ModulePlacement": {}, "DesignSpace": { "startPoint": "Start" } },
      "children": [ { "name": "Start", "position": [0, 1.5, 0], "components": { "DesignStartPoint": {} } } ] },
    { "name": "Vision", "components": { "VisionSimulator": {} } } ] })";

TEST(VisionSimulator, CyclesTheOfferedFiltersOnceEachWithTheFirstEntrysWords) {
    // Normal, Cataract and Protanopia remain in the cycle: LowVision is not offered and the second
    // Cataract is a duplicate. Descriptions are trimmed, and the blank one falls back to built-in
    // words. No "Eye:" button appears, as the scene has no design.
    TestApp app(R"({ "objects": [ { "components": { "VisionSimulator": { "filters": [
        { "kind": "Normal" }, { "kind": "Cataract", "description": " Like a misted window. " },
        { "kind": "LowVision", "offered": false }, { "kind": "Protanopia", "description": " " },
        { "kind": "Cataract", "description": "Never shown." } ] } } } ] })");
    app.Play(R"(wait 0.1
                expect-not "Eye:"
                press "Vision: Normal"
                expect "Like a misted window."
                press "Vision: Cataract"
                expect "Protanopia: red looks dark"
                press "Vision: Red-blind"
                expect "Vision: Normal"
                expect-not "Protanopia")");
    EXPECT_FALSE(app.Manager().ActiveCamera()->providesPicture);

    // One that was set from outside the list leads back to Normal.
    auto& simulator = app.Find<VisionSimulator>();
    simulator.SetFilter(VisionFilterKind::LowVision);
    simulator.NextFilter();
    EXPECT_EQ(simulator.Current(), VisionFilterKind::Normal);
}

TEST(VisionSimulator, ALowerEyeLiftsTheDesignOnlyInItsVirtualView) {
    TestApp app(DesignScene);
    const SceneObject& design = app.Object("Design");
    // Each lift is the one after the press. The first press already picks the wheelchair, but in
    // AR it logs the hint and lifts nothing; the 0.3 appears on switching to the virtual view.
    // Leaving that view drops the lift and returning brings it back, until Child leads round to
    // Standing.
    const std::pair<const char*, float> steps[] = {
        {"Eye: Standing", 0.0f}, {"View: AR", 0.3f}, {"Eye: Wheelchair", 0.5f},
        {"View: Virtual", 0.0f}, {"View: AR", 0.5f}, {"Eye: Child", 0.0f},
    };
    app.RunFrames(3);
    for (const auto& [button, lift] : steps) {
        app.Play("press \"" + std::string(button) + "\"");
        EXPECT_NEAR(design.Position().y, lift, 1e-5f) << button;
    }
    EXPECT_EQ(app.Log().Count("Tap View first."), 1);
}

TEST(VisionSimulator, BearsWithADesignThatHasNoPlacement) {
    // The design lacks a ModulePlacement yet starts in the virtual view, where the eye would lift
    // it. The button must still move on.
    TestApp app(R"({ "objects": [ { "components": {
        "DesignSpace": { "startView": "Virtual" }, "VisionSimulator": {} } } ] })");
    app.Play(R"(wait 0.1
                press "Eye: Standing"
                expect "Eye: Wheelchair")");
}

TEST(VisionSimulator, DisablingTakesAllBackAndEnablingAppliesFilterAndEyeAgain) {
    TestApp app(DesignScene);
    auto& simulator = app.Find<VisionSimulator>();
    simulator.SetEnabled(false);
    app.RunFrames(3);
    // The virtual view is entered while the simulator is off, so the texts noted next are a
    // baseline without it, in the view where the eye takes effect.
    app.Play(R"(press "View: AR")");
    const std::vector<std::string> textsWithout = app.Texts();
    const Camera& camera = *app.Manager().ActiveCamera();

    simulator.SetEnabled(true);
    app.Play(R"(wait 0.1
                press "Vision: Normal"
                press "Eye: Standing")");
    const std::vector<std::string> textsWith = app.Texts();

    simulator.SetEnabled(false);
    EXPECT_EQ(app.Texts(), textsWithout);
    EXPECT_FALSE(camera.providesPicture);
    EXPECT_EQ(app.Object("Design").Position().y, 0.0f);

    // In the same frame: the old quad goes only at its end.
    simulator.SetEnabled(true);
    app.RunFrames(2);
    EXPECT_EQ(app.Texts(), textsWith);
    EXPECT_TRUE(camera.providesPicture);
    // Hidden views are included, so a leftover from before the disabling would make this 2.
    EXPECT_EQ(Scene::Current().FindAll<VisionFilterView>(Lookup::IncludeInactive).size(), 1U);
    EXPECT_NEAR(app.Object("Design").Position().y, 0.3f, 1e-5f);
}

TEST(VisionSimulator, TheEyeStaysLowWhenTheLiftedDesignIsEnabledAgain) {
    TestApp app(DesignScene);
    app.Play(R"(wait 0.1
                press "View: AR"
                press "Eye: Standing")");
    app.Find<DesignSpace>().SetEnabled(false);
    app.Find<DesignSpace>().SetEnabled(true);
    app.RunFrames(1);
    // The camera is measured against the design, because the lift moves the design: 1.5 - 0.3 =
    // 1.2.
    EXPECT_NEAR(app.Manager().ActiveCamera()->Object().Position().y - app.Object("Design").Position().y, 1.2f, 1e-5f);
}

}  // namespace
}  // namespace omvira
