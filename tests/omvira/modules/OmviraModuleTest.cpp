/*
 * Checks that a module becomes ready once per enable, takes its HUD entries with it when disabled,
 * and reports what it lacks just once. The first test runs in a full app, the second in a bare
 * scene with no manager, and the third gives each placed module a scene without a placement.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "omvira/camera/CameraImageSwitch.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/modules/PlacedModule.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

class CountingModule final : public OmviraModule {
public:
    int readyCount = 0;

private:
    void OnModeReady(OmviraMode) override {
        ++readyCount;
        AddHudButton("Ring", [] {});
        SetInfoLine("Three bells");
        SetSubtitle("Ding");
    }
};

TEST(OmviraModule, IsReadyOnceForEachEnableAndLeavesTheHudAsItFoundIt) {
    TestApp app("{}");
    // Taken before the module exists, as each disable has to bring back exactly these texts.
    const auto before = app.Texts();
    auto& module = SceneObject::Create("Bells").AddComponent<CountingModule>();
    EXPECT_EQ(module.readyCount, 0) << "not before its first frame";

    // The count is never reset, so the second enable has to bring it to 2. Two frames run each
    // time to show that a further frame does not raise it.
    for (const int enables : {1, 2}) {
        module.SetEnabled(true);
        app.RunFrames(2);
        EXPECT_EQ(module.readyCount, enables);
        EXPECT_THAT(app.Texts(), testing::IsSupersetOf({"Ring", "Three bells", "Ding"}));

        module.SetEnabled(false);
        app.RunFrames(1);
        EXPECT_EQ(app.Texts(), before);
    }
}

TEST(OmviraModule, WithoutAManagerWarnsOnceAndIsNeverReady) {
    // Has to be there before the scene wakes, to catch a warning from then on.
    const app::LogRecorder log;
    Scene scene;
    auto& module = SceneObject::Create("Bells").AddComponent<CountingModule>();
    scene.Wake();
    scene.RunFrame(0.1f);
    module.SetEnabled(false);
    module.SetEnabled(true);
    scene.RunFrame(0.1f);

    EXPECT_EQ(module.readyCount, 0);
    EXPECT_EQ(log.Count("'Bells' needs an Omvira in the scene"), 1);
}

TEST(PlacedModule, WithoutAPlacementLogsOneErrorAndStaysInert) {
    const std::pair<std::string_view, std::string_view> buttonsByModule[] = {
        {R"("StoryStage": {})", "Next"},
        {R"("RoomFill": { "startWhenPlaced": true })", "Start"},
        {R"("PortalController": {})", "Portal"},
        {R"("DesignSpace": { "startView": "Virtual" })", "View:"},
    };
    for (const auto& [component, button] : buttonsByModule) {
        SCOPED_TRACE(component);
        TestApp app(fmt::format(R"({{ "objects": [ {{ "components": {{ {} }} }} ] }})", component));
        // Finds by the base class, so one loop serves all four modules.
        auto& module = app.Find<PlacedModule>();
        module.SetEnabled(false);
        module.SetEnabled(true);
        app.RunFrames(3);

        EXPECT_THAT(app.Log().Lines(LogLevel::Error),
                    testing::ElementsAre(testing::HasSubstr("needs a ModulePlacement")));
        EXPECT_FALSE(app.Shows(button));
        // DesignSpace would hide it for its Virtual start view if it ran.
        EXPECT_FALSE(app.Manager().CameraImage().IsHidden());
        EXPECT_TRUE(module.Object().Children().empty());
    }
}

}  // namespace
}  // namespace omvira
