/*
 * Keeps the root object of the scanned map in place while tracking drifts. Begin puts an anchor at
 * the seed point; each Refresh then reads that anchor, or a fixed transform, and lets a floor
 * anchor correct the height. Apply combines them into a level pose for the root, and Refresh
 * reports how far that moved. The last good anchor pose and floor correction are kept, so the map
 * holds its place while tracking is lost.
 */
#include "omvira/scan/MapFrame.h"

#include <exception>

#include "ar/AnchorManager.h"
#include "ar/Origin.h"
#include "ar/Plane.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "omvira/core/utility/ObjectUtility.h"
#include "omvira/core/utility/OmviraLog.h"

namespace omvira {

namespace {

constexpr float MinHeadingSquared = 0.01f;  ///< of a forward axis seen from above, for it to give a yaw
constexpr float SameRotationDot = 0.999999f;
constexpr float MinTurnDegrees = 0.001f;
constexpr float MinMoveMeters = 0.00001f;

float HeadingOf(const Quaternion& rotation) {
    const Vector3 forward = rotation * Axis::Forward;
    // The limit is a squared length: a forward axis within about 5.7 degrees of vertical is too
    // short from above to give a steady yaw, so the right axis gives it instead.
    const bool isNearlyVertical = LengthSquared(XZ(forward)) < MinHeadingSquared;
    return YawOf(isNearlyVertical ? Cross(rotation * Axis::Right, Axis::Up) : forward);
}

MapFrame::Movement MovementBetween(const Pose& from, const Pose& to) {
    const float meters = Distance(from.position, to.position);
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // matches a turn of about 0.16 degrees; smaller ones count as none.
    const bool isSameRotation = std::abs(glm::dot(from.rotation, to.rotation)) > SameRotationDot;
    const float degrees = isSameRotation ? 0.0f : Angle(from.rotation, to.rotation);
    return {meters > MinMoveMeters || degrees > MinTurnDegrees, meters, degrees};
}

bool IsHeld(const ar::Anchor* anchor) {
    return anchor && !anchor->IsPending() && anchor->State() == ar::TrackingState::Tracking;
}

}  // namespace

bool MapFrame::Begin(ar::Origin* origin, ar::AnchorManager* anchorManager, const Vector3& seedWorld) {
    Release();
    anchors = anchorManager;
    parent = origin ? &ar::SessionSpace(origin->Object()) : nullptr;
    if (rootObject && rootObject->Parent() != parent) {
        // The scale is put back after the change of parent, so that the map keeps its size within
        // the new one.
        const Vector3 scale = rootObject->LocalScale();
        rootObject->SetParent(parent);
        rootObject->SetLocalScale(scale);
    }

    heightOffset = 0.0f;
    floorCorrection = 0.0f;
    isBegun = true;
    anchorPose = {};
    if (parent) {
        // Anchor poses are local to the session space, as is the root.
        anchorPose.position = parent->InverseTransformPoint(seedWorld);
        CreateAnchor();
    }
    Apply();
    // False when there is no origin or no anchor manager; the frame still works then, but without
    // an anchor to follow.
    return poseAnchor != nullptr;
}

void MapFrame::UseFixedTransform(SceneObject* pose) {
    fixedPose = pose;
    isBegun = true;
}

MapFrame::Movement MapFrame::Refresh() {
    if (!isBegun) return {};
    ReadAnchorPose();
    // Root() clears `hasPose` when it has to create the object, so the flag must be read after
    // this line.
    const Pose before = Root().LocalPose();
    const bool hadPose = hasPose;
    Apply();
    // A first pose counts as moved, with no distance, as there is nothing to measure from.
    return hadPose ? MovementBetween(before, Root().LocalPose()) : Movement{.moved = true};
}

void MapFrame::ReadAnchorPose() {
    if (fixedPose) {
        anchorPose = fixedPose->LocalPose();
    } else if (parent) {
        if (!anchorObject) {
            // The anchor's object is gone, so a new one starts at the last known pose.
            CreateAnchor();
        } else if (IsHeld(poseAnchor)) {
            // While the anchor is pending or lost, the last pose stays in use.
            anchorPose = anchorObject->LocalPose();
        }
        ReadFloorAnchor();
    }
}

void MapFrame::ReadFloorAnchor() {
    if (!IsHeld(floorAnchor)) return;
    const float height = parent->InverseTransformPoint(floorAnchor->Object().Position()).y;
    // The first reading takes the present height as its reference, so attaching a floor does not
    // make the map jump.
    if (!floorReference) floorReference = height - (anchorPose.position.y + floorCorrection);
    // Cancels the pose anchor's own height, so the map rises and sinks with the floor. With a
    // reference of -1.40, a floor now at -1.45 and the anchor at 0.02, the correction is -0.07 and
    // the map stands at -0.05.
    floorCorrection = height - *floorReference - anchorPose.position.y;
}

bool MapFrame::TryAttachFloor(const ar::Plane* floorPlane) {
    if (!isBegun || !floorPlane || !IsAnchorServiceRunning()) return false;
    // Attaching again to the same plane would only reset the reference.
    if (floorPlane->State() != ar::TrackingState::Tracking || floorPlane->Id() == floorPlaneId) return false;

    ar::Anchor* attached = nullptr;
    try {
        attached = &anchors->AttachAnchor(*floorPlane, {WithY(Root().Position(), floorPlane->Object().Position().y)});
    } catch (const std::exception& error) {
        OmviraLog::Warning(std::string("The room scan could not anchor to the floor plane: ") +
                           engine::Log::Explained(error));
        return false;
    }
    // The old anchor goes only once the new one exists, so a failed attempt leaves it in use.
    DropFloorAnchor();
    floorAnchor = attached;
    floorPlaneId = floorPlane->Id();
    return true;
}

void MapFrame::OnPlaneRemoved(ar::TrackableId planeId, const ar::Plane* subsumedBy) {
    if (!floorAnchor || planeId != floorPlaneId) return;
    DropFloorAnchor();
    // The plane that absorbed the old one takes over. Without one, the last correction stays.
    TryAttachFloor(subsumedBy);
}

void MapFrame::AddHeightOffset(float delta) {
    heightOffset += delta;
    if (isBegun) Apply();
}

void MapFrame::Dispose() {
    Release();
    ObjectUtility::SafeDestroy(rootObject);
    rootObject = nullptr;
    hasPose = false;
    isBegun = false;
}

bool MapFrame::IsTracking() const {
    // With a fixed pose, or no anchor that could be lost, there is nothing to wait for.
    if (fixedPose || !poseAnchor || !IsAnchorServiceRunning()) return true;
    return poseAnchor->IsPending() || poseAnchor->State() == ar::TrackingState::Tracking;
}

SceneObject& MapFrame::Root() {
    if (!rootObject) {
        rootObject = &SceneObject::Create(RootName, parent);
        hasPose = false;
    }
    return *rootObject;
}

Matrix4x4 MapFrame::WorldToMap() const {
    return rootObject ? rootObject->WorldToLocal() : Matrix4x4();
}

Matrix4x4 MapFrame::MapToWorld() const {
    return rootObject ? rootObject->LocalToWorld() : Matrix4x4();
}

Ray MapFrame::ToMap(const Ray& worldRay) const {
    const Matrix4x4 worldToMap = WorldToMap();
    return {MultiplyPoint(worldToMap, worldRay.origin), MultiplyVector(worldToMap, worldRay.direction)};
}

Pose MapFrame::ToWorld(const Pose& mapPose) const {
    if (!rootObject) return mapPose;
    return {ToWorld(mapPose.position), rootObject->Rotation() * mapPose.rotation};
}

bool MapFrame::IsAnchorServiceRunning() const {
    return anchors && anchors->IsRunning();
}

void MapFrame::Apply() {
    const float height = anchorPose.position.y + floorCorrection + heightOffset;
    // Only the yaw is taken from the anchor, so the map stays level however the anchor tilts.
    Root().SetLocalPose({WithY(anchorPose.position, height), YawRotation(HeadingOf(anchorPose.rotation))});
    hasPose = true;
}

void MapFrame::CreateAnchor() {
    anchorObject = &SceneObject::Create(AnchorName, parent);
    anchorObject->SetLocalPose(anchorPose);
    // Without a manager the object still marks the pose, but nothing tracks it.
    poseAnchor = anchors ? &anchorObject->AddComponent<ar::Anchor>() : nullptr;
}

void MapFrame::DropFloorAnchor() {
    if (floorAnchor) ObjectUtility::SafeDestroy(&floorAnchor->Object());
    floorAnchor = nullptr;
    floorPlaneId = ar::TrackableId::Invalid;
    // The next floor anchor takes its own reference. The correction is left alone, so the height
    // does not change here.
    floorReference.reset();
}

void MapFrame::Release() {
    DropFloorAnchor();
    ObjectUtility::SafeDestroy(anchorObject);
    anchorObject = nullptr;
    poseAnchor = nullptr;
}

}  // namespace omvira
