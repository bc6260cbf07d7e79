#pragma once

#include <optional>

#include "ar/Forward.h"
#include "ar/Tracking.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix.h"
#include "engine/math/Pose.h"
#include "engine/math/Ray.h"
#include "omvira/Prelude.h"

namespace omvira {

/// Map space: the local space of the scan's root object. The root follows an AR anchor in position and heading but
/// never tilts, and a second anchor on the floor's plane may hold its height.
class MapFrame {
public:
    static constexpr const char* RootName = "Room Surfaces (scanned)";
    static constexpr const char* AnchorName = "Room Scan Anchor";

    /// What one refresh did to the root.
    struct Movement {
        bool moved = false;  ///< also set, with both amounts 0, when the root got its first pose
        float movedMeters = 0.0f;
        float turnedDegrees = 0.0f;
    };

    /// Starts, or starts over, with map space's origin at the seed. True when an AR anchor holds it.
    bool Begin(ar::Origin* origin, ar::AnchorManager* anchorManager, const Vector3& seedWorld);

    /// Begins the frame on this object's local pose, in place of an anchor's.
    void UseFixedTransform(SceneObject* pose);

    /// Moves the root to where the anchors are now.
    Movement Refresh();

    /// From now on the root rises and sinks with this plane. False when it cannot, or already does.
    bool TryAttachFloor(const ar::Plane* floorPlane);
    void OnPlaneRemoved(ar::TrackableId planeId, const ar::Plane* subsumedBy);

    /// Shifts the whole map up by that many metres.
    void AddHeightOffset(float delta);
    [[nodiscard]] float HeightOffset() const { return heightOffset; }

    /// Destroys the root, with all that hangs under it, and the anchors.
    void Dispose();

    [[nodiscard]] bool IsBegun() const { return isBegun; }
    [[nodiscard]] bool IsAnchored() const { return fixedPose || poseAnchor; }
    [[nodiscard]] bool HasFloorAnchor() const { return floorAnchor != nullptr; }

    /// False only while a running AR session has lost the anchor.
    [[nodiscard]] bool IsTracking() const;

    /// Made on first use.
    SceneObject& Root();

    /// Without a root, map space is world space.
    [[nodiscard]] Matrix4x4 WorldToMap() const;
    [[nodiscard]] Matrix4x4 MapToWorld() const;
    [[nodiscard]] Vector3 ToMap(const Vector3& worldPoint) const { return MultiplyPoint(WorldToMap(), worldPoint); }
    [[nodiscard]] Ray ToMap(const Ray& worldRay) const;
    [[nodiscard]] Vector3 ToWorld(const Vector3& mapPoint) const { return MultiplyPoint(MapToWorld(), mapPoint); }
    [[nodiscard]] Pose ToWorld(const Pose& mapPose) const;
    [[nodiscard]] float ToWorldHeight(float mapHeight) const { return ToWorld(Axis::Up * mapHeight).y; }

private:
    [[nodiscard]] bool IsAnchorServiceRunning() const;
    void ReadAnchorPose();
    void ReadFloorAnchor();
    void Apply();
    void CreateAnchor();
    void DropFloorAnchor();
    void Release();

    Ref<SceneObject> parent;
    Ref<ar::AnchorManager> anchors;
    Ref<SceneObject> rootObject;
    Ref<SceneObject> anchorObject;
    Ref<ar::Anchor> poseAnchor;
    Ref<ar::Anchor> floorAnchor;
    ar::TrackableId floorPlaneId = ar::TrackableId::Invalid;
    Ref<SceneObject> fixedPose;
    Pose anchorPose;                      ///< in the parent's space
    std::optional<float> floorReference;  ///< the floor anchor's height above the root when it was first read
    float floorCorrection = 0.0f;
    float heightOffset = 0.0f;
    bool hasPose = false;
    bool isBegun = false;
};

}  // namespace omvira
