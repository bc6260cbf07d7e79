/*
 * Turns each frame's input into selecting, placing, moving, turning, scaling and deleting objects.
 * Update reads one GestureFrame, handles the keys, and then passes it to the two-finger or the
 * one-pointer path. A press is a small record that BeginPress fills, ContinuePress uses for
 * dragging and EndPress takes away, deciding there whether it was a tap. Surfaces come from the
 * scanned room once there is one, else from the manager's active surface.
 */
#include "omvira/interaction/InteractionController.h"

#include <algorithm>
#include <utility>

#include "engine/authoring/Fields.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/content/OmviraObjectFactory.h"
#include "omvira/content/PlacedObjectRegistry.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/core/texts/PlaceableText.h"
#include "omvira/core/texts/WallText.h"
#include "omvira/interaction/GestureReader.h"
#include "omvira/interaction/ManipulationMath.h"
#include "omvira/interaction/ObjectManipulator.h"
#include "omvira/interaction/TapClassifier.h"
#include "omvira/interaction/UIPointerGuard.h"
#include "omvira/placement/IPlacementSurface.h"
#include "omvira/placement/IWallPlacementSurface.h"
#include "omvira/placement/PlacementReticle.h"
#include "omvira/scanner/RoomScanText.h"
#include "omvira/scanner/RoomScanner.h"

