/*
 * Plays presses, drags, keys, wheel and touches through a wired session and checks what the
 * controller places, selects, moves or deletes. A press is settled on release: short and nearly
 * still, it is a tap, which goes to a tap handler if one wanted it at the press, and otherwise
 * selects, deselects or places. Past the tap distance it becomes a drag of the object under it.
 * Tests set up the config and the phone's planes before they start the session, since the start
 * reads them. Refusals are read from the collected notices, which are compared as a whole list.
 */
#include "engine/ui/UIDocument.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/content/OmviraObjectFactory.h"
#include "omvira/content/PlacedObjectRegistry.h"
#include "omvira/interaction/InteractionController.h"
#include "omvira/interaction/ObjectManipulator.h"
#include "omvira/interaction/UIPointerGuard.h"
#include "support/WiredSession.h"

namespace omvira {
namespace {

using testing::ElementsAre;

constexpr Vector2 Center{640.0f, 360.0f};
// Screen heights count upwards from the bottom edge, so this point lies far above the view and its
// ray meets no floor.
constexpr Vector2 Sky{640.0f, 7200.0f};
constexpr Vector3 Spot{0.5f, 0.0f, 0.2f};
constexpr Vector3 OtherSpot{-0.5f, 0.0f, 0.0f};
constexpr float Millimetre = 0.001f;
constexpr int WallPlaceable = 1;

struct TapCounter final : Component, ITapHandler {
    [[nodiscard]] bool WantsTap() const override { return wantsTap; }
    void OnTap(const Vector2&) override { ++taps; }

    // Tests flip this between press and release to show at which moment the controller asks.
    bool wantsTap = true;
    int taps = 0;
};

class Interaction : public WiredSession {
protected:
    TapCounter& PushHandler() {
        // Gives each handler an object of its own, so that a test can destroy one without the
        // other.
        auto& handler = SceneObject::Create("Module").AddComponent<TapCounter>();
        interaction->PushTapHandler(&handler);
        return handler;
    }

    [[nodiscard]] Vector2 PointOn(const OmviraObject& object) const {
        // Aims 0.1 above the object's origin, in its own space, to hit its body rather than the
        // floor at its foot. The point follows the object, so ask again after a move.
        return OnScreen(object.Object().TransformPoint({0.0f, 0.1f, 0.0f}));
    }

