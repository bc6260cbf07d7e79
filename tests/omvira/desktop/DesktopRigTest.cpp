/*
 * Drives the desktop camera and the placement reticle with simulated mouse and key input and
 * compares their poses with worked-out values. The fixture adds a placeable before it starts the
 * session, and the tests then read the camera through the manager. Input accumulates within a
 * test, so a later pose builds on the earlier drags until F resets it.
 */
#include "engine/render/Camera.h"
#include "omvira/desktop/DesktopCameraController.h"
#include "omvira/interaction/InteractionController.h"
#include "omvira/placement/PlacementReticle.h"
#include "support/WiredSession.h"

namespace omvira {
namespace {

constexpr Vector2 Center{640.0f, 360.0f};
constexpr Vector3 Eye{1.0f, 1.6f, 0.0f};

class DesktopRig : public WiredSession {
protected:
    DesktopRig() {
        config->placeables.emplace_back();
        Start();
    }

    [[nodiscard]] SceneObject& View() const { return manager->DesktopCamera()->Object(); }
    [[nodiscard]] DesktopCameraController& Controller() const {
        return *View().GetComponent<DesktopCameraController>();
    }

    // The pivot is recovered by going the distance along the view ray, so a wrong distance fails
    // as a wrong pivot.
    void ExpectOrbit(const Vector3& pivot, float yaw, float pitch, float distance) const {
        EXPECT_THAT(View().Rotation(), IsNear(Euler(pitch, yaw, 0.0f), 0.1f));
        EXPECT_THAT(View().Position() + View().Forward() * distance, IsNear(pivot, 0.001f));
    }
};

TEST_F(DesktopRig, TheMouseOrbitsZoomsAndPansWithinLimitsAndFResets) {
    Drag(Center, Center + Vector2(360.0f, 100.0f), MouseButton::Right);
    Send(MouseScroll{3.0f});
    // From yaw 0, pitch 32 and distance 1.6, a quarter degree per pixel gives 90 and 32 - 25 = 7;
    // the scroll leaves 0.88 of 1.6.
    ExpectOrbit({}, 90.0f, 7.0f, 1.408f);

    Drag(Center, Center + Vector2(0.0f, 200.0f), MouseButton::Right);
    for (int i = 0; i < 30; ++i) Send(MouseScroll{-1.0f});
    Drag(Center, Center + Vector2(100.0f, 50.0f), MouseButton::Middle);
    // Pitch and distance stop at 5 and 12. At yaw 90 the pan of 100 and 50 pixels moves the pivot
    // 2.4 along Z and 1.2 back along X, never in height.
    ExpectOrbit({-1.2f, 0.0f, 2.4f}, 90.0f, 5.0f, 12.0f);

    HoldKey(Key::F);
    Send(KeyChange{Key::Shift, true});
    // With Shift held, scrolling must not zoom, so the distance stays 1.6.
    Send(MouseScroll{1.0f});
    ExpectOrbit({}, 0.0f, 32.0f, 1.6f);
}

TEST_F(DesktopRig, KeysMoveThePivotAlongTheGround) {
    HoldKey(Key::W, 1.0f);
    HoldKey(Key::A, 0.5f);
    ExpectOrbit({-0.75f, 0.0f, 1.5f}, 0.0f, 32.0f, 1.6f);
}

TEST_F(DesktopRig, WalkingKeepsTheEyeHeightAndEndsInTheOrbitFacingAsAtTheStart) {
    Drag(Center, Center + Vector2(180.0f, 0.0f), MouseButton::Right);
    Controller().EnterWalkMode(Eye, 90.0f);
    Drag(Center, Center + Vector2(0.0f, -1000.0f), MouseButton::Right);
    HoldKey(Key::W, 1.0f);
    Send(KeyChange{Key::Shift, true});
    HoldKey(Key::D, 1.0f);
    // W follows the yaw alone, although the pitch is at its limit of 80; Shift doubles 1.4 to 2.8.
    EXPECT_THAT(View().Position(), IsNear(Eye + Vector3(1.4f, 0.0f, -2.8f), 0.001f));
    EXPECT_THAT(View().Rotation(), IsNear(Euler(80.0f, 90.0f, 0.0f), 0.1f));

    HoldKey(Key::F);
    EXPECT_THAT(View().Position(), IsNear(Eye));
    EXPECT_THAT(View().Rotation(), IsNear(YawRotation(90.0f), 0.1f));

    Controller().ExitWalkMode();
    ExpectOrbit({}, 0.0f, 32.0f, 1.6f);
}

TEST_F(DesktopRig, TheGroundTakesPlacementsUpToItsEdgeEvenWithoutAGrid) {
    EXPECT_EQ(log.Count("VirtualGround has no theme ground material; the grid is hidden."), 1);
    EXPECT_TRUE(interaction->TryGetSurface(OnScreen({0.0f, 0.0f, 4.9f})).pose);
    EXPECT_FALSE(interaction->TryGetSurface(OnScreen({0.0f, 0.0f, 5.1f})).pose);
}

TEST_F(DesktopRig, TheReticleLiesWhereTheSelectedPlaceableWouldGo) {
    const PlacementReticle& reticle = *scene->Find<PlacementReticle>();
    EXPECT_TRUE(reticle.IsShown());
    EXPECT_THAT(reticle.Object().Position(), IsNear(Vector3(0.0f, 0.003f, 0.0f)));

    const int missingEntry = 2;
    const int wallPlaceable = 1;
    // The wall placeable comes last because it must still be selected when walk mode faces a wall
    // below.
    for (const int index : {missingEntry, wallPlaceable}) {
        interaction->SelectPlaceable(index);
        RunFrames();
        EXPECT_FALSE(reticle.IsShown()) << index;
    }

    Controller().EnterWalkMode(Eye, 0.0f);
    RunFrames();
    EXPECT_TRUE(reticle.IsShown());
    // The reticle floats 0.003 off the surface, here towards the viewer.
    EXPECT_THAT(reticle.Object().Position(), IsNear(Vector3(1.0f, 1.6f, 1.997f)));
    EXPECT_THAT(reticle.Object().Up(), IsNear(Axis::Back));
}

}  // namespace
}  // namespace omvira
