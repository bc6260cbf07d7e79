/*
 * Places a module by one of two routes: at the camera or the authored pose on start, or where the
 * user taps. Both end in Place, which replaces the anchor holder, records the pose without the
 * height offset, shows the hidden children and raises the event. From then on LateUpdate derives
 * the pose from the holder, if there is one. A start placement that rests on a guessed floor is
 * corrected from Update once a height is measured.
 */
#include "omvira/modules/ModulePlacement.h"

#include <utility>

#include "ar/Session.h"
#include "engine/authoring/Fields.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/utility/ObjectUtility.h"
#include "omvira/interaction/InteractionController.h"
#include "omvira/modules/ModulePlacementMath.h"
#include "omvira/modules/PlacementText.h"
#include "omvira/placement/IPlacementSurface.h"

namespace omvira {

void ModulePlacement::ListFields(Fields& fields) {
    fields("placementMode", placementMode);
    fields("startPoint", startPoint);
    fields("phoneHeight", phoneHeight, {-10.0f, 10.0f});
    fields("faceUser", faceUser);
    fields("showMoveButton", showMoveButton);
    fields("hideUntilPlaced", hideUntilPlaced);
    fields.ShownText("displayName", displayName, TextMarkup::None);
}

std::string ModulePlacement::DisplayName() const {
    return TrimmedOr(displayName, Object().Name());
}

void ModulePlacement::SetHeightOffset(float meters) {
    heightOffset = meters;
    // Before the first placement the offset is only stored, since placedPose holds nothing useful
    // yet; Place applies it later.
    if (isPlaced) ApplyPose();
}

void ModulePlacement::OnTap(const Vector2& screenPosition) {
    const SurfaceAnswer floor = TryGetFloor(screenPosition);
    if (!floor.pose) {
        Toast(floor.refusal.empty() ? PlacementText::TapTheFloor : floor.refusal);
        return;
    }

    const Vector3 point = floor.pose->position;
    // Without a camera the viewer is put one step behind the point, so that facing the user still
    // has a direction to turn to.
    const Vector3 viewer = ViewCamera() ? ViewCamera()->Object().Position() : point + Axis::Back;
    if (IsAR()) {
        floorSource = floor.levelId < 0 ? FloorSource::Plane : FloorSource::Scan;
    } else {
        floorSource = FloorSource::VirtualGround;
    }
    // The tap request ends before Place raises its event, so listeners already find IsAwaitingTap
    // false.
    CancelTapToPlace();
    Place(ModulePlacementMath::TapToPlace(point, viewer, faceUser), floor.levelId);
}

void ModulePlacement::Awake() {
    startLocal = ModulePlacementMath::Relative(Object(), startPoint);
    if (!hideUntilPlaced) return;

    for (SceneObject* child : Object().Children()) {
        // Only children that are active now are remembered, so placing the module does not show
        // one that was authored as inactive.
        if (child->ActiveSelf()) hiddenChildren.emplace_back(child);
    }
    for (const Ref<SceneObject>& child : hiddenChildren) child->SetActive(false);
}

void ModulePlacement::OnModeReady(OmviraMode mode) {
    // On the desktop a module that is placed at the start keeps its authored pose, so it gets no
    // move button.
    if (showMoveButton && (mode == OmviraMode::AR || placementMode == PlacementMode::TapToPlace)) {
        moveButton = AddHudButton({}, [this] { OnMoveClicked(); });
        RefreshMoveButton();
    }
    // This runs again after each enable. A module that was placed earlier gets its button back but
    // stays where it is.
    if (isPlaced) return;

    if (placementMode == PlacementMode::TapToPlace) {
        BeginTapToPlace();
    } else if (mode == OmviraMode::AR) {
        waitingForTracking = true;
    } else {
        floorSource = FloorSource::VirtualGround;
        Place(Object().WorldPose());
    }
}

void ModulePlacement::Update() {
    if (!Manager()) return;

    if (waitingForTracking && ar::Session::IsTracking()) {
        waitingForTracking = false;
        PlaceAtCamera();
    }
    // Only PlaceAtCamera can leave the source at Fallback. The first measured floor changes it,
    // which ends the retries.
    const bool standsOnAGuess =
        isPlaced && floorSource == FloorSource::Fallback && placementMode == PlacementMode::AtAppStart;
    if (standsOnAGuess && Time::Now() >= nextFloorCheck) RetryFloor();
}

void ModulePlacement::LateUpdate() {
    if (!holder) return;
    // The anchor may shift, so the pose is worked out anew from the holder. In AR this also
    // overrides a pose set on the object from elsewhere.
    placedPose = ModulePlacementMath::Follow(holder->WorldPose(), holderOffset);
    ApplyPose();
}

void ModulePlacement::OnModuleDisabled() {
    CancelTapToPlace();
    // Only this reference is dropped here. The base class still lists the button among its HUD
    // items and removes it in the call below.
    moveButton.reset();
    OmviraModule::OnModuleDisabled();
}

void ModulePlacement::OnDestroy() {
    ObjectUtility::SafeDestroy(holder);
}

void ModulePlacement::PlaceAtCamera() {
    const Camera* camera = ViewCamera();
    if (!camera) return;

    const FloorEstimate floor = FloorFinder::Find(Manager(), phoneHeight);
    floorSource = floor.source;
    nextFloorCheck = Time::Now() + FloorRetrySeconds;
    Place(ModulePlacementMath::AtAppStart(camera->Object().WorldPose(), floor.height, startLocal));
}

void ModulePlacement::RetryFloor() {
    nextFloorCheck = Time::Now() + FloorRetrySeconds;
    const FloorEstimate floor = FloorFinder::Find(Manager(), phoneHeight);
    if (!floor.IsMeasured()) return;

    floorSource = floor.source;
    // Only the height changes; position across the floor and heading are kept. A module guessed at
    // 0.1 sinks to 0.0 when that is what was measured.
    Place(ModulePlacementMath::WithHeight(placedPose, floor.height));
}

void ModulePlacement::Place(const Pose& worldPose, int levelId) {
    ReplaceHolder(worldPose, levelId);
    placedPose = worldPose;
    isPlaced = true;
    ApplyPose();

    // The list is emptied as it is read, so later placements leave alone any child that was hidden
    // in the meantime. A child destroyed before the first placement is skipped.
    for (const Ref<SceneObject>& child : std::exchange(hiddenChildren, {})) {
        if (child) child->SetActive(true);
    }
    // Raised last, so that listeners find the object at its final pose, with its children shown
    // and IsPlaced true.
    Placed.Raise(worldPose);
}

void ModulePlacement::ReplaceHolder(const Pose& worldPose, int levelId) {
    ObjectUtility::SafeDestroy(holder);
    // IsAR is true only with a manager, so the manager needs no check of its own here. Outside AR
    // there is no holder and the pose stays fixed.
    holder = IsAR() ? Manager()->CreatePlacementParent(worldPose, levelId).anchorHolder : nullptr;
    if (!holder) return;

    holder->SetName("Anchor - " + DisplayName());
    // The holder need not sit exactly at worldPose. The offset makes up the difference, so Follow
    // gives worldPose back until the holder moves.
    holderOffset = ModulePlacementMath::LocalOffset(holder->WorldPose(), worldPose);
}

void ModulePlacement::ApplyPose() {
    // The lift is added on the way out and never stored in placedPose, so repeated calls do not
    // add up: a height of 0.2 with an offset of 0.5 stays at 0.7.
    const Pose lifted{placedPose.position + Axis::Up * heightOffset, placedPose.rotation};
    Object().SetWorldPose(lifted);
}

void ModulePlacement::BeginTapToPlace() {
    awaitingTap = true;
    if (InteractionController* interaction = Interaction()) interaction->PushTapHandler(this);

    const std::string request = PlacementText::TapToPlace(DisplayName());
    SetInfoLine(request);
    Toast(request);
    RefreshMoveButton();
}

void ModulePlacement::CancelTapToPlace() {
    // Does nothing unless a tap is awaited, so callers need not check first.
    if (!std::exchange(awaitingTap, false)) return;
    if (InteractionController* interaction = Interaction()) interaction->RemoveTapHandler(this);
    SetInfoLine({});
    RefreshMoveButton();
}

SurfaceAnswer ModulePlacement::TryGetFloor(const Vector2& screenPosition) const {
    // The controller's answer can carry a level and a refusal. The bare surface gives only a pose,
    // so a miss there leads to the general hint.
    if (const InteractionController* interaction = Interaction()) return interaction->TryGetSurface(screenPosition);
    IPlacementSurface* surface = Manager() ? Manager()->ActiveSurface() : nullptr;
    return {surface ? surface->TryGetPose(screenPosition) : std::nullopt};
}

void ModulePlacement::OnMoveClicked() {
    if (awaitingTap) {
        CancelTapToPlace();
    } else if (placementMode == PlacementMode::TapToPlace) {
        BeginTapToPlace();
    } else {
        PlaceAtCamera();
        Toast(PlacementText::MovedHere(DisplayName()));
    }
}

void ModulePlacement::RefreshMoveButton() {
    if (!moveButton) return;
    moveButton->SetText(awaitingTap ? std::string(PlacementText::Cancel)
                                    : PlacementText::MoveButton(DisplayName(), placementMode));
}

}  // namespace omvira