    OmviraObject& PlaceAndSelect(const Vector3& point) {
        OmviraObject& object = PlaceAt(point);
        // Placing leaves nothing selected, hence the second tap.
        Tap(PointOn(object));
        return object;
    }
};

TEST_F(Interaction, ATapPlacesAnObjectThatFacesTheViewerAndTheNextTapsSelectAndDeselect) {
    Start();
    OmviraObject& crate = PlaceAt(Spot);
    EXPECT_THAT(crate.Object().Position(), IsNear(Spot, Millimetre));
    // The viewer stands at z = -1.357. From the spot that is (-0.5, 0, -1.557), about (-0.31, 0,
    // -0.95) once normalized; the direction has no height, so the crate stays upright.
    EXPECT_THAT(crate.Object().Forward(), IsNear(Normalized(Vector3(0.0f, 0.0f, -1.357f) - Spot), Millimetre));
    EXPECT_EQ(crate.Object().Parent(), manager->PlacedObjectsRoot());
    EXPECT_EQ(interaction->Selected(), nullptr);

    Tap(PointOn(crate));
    EXPECT_EQ(interaction->Selected(), &crate);
    // With something selected, a tap on free floor just deselects. The same tap once more places
    // an object.
    Tap(OnScreen(OtherSpot));
    EXPECT_EQ(interaction->Selected(), nullptr);
    EXPECT_EQ(PlacedCount(), 1);
    Tap(OnScreen(OtherSpot));
    EXPECT_EQ(PlacedCount(), 2);
    EXPECT_THAT(notices, ElementsAre());
}

TEST_F(Interaction, APressIsATapUpTo25PixelsAndFourTenthsOfASecond) {
    // The first case sits on both limits and still counts. The others pass one limit each: the
    // distance by a hundredth of a pixel, or the time by one frame.
    const struct {
        float pixels;
        int frames;
        int placed;
    } cases[] = {{25.0f, 12, 1}, {25.01f, 1, 0}, {0.0f, 13, 0}};
    for (const auto& test : cases) {
        // Starts afresh, or the object placed by the first case would count in the next, which
        // expects none.
        Start();
        PressAt(Center);
        RunFrames(test.frames - 1);
        ReleaseAt(Center + Vector2(test.pixels, 0.0f));
        EXPECT_EQ(PlacedCount(), test.placed) << test.pixels << " px in " << test.frames << " frames";
    }
}

TEST_F(Interaction, SaysWhyATapPlacesNothing) {
    config->maxPlacedObjects = 1;
    // The added entry has no prefab and lands at index 2, the last one. Index 3 is therefore past
    // the end, and the tap after it is answered like the one for index 0.
    config->placeables.emplace_back();
    Start();
    for (const int index : {2, WallPlaceable, 0, 3}) {
        interaction->SelectPlaceable(index);
        Tap(Sky);
    }
    PlaceAt(Spot);
    Tap(Center);
    EXPECT_THAT(notices, ElementsAre("This object has no prefab. Check the Content tab.", "Click on the wall.",
                                     "Click on the grid.", "Click on the grid.",
                                     "Limit reached (1 objects). Delete or clear objects first."));

    notices.clear();
    // No planes were added, so the phone knows neither floor nor wall yet.
    StartOnPhone();
    Tap(Center);
    interaction->SelectPlaceable(WallPlaceable);
    Tap(Center);
    EXPECT_THAT(notices, ElementsAre("No surface there yet. Keep scanning.",
                                     "No wall there yet. Point the phone at the wall for a moment, or scan the room."));
}

TEST_F(Interaction, ADragMovesTheObjectOnceItIsPastTheTapDistanceAndSkipsMisses) {
    Start();
    OmviraObject& crate = PlaceAt(Spot);
    const Quaternion rotation = crate.Object().Rotation();

    PressAt(PointOn(crate));
    // One pixel short of the 25 that a tap may travel, so the crate must not move yet.
    Send(MouseMove{PointOn(crate) + Vector2(24.0f, 0.0f)});
    EXPECT_THAT(crate.Object().Position(), IsNear(Spot, Millimetre));
    Send(MouseMove{OnScreen(OtherSpot)});
    // This ray hits nothing: the crate stays at the last spot that was hit, and no notice appears.
    Send(MouseMove{Sky});
    ReleaseAt(Sky);

    EXPECT_THAT(crate.Object().Position(), IsNear(OtherSpot, Millimetre));
    // Facing the viewer is settled when an object is placed; a drag along the floor leaves the
    // rotation alone.
    EXPECT_THAT(crate.Object().Rotation(), IsNear(rotation));
    EXPECT_THAT(notices, ElementsAre());
}

TEST_F(Interaction, KeysTurnScaleAndDeleteTheSelection) {
    Start();
    // A Ref reads as empty once its object is gone, which the last check relies on.
    const Ref crate = &PlaceAndSelect({});
    HoldKey(Key::E, 0.5f);
    HoldKey(Key::Q, 0.25f);
    // Placed at the origin, the crate faces the viewer at 180°. Half a second of E and a quarter
    // of Q leave a quarter second of turning, 30° at 120° per second.
    EXPECT_NEAR(crate->Manipulator()->YawDegrees(), 210.0f, 0.01f);

    Send(KeyChange{Key::Shift, true});
    // The scroll of 0.005 must count for nothing, or the result would not be exactly 1.1.
    for (const float wheel : {3.0f, 1.0f, 0.005f, -2.0f}) Send(MouseScroll{wheel});
    EXPECT_FLOAT_EQ(crate->Manipulator()->ScaleMultiplier(), 1.1f);

    HoldKey(Key::Backspace);
    EXPECT_FALSE(crate);
}

TEST_F(Interaction, TwoFingersScaleAndTwistTheSelectionAndTheirLiftingIsNoTap) {
    Start();
    OmviraObject& crate = PlaceAndSelect({});
    const Vector2 first{200.0f, 200.0f};

    Send(Touch{1, first, TouchPhase::Began});
    Send(Touch{2, first + Vector2(100.0f, 0.0f), TouchPhase::Began});
    // The second finger goes from 100 pixels right of the first to 200 above it. The doubled
    // distance doubles the scale, and the quarter turn counterclockwise takes the yaw from 180° to
    // 90°.
    Send(Touch{2, first + Vector2(0.0f, 200.0f), TouchPhase::Held});
    Send(Touch{2, first + Vector2(0.0f, 200.0f), TouchPhase::Ended});
    // This finger never moved, so taken for a tap on free floor its lifting would deselect the
    // crate.
    Send(Touch{1, first, TouchPhase::Ended});

    EXPECT_FLOAT_EQ(crate.Manipulator()->ScaleMultiplier(), 2.0f);
    EXPECT_NEAR(crate.Manipulator()->YawDegrees(), 90.0f, 0.01f);
    EXPECT_EQ(interaction->Selected(), &crate);
}

TEST_F(Interaction, ImageContentIsSelectedButNeitherDraggedNorDeleted) {
    Start();
    const Ref content =
        &OmviraObjectFactory::SpawnImageContent({}, SceneObject::Create("Image"), {0.2f, 0.2f}, nullptr);
    Drag(Center, OnScreen(Spot));
    HoldKey(Key::Delete);

    // Asserted, not just expected, because the lines below dereference it.
    ASSERT_TRUE(content);
    EXPECT_EQ(interaction->Selected(), content);
    EXPECT_THAT(content->Object().Position(), IsNear(Vector3()));
}

TEST_F(Interaction, TheTopHandlerThatWantsTapsAtThePressGetsTheTap) {
    Start();
    OmviraObject& crate = PlaceAt(Spot);
    TapCounter& lower = PushHandler();
    TapCounter& upper = PushHandler();

    PressAt(PointOn(crate));
    // The choice was made at the press: upper still gets this tap, and the crate under it is not
    // selected.
    upper.wantsTap = false;
    ReleaseAt(PointOn(crate));
    EXPECT_EQ(upper.taps, 1);
    EXPECT_EQ(interaction->Selected(), nullptr);

    PressAt(Center);
    upper.wantsTap = true;
    ReleaseAt(Center);
    // Pushing a handler again brings it to the top, so lower gets the tap although upper wants it
    // too. One removal is still enough for it afterwards.
    interaction->PushTapHandler(&lower);
    Tap(Center);
    EXPECT_EQ(lower.taps, 2);

    interaction->RemoveTapHandler(&lower);
    interaction->RemoveTapHandler(&upper);
    EXPECT_FALSE(interaction->IsTapCaptured());
    EXPECT_EQ(PlacedCount(), 1);
}

TEST_F(Interaction, AHandlerThatDiesDuringAPressTakesItsTapAlongAndBlocksNobody) {
    Start();
    TapCounter& lower = PushHandler();
    TapCounter& upper = PushHandler();

    PressAt(Center);
    upper.Object().Destroy();
    RunFrames();
    ReleaseAt(Center);
    // The tap is lost with its handler: it neither falls to the one below nor places an object.
    EXPECT_EQ(lower.taps, 0);
    EXPECT_EQ(PlacedCount(), 0);

    Tap(Center);
    EXPECT_EQ(lower.taps, 1);
}

TEST_F(Interaction, AnObjectThatIsDestroyedDuringItsDragReadsAsNone) {
    // Three ways to go: cleared by the manager, deleted by key, or destroyed directly without
    // either being told.
    const std::function<void(OmviraObject&)> ends[] = {
        [&](OmviraObject&) { manager->ClearPlacedObjects(); },
        [&](OmviraObject&) { HoldKey(Key::Delete); },
        [&](OmviraObject& object) { object.Object().Destroy(); },
    };
    for (const auto& end : ends) {
        Start();
        OmviraObject& crate = PlaceAt(Spot);
        std::vector<bool> announced;
        // A pointer is stored as whether it was null: true when the drag selects the crate, then a
        // single false when it goes.
        const Subscription listening =
            interaction->SelectionChanged.Subscribe([&](OmviraObject* object) { announced.push_back(object); });

        // Kept from before the press, as the crate can no longer be asked once it is gone.
        const Vector2 start = PointOn(crate);
        PressAt(start);
        Send(MouseMove{Center});
        end(crate);
        Send(MouseMove{OnScreen(OtherSpot)});
        // Back at the pressed point the distance is zero again, but a press that became a drag
        // does not turn into a tap.
        ReleaseAt(start);

        EXPECT_EQ(interaction->Selected(), nullptr);
        EXPECT_THAT(announced, ElementsAre(true, false));
        EXPECT_EQ(PlacedCount(), 0);
    }
}

TEST_F(Interaction, APressOverTheUserInterfaceNeverReachesTheScene) {
    Start();
    auto& document = SceneObject::Create("HUD").AddComponent<UIDocument>();
    const auto topLeftPanel = document.Root()->AddNew<UIElement>();
    topLeftPanel->style.width = 700.0f;
    topLeftPanel->style.height = 400.0f;
    UIPointerGuard::Register(&document);

    Tap(Center);
    EXPECT_EQ(PlacedCount(), 0);
    // The panel covers the top 400 pixels. Counted from the bottom, 100 lies below it, while the
    // centre at 360 lies behind it.
    Tap({640.0f, 100.0f});
    EXPECT_EQ(PlacedCount(), 1);

    document.SetEnabled(false);
    EXPECT_FALSE(UIPointerGuard::IsOverUI(Center));
    // Enabled again so that the last check sees the effect of the destruction, not of the switch.
    document.SetEnabled(true);
    document.Destroy();
    RunFrames();
    EXPECT_FALSE(UIPointerGuard::IsOverUI(Center));
}

TEST_F(Interaction, AWallObjectKeepsItsTurnFromWallToWallAndAResetBringsItsFirstWallBack) {
    // The two walls face -Z and -X, so an object that looks out of them has a yaw of 180° or -90°.
    provider.AddPlane({{0.0f, 1.0f, 3.0f}, Euler(-90.0f, 0.0f, 0.0f)}, ar::PlaneAlignment::Vertical);
    provider.AddPlane({{1.5f, 1.0f, 1.0f}, Euler(0.0f, 0.0f, 90.0f)}, ar::PlaneAlignment::Vertical);
    const Vector3 onFrontWall{0.0f, 0.5f, 3.0f};
    const Vector3 onRightWall{1.5f, 0.5f, 2.5f};
    StartOnPhone();
    interaction->SelectPlaceable(WallPlaceable);
    OmviraObject& clock = PlaceAt(onFrontWall);
    const Quaternion tilt = AngleAxis(30.0f, Axis::Forward);

    clock.Manipulator()->RotateYaw(30.0f);
    Drag(PointOn(clock), OnScreen(onRightWall));
    EXPECT_THAT(clock.Object().Position(), IsNear(onRightWall, Millimetre));
    // On a wall the turn goes about the axis that points out of it. The 30° survive the change of
    // wall, while the facing is that of the new one.
    EXPECT_THAT(clock.Object().Rotation(), IsNear(YawRotation(-90.0f) * tilt, 0.1f));

    clock.Manipulator()->ResetPose();
    Drag(PointOn(clock), OnScreen(onFrontWall + Axis::Left));
    EXPECT_THAT(clock.Object().Position(), IsNear(onFrontWall + Axis::Left, Millimetre));
    // The reset also dropped the 30° turn, so the drag along the front wall ends without a tilt.
    EXPECT_THAT(clock.Object().Rotation(), IsNear(YawRotation(180.0f), 0.1f));
}

}  // namespace
}  // namespace omvira