namespace omvira {
namespace {

SurfaceAnswer AnswerOf(const std::optional<SurfaceHit>& hit) {
    // No hit leaves the refusal empty, and PlaceOnFloor then chooses a general text. A blocked hit
    // has its own refusal and no pose.
    if (!hit) return {};
    if (hit->blocked) return {.refusal = hit->behindWall ? RoomScanText::WallThere : RoomScanText::ObstacleThere};
    return {hit->pose, hit->levelId};
}

}  // namespace

void InteractionController::SelectPlaceable(int index) {
    if (manager && index >= 0 && index < std::ssize(manager->Config().placeables)) selectedPlaceableIndex = index;
}

const PlaceableItem* InteractionController::SelectedPlaceable() const {
    if (!manager || manager->Config().placeables.empty()) return nullptr;

    const auto& placeables = manager->Config().placeables;
    // The index is clamped again because the list may be shorter than the index expects: 4 with
    // three entries reads entry 2. The entry itself may be empty, which gives null.
    const std::optional<PlaceableItem>& item =
        placeables[std::clamp(selectedPlaceableIndex, 0, static_cast<int>(placeables.size()) - 1)];
    return item ? &*item : nullptr;
}

void InteractionController::Select(OmviraObject* target) {
    // A null target is checked against the flag and not against selected, which already reads as
    // null once the object is destroyed. The listeners are still told, and only once.
    if (target ? target == selected : !hasAnnouncedSelection) return;

    if (selected) selected->SetSelected(false);
    selected = target;
    hasAnnouncedSelection = target != nullptr;
    if (target) target->SetSelected(true);
    // Raised last, so a listener that asks the controller already sees the new selection.
    SelectionChanged.Raise(target);
}

void InteractionController::DeleteSelected() {
    OmviraObject* object = selected;
    if (!manager || !object || !object->IsPlaced()) return;

    // Clears first, while the object still exists to be told that it is no longer selected. The
    // local pointer keeps it for the removal.
    ClearSelection();
    manager->Registry().Remove(object);
}

SurfaceAnswer InteractionController::TryGetSurface(const Vector2& screenPosition) const {
    // A scanned room answers alone: where it has no hit, the active surface is not tried instead.
    if (manager && manager->HasScannedRoom()) return AnswerOf(manager->RoomScanner()->TryGetHit(screenPosition));

    IPlacementSurface* surface = manager ? manager->ActiveSurface() : nullptr;
    return {surface ? surface->TryGetPose(screenPosition) : std::nullopt};
}

std::optional<Pose> InteractionController::TryGetWallPose(const Vector2& screenPosition) const {
    // A cast of null, or of a surface that has no walls to offer, gives null and so no pose.
    auto* surface = dynamic_cast<IWallPlacementSurface*>(manager ? manager->ActiveSurface() : nullptr);
    return surface ? surface->TryGetWallPose(screenPosition) : std::nullopt;
}

void InteractionController::ListFields(Fields& fields) {
    fields("tapMaxMovePixels", tapMaxMovePixels, {0.0f, 1000.0f});
    fields("tapMaxSeconds", tapMaxSeconds, {0.0f, 10.0f});
    fields("keyboardRotateSpeed", keyboardRotateSpeed, {0.0f, 3600.0f});
    fields("scrollScaleStep", scrollScaleStep, {0.0f, 10.0f});
    fields("pickDistance", pickDistance, {0.0f, 1000.0f});
}

void InteractionController::Awake() {
    manager = Object().GetComponent<OmviraManager>();
}

void InteractionController::Start() {
    if (manager) PlacementReticle::Create(*manager);
}

void InteractionController::Update() {
    if (!manager || !manager->ActiveCamera()) return;

    // Tells the listeners when the selected object has been destroyed by somebody else.
    if (!selected) ClearSelection();

    const GestureFrame frame = GestureReader::Read(Input::Current());
    HandleKeyboard(frame);
    if (frame.pointerCount >= 2) {
        HandleTwoPointers({frame.primary, frame.secondary});
    } else {
        // Forgets the last finger positions, so the next two-finger gesture does not start with a
        // jump from where the previous one ended.
        previousFingers.reset();
        HandleOnePointer(frame);
    }
}

void InteractionController::HandleKeyboard(const GestureFrame& frame) {
    if (frame.deletePressed) return DeleteSelected();

    ObjectManipulator* manipulator = SelectedManipulator();
    if (!manipulator) return;

    // Scaled by the frame time, so the speed is in degrees per second: at 90, a frame of 0.02 s
    // turns the object by 1.8 degrees.
    if (frame.rotateAxis != 0.0f) manipulator->RotateYaw(frame.rotateAxis * keyboardRotateSpeed * Time::Delta());
    if (frame.modifierHeld && frame.scrollSteps != 0.0f) {
        manipulator->SetScaleMultiplier(ManipulationMath::StepScale(manipulator->ScaleMultiplier(), frame.scrollSteps,
                                                                    scrollScaleStep, manager->Config().scaleLimits));
    }
}

void InteractionController::HandleTwoPointers(const Fingers& fingers) {
    // Stays set for the rest of the press, so the finger that lifts last neither drags the object
    // nor counts as a tap.
    if (press) press->usedTwoFingers = true;

    ObjectManipulator* manipulator = SelectedManipulator();
    if (!manipulator) return previousFingers.reset();

    // Stores the current positions and hands back the previous ones. The first frame has none and
    // so only stores; changes apply from the second on.
    if (const std::optional<Fingers> before = std::exchange(previousFingers, fingers)) {
        manipulator->RotateYaw(-ManipulationMath::TwistDeltaDegrees(before->a, before->b, fingers.a, fingers.b));
        manipulator->SetScaleMultiplier(
            ManipulationMath::PinchScale(manipulator->ScaleMultiplier(), Distance(before->a, before->b),
                                         Distance(fingers.a, fingers.b), manager->Config().scaleLimits));
    }
}

void InteractionController::HandleOnePointer(const GestureFrame& frame) {
    if (frame.pressedThisFrame) BeginPress(frame.primary);
    // There is no press when two fingers landed in the same frame. The finger left over then does
    // nothing until a new press begins.
    if (!press) return;

    if (frame.releasedThisFrame) {
        EndPress(frame.primary);
    } else if (frame.IsHeld()) {
        ContinuePress(frame.primary);
    }
}

ObjectManipulator* InteractionController::SelectedManipulator() const {
    return selected ? selected->Manipulator() : nullptr;
}

void InteractionController::BeginPress(const Vector2& point) {
    manager->NoteUserActivity();
    press = Press{.position = point, .time = Time::Now(), .isOverUI = UIPointerGuard::IsOverUI(point)};
    if (press->isOverUI) return;

    // A handler that wants the tap comes before the objects: nothing is picked, so the press
    // neither selects nor drags.
    press->handler = tapHandlers.TopWanting();
    if (!press->handler) press->object = Pick(point);
    press->isTaken = press->handler || press->object;
    if (press->object) Select(press->object);
}

void InteractionController::ContinuePress(const Vector2& point) {
    OmviraObject* object = press->object;
    if (press->usedTwoFingers || !object || !object->Manipulator() || !object->Manipulator()->CanMove()) return;

    // Once set, the flag stays, so the object keeps following even when the pointer comes back.
    // With a limit of 10 pixels, a move of (6, 8) is not yet a drag, as 100 is not greater than
    // 100, but (7, 8) is.
    if (LengthSquared(point - press->position) > Square(tapMaxMovePixels)) press->isDragging = true;
    if (press->isDragging) object->IsOnWall() ? DragOnWall(*object, point) : DragOnFloor(*object, point);
}

void InteractionController::EndPress(const Vector2& point) {
    // The press is removed before anything acts on it. HandleOnePointer has checked that there is
    // one.
    const Press ended = *std::exchange(press, std::nullopt);
    if (ended.isOverUI || ended.usedTwoFingers) return;
    if (!TapClassifier::IsTap(ended.position, point, Time::Now() - ended.time, tapMaxMovePixels, tapMaxSeconds)) return;

    // A picked object was already selected when the press began, so only a handler has work left.
    // A tap on nothing first clears a selection, and it takes another tap to place something.
    if (ended.isTaken) {
        if (ended.handler) ended.handler->OnTap(point);
    } else if (selected) {
        ClearSelection();
    } else {
        TryPlace(point);
    }
}

OmviraObject* InteractionController::Pick(const Vector2& point) {
    Physics::RaycastAll(manager->ActiveCamera()->ScreenPointToRay(point), pickDistance, pickHits);
    for (const RaycastHit& hit : pickHits) {
        // The collider may sit on a child, so its parents are searched too. Hits that belong to no
        // OmviraObject are passed over.
        if (auto* object = hit.collider->Object().GetComponentInParent<OmviraObject>()) return object;
    }
    return nullptr;
}

void InteractionController::DragOnFloor(OmviraObject& object, const Vector2& point) const {
    const SurfaceAnswer surface = TryGetSurface(point);
    if (!surface.pose) return;
    // An object without a holder moves by itself. Otherwise the holder is moved and the object is
    // then stood on it.
    if (!object.Holder()) return object.Manipulator()->MoveTo(surface.pose->position);

    // The holder comes along even to a pose without a level, because the object cannot be lowered below it.
    manager->RoomScanner()->MoveBound(&object, {*surface.pose, surface.levelId});
    object.StandOnHolder();
}

void InteractionController::DragOnWall(OmviraObject& object, const Vector2& point) const {
    const std::optional<Pose> wall = TryGetWallPose(point);
    if (!wall) return;

    // The object's turn relative to its present wall, carried over to the new one: 30 degrees on a
    // wall facing 0 becomes 120 on a wall facing 90. It must be read before SetOnWall replaces the
    // wall rotation.
    const Quaternion turnOnWall = Inverse(object.WallRotation()) * object.Object().Rotation();
    object.Object().SetRotation(wall->rotation * turnOnWall);
    object.Manipulator()->MoveTo(wall->position);
    object.SetOnWall(wall->rotation);
}

void InteractionController::TryPlace(const Vector2& point) {
    // With nothing configured a tap stays silent, while a chosen entry that lacks a prefab is
    // reported.
    if (manager->Config().placeables.empty()) return;

    const PlaceableItem* item = SelectedPlaceable();
    if (!item || !item->prefab) return Notify(PlaceableText::NoPrefab);
    if (!manager->Registry().CanPlace()) return Notify(PlaceableText::LimitReached(manager->Registry().MaxObjects()));

    item->placeOn == PlaceOn::Wall ? PlaceOnWall(*item, point) : PlaceOnFloor(*item, point);
}

void InteractionController::PlaceOnFloor(const PlaceableItem& item, const Vector2& point) {
    const SurfaceAnswer surface = TryGetSurface(point);
    if (!surface.pose) return Notify(surface.refusal.empty() ? NoSurfaceText() : surface.refusal);

    const Vector3 position = surface.pose->position;
    const Quaternion towardsViewer =
        ManipulationMath::YawTowards(position, manager->ActiveCamera()->Object().Position());
    // The object gets the surface's position but a yaw towards the camera; the surface's full pose
    // goes to the parent.
    Spawn(item, {position, towardsViewer}, manager->CreatePlacementParent(*surface.pose, surface.levelId));
}

void InteractionController::PlaceOnWall(const PlaceableItem& item, const Vector2& point) {
    const std::optional<Pose> pose = TryGetWallPose(point);
    if (!pose) return Notify(manager->Mode() == OmviraMode::AR ? WallText::NoWallAR : WallText::NoWallDesktop);

    Spawn(item, *pose, manager->CreateWallPlacementParent(*pose));
}

std::string_view InteractionController::NoSurfaceText() const {
    if (manager->HasScannedRoom()) return RoomScanText::NoScannedSurface;
    return manager->Mode() == OmviraMode::AR ? PlaceableText::NoSurfaceAR : PlaceableText::NoSurfaceDesktop;
}

void InteractionController::Spawn(const PlaceableItem& item, const Pose& pose, const PlacementParent& parent) {
    OmviraObject& object =
        OmviraObjectFactory::SpawnPlaceable(item, pose, parent.parent, manager->Config().scaleLimits, manager->Theme());
    // The wall rotation and the holder decide how later drags move the object, so both are set
    // before the registry receives it.
    if (item.placeOn == PlaceOn::Wall) object.SetOnWall(pose.rotation);
    object.SetAnchorHolder(parent.anchorHolder);
    manager->Registry().Add(&object);
}

}  // namespace omvira
