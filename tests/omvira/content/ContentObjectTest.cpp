/*
 * Puts placed content through a running session and checks how its label, ring, collider, holder
 * and registry behave. The helpers build objects through OmviraObjectFactory, the tests act on
 * them through the manipulator or the object itself, and frames are run where an effect needs
 * them, such as a destruction. A Ref is used to watch an object: it turns false once that object
 * is gone.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/text/RichText.h"
#include "omvira/content/InfoLabel.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/content/OmviraObjectFactory.h"
#include "omvira/content/PlacedObjectRegistry.h"
#include "omvira/core/utility/ObjectUtility.h"
#include "omvira/interaction/ObjectManipulator.h"
#include "omvira/scanner/SurfaceHolder.h"
#include "support/WiredSession.h"

namespace omvira {
namespace {

class Content : public WiredSession {
protected:
    Content() { Start(); }

    static OmviraObject& Spawn(const PlaceableItem& item, const Pose& pose = {}) {
        return OmviraObjectFactory::SpawnPlaceable(item, pose, nullptr, {0.2f, 5.0f}, nullptr);
    }

    static OmviraObject& Card(SceneObject& target, const InfoLabelData& info = {}) {
        return OmviraObjectFactory::AttachInfoCard(target, "Card", info, nullptr);
    }

    // Takes the ring's points to world space, so the owner's scale and tilt are part of what is
    // measured. No caller selects the object first, so the ring has to exist as a child from the
    // moment of spawning.
    static void ExpectRing(const OmviraObject& object, const Vector3& center, float radius) {
        const SceneObject& ring = *object.Object().FindChild("Selection Ring");
        EXPECT_THAT(ring.Position(), IsNear(center));
        for (const Vector3& point : ring.GetComponent<LineRenderer>()->points) {
            ASSERT_NEAR(Distance(ring.TransformPoint(point), center), radius, 1e-4f);
        }
    }
};

// Title and body are trimmed, and the line break appears only when both have something left. A
// blank title takes its tags with it.
TEST(InfoLabel, SetsTheTitleApartFromTheBody) {
    EXPECT_EQ(InfoLabel::FormatText({" Fox ", " A hunter. "}, OmviraTheme::FallbackAccent),
              "<b><color=#FFEB04><size=125%>Fox</size></color></b>\nA hunter.");
    EXPECT_EQ(InfoLabel::FormatText({"Fox", " "}, OmviraTheme().labelTitleColor),
              "<b><color=#FFCC00><size=125%>Fox</size></color></b>");
    EXPECT_EQ(InfoLabel::FormatText({" ", " A hunter. "}, Colors::White), "A hunter.");
}

// Parsing removes the tags that FormatText puts round the title, so the joined runs are the text a
// user reads. An unknown tag, a closing tag without its opening and a tag that never ends must
// survive as plain characters.
TEST(InfoLabel, ShowsBrokenAndUnknownMarkupAsItWasWritten) {
    std::string shown;
    for (const TextRun& run : ParseRichText(InfoLabel::FormatText({"1 < 2 &", "<blink>a</i> <b"}, Colors::White))) {
        shown += run.text;
    }
    EXPECT_EQ(shown, "1 < 2 &\n<blink>a</i> <b");
}

TEST_F(Content, ALabelFloatsAboveItsObjectFacesTheCameraAndGoesWithIt) {
    OmviraObject& crate = Spawn({.prefab = BoxPrefab(), .info = {"Crate", "", true}});
    const Ref label = &crate.Label()->Object();
    crate.Manipulator()->MoveTo({1.0f, 0.0f, 0.0f});
    crate.Manipulator()->SetScaleMultiplier(2.0f);
    RunFrames();

    EXPECT_THAT(label->Position(), IsNear(Vector3(1.0f, 0.45f, 0.0f)));
    // The label's forward points away from the camera. Height is taken out of the direction, so
    // the label stays upright when the camera looks down on it.
    const Vector3 fromCamera = label->Position() - Camera::Main()->Object().Position();
    EXPECT_THAT(label->Forward(), IsNear(Normalized(WithY(fromCamera, 0.0f))));

    // Hidden first, so that the label must go with its object even while it is not shown.
    crate.SetLabelVisible(false);
    crate.Object().Destroy();
    RunFrames();
    EXPECT_FALSE(label);
}

TEST_F(Content, ALabelWithoutAnOwnerRemovesItselfAfterItsTarget) {
    SceneObject& target = SceneObject::Create("Stop");
    // Made directly and not through the factory, so there is no OmviraObject to take the label
    // away. It has to notice by itself that its target is gone.
    const Ref label = &InfoLabel::Create(target, {"Stop", "", true}, nullptr);
    target.Destroy();
    RunFrames(2);
    EXPECT_FALSE(label);
}

TEST_F(Content, AWantedLabelShowsOnlyWhileItsObjectDoes) {
    OmviraObject& crate = Spawn({.prefab = BoxPrefab(), .info = {"Crate"}});
    crate.Object().SetActive(false);
    // The wish is kept while the object is inactive and takes effect on activation, without a
    // second call and without a frame in between.
    crate.SetLabelVisible(true);
    EXPECT_FALSE(crate.IsLabelVisible());
    crate.Object().SetActive(true);
    EXPECT_TRUE(crate.IsLabelVisible());
    crate.SetEnabled(false);
    EXPECT_FALSE(crate.IsLabelVisible());
}

TEST_F(Content, AnInfoCardsLabelFollowsTheSelectionUnlessItShowsFromTheStart) {
    for (const bool showOnStart : {false, true}) {
        OmviraObject& card = Card(SceneObject::Create("Globe"), {"Globe", "", showOnStart});
        card.SetSelected(true);
        EXPECT_TRUE(card.IsLabelVisible());
        card.SetSelected(false);
        // Deselecting returns the label to its start setting instead of simply hiding it.
        EXPECT_EQ(card.IsLabelVisible(), showOnStart);
    }
}

TEST_F(Content, ALabelIsTheContentOfAnImageWithoutAModel) {
    const auto showsLabel = [](const PrefabPtr& prefab) {
        const ImageTargetItem item{.prefab = prefab, .info = {"Whale"}};
        return OmviraObjectFactory::SpawnImageContent(item, SceneObject::Create("Image"), {0.2f, 0.1f}, nullptr)
            .IsLabelVisible();
    };
    EXPECT_TRUE(showsLabel(nullptr));
    EXPECT_FALSE(showsLabel(BoxPrefab()));
}

TEST_F(Content, TheRingLiesRoundAtTheFootWhateverTheScaleAndTilt) {
    // The radius grows with the scale, 0.23 here at scale 2 against 0.115 for the same box at
    // scale 1 below, while the lift above the foot stays 0.005.
    ExpectRing(Spawn({.prefab = BoxPrefab(), .defaultScale = 2.0f}), {0.0f, 0.005f, 0.0f}, 0.23f);
    // Without a model the object counts as a cube of 0.1: half a side times 1.15 gives 0.0575, and
    // the foot at -0.05 plus the lift gives -0.045.
    ExpectRing(Card(SceneObject::Create("Empty")), {0.0f, -0.045f, 0.0f}, 0.0575f);

    SceneObject& board = SceneObject::Create("Board");
    AddPrimitive(board, Primitive::Cube);
    // The longer side on the ground sets the ring: half of 0.4 times 1.15 is 0.23. The foot is at
    // -0.5, so the ring lies at -0.495.
    board.SetLocalScale({0.4f, 1.0f, 0.02f});
    ExpectRing(Card(board), {0.0f, -0.495f, 0.0f}, 0.23f);

    SceneObject& poster = SceneObject::Create("Poster on a wall");
    // The turn makes the poster's own up point along -z, so the lift of 0.005 has to show up in z
    // and not in y.
    poster.SetRotation(Euler(-90.0f, 0.0f, 0.0f));
    ExpectRing(OmviraObjectFactory::SpawnImageContent({.prefab = BoxPrefab()}, poster, {0.4f, 0.6f}, nullptr),
               {0.0f, 0.0f, -0.005f}, 0.115f);
}

TEST_F(Content, AnObjectHungFromAHolderStandsOnItKeepsItsResetAndIsNotLoweredBelowIt) {
    const Ref anchor = &SceneObject::Create("Anchor");
    anchor->SetWorldPose({{1.0f, 0.0f, 1.0f}, YawRotation(30.0f)});
    OmviraObject& crate = Spawn({.prefab = BoxPrefab()}, {{0.0f, 0.5f, 2.0f}, YawRotation(70.0f)});
    crate.SetAnchorHolder(anchor);
    crate.Manipulator()->Raise(-1.0f);
    EXPECT_NEAR(crate.Object().Position().y, -0.5f, 1e-5f) << "an anchor sets no floor";

    const Ref holder = &SceneObject::Create("Holder").AddComponent<SurfaceHolder>();
    holder->Object().SetWorldPose({{2.0f, 0.74f, 2.0f}, YawRotation(-40.0f)});
    crate.HangFrom(*holder);
    crate.Manipulator()->RotateYaw(45.0f);
    // On a SurfaceHolder the same lowering stops at local height 0, where the plain anchor let the
    // crate sink from 0.5 to -0.5.
    crate.Manipulator()->Raise(-1.0f);
    EXPECT_EQ(crate.Object().LocalPosition().y, 0.0f);
    crate.Manipulator()->MoveTo({3.0f, 1.0f, 3.0f});
    // Hanging from the same holder again must put the moved crate back on it. The holder must not
    // be removed as if it were being replaced, which is what happened to the anchor.
    crate.HangFrom(*holder);
    RunFrames();

    EXPECT_FALSE(anchor);
    ASSERT_TRUE(holder);
    EXPECT_EQ(crate.AnchorHolder(), &holder->Object());
    EXPECT_EQ(crate.Object().Parent(), &holder->Object());
    EXPECT_THAT(crate.Object().LocalPosition(), IsNear(Vector3()));

    // Reset means the holder's position but the yaw of 70 from spawning, without the 45 added
    // since and without the holder's own -40.
    crate.Manipulator()->ResetPose();
    EXPECT_THAT(crate.Object().Position(), IsNear(holder->Object().Position()));
    EXPECT_THAT(crate.Object().Rotation(), IsNear(YawRotation(70.0f), 0.1f));
}

TEST_F(Content, AMadeColliderFitsTheModelWhicheverWayItFaces) {
    const Vector3 size{1.0f, 0.4f, 0.1f};
    // Scale 2 and a quarter turn would double the world bounds and swap their x and z. The
    // collider must still get the model's own unscaled size, with its centre half the height above
    // the foot.
    SceneObject& bench = Spawn({.prefab = BoxPrefab(size), .defaultScale = 2.0f}, {{}, YawRotation(90.0f)}).Object();

    const auto& box = *bench.GetComponent<BoxCollider>();
    EXPECT_THAT(box.size, IsNear(size));
    EXPECT_THAT(box.center, IsNear(Vector3(0.0f, 0.2f, 0.0f)));
    EXPECT_THAT(bench.Rotation(), IsNear(YawRotation(90.0f)));
    EXPECT_EQ(&ObjectUtility::EnsureCollider(bench), &box);
    // A negative divisor still gives a positive result here, and a zero divisor gives the dividend
    // back.
    EXPECT_EQ(ObjectUtility::SafeDivide(1.0f, -4.0f), 0.25f);
    EXPECT_EQ(ObjectUtility::SafeDivide(3.0f, 0.0f), 3.0f);
}

TEST_F(Content, TheRegistryAnnouncesOnlyItsOwnChanges) {
    // A limit of 0 works as 1: one listed object fills the registry, and there is room again once
    // it is gone.
    PlacedObjectRegistry registry(0);
    int changes = 0;
    const Subscription listening = registry.Changed.Subscribe([&] { ++changes; });
    const Ref listed = &Spawn({.prefab = BoxPrefab()});
    const Ref unlisted = &Spawn({.prefab = BoxPrefab()});

    registry.Add(listed);
    // Neither adding the same object twice nor removing one that was not listed may count as a
    // change. The unlisted object must also survive its removal.
    registry.Add(listed);
    registry.Remove(unlisted);
    EXPECT_FALSE(registry.CanPlace());

    // The destroyed object frees its place without an announcement, so the count is still 1 until
    // Clear raises it to 2.
    listed->Object().Destroy();
    RunFrames();
    EXPECT_TRUE(registry.CanPlace());
    EXPECT_TRUE(unlisted);
    EXPECT_EQ(changes, 1);

    registry.Clear();
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace omvira
