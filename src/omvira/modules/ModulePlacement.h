#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Pose.h"
#include "omvira/interaction/ITapHandler.h"
#include "omvira/modules/FloorFinder.h"
#include "omvira/modules/OmviraModule.h"
#include "omvira/modules/PlacementMode.h"

namespace omvira {

struct SurfaceAnswer;

/// Puts its object, the root of a learning module, on the floor. In AR the object then follows an anchor.
class ModulePlacement final : public OmviraModule, public ITapHandler {
public:
    static constexpr float FloorRetrySeconds = 0.5f;

    void ListFields(Fields& fields) override;

    /// It has been placed at least once.
    [[nodiscard]] bool IsPlaced() const { return isPlaced; }
    [[nodiscard]] bool IsAwaitingTap() const { return awaitingTap; }
    /// In the world, without the height offset.
    [[nodiscard]] const Pose& PlacedPose() const { return placedPose; }
    [[nodiscard]] omvira::FloorSource FloorSource() const { return floorSource; }
    [[nodiscard]] std::string DisplayName() const;

    /// Lifts the module above where it was placed, in metres.
    [[nodiscard]] float HeightOffset() const { return heightOffset; }
    void SetHeightOffset(float meters);

    [[nodiscard]] bool WantsTap() const override { return awaitingTap; }
    void OnTap(const Vector2& screenPosition) override;

    /// After every placement, with the placed pose.
    Event<const Pose&> Placed;

private:
    void Awake() override;
    void OnModeReady(OmviraMode mode) override;
    void Update() override;
    void LateUpdate() override;
    void OnModuleDisabled() override;
    void OnDestroy() override;

    void PlaceAtCamera();
    void RetryFloor();
    void Place(const Pose& worldPose, int levelId = -1);
    void ReplaceHolder(const Pose& worldPose, int levelId);
    void ApplyPose();

    void BeginTapToPlace();
    void CancelTapToPlace();
    [[nodiscard]] SurfaceAnswer TryGetFloor(const Vector2& screenPosition) const;

    void OnMoveClicked();
    void RefreshMoveButton();

    PlacementMode placementMode = PlacementMode::AtAppStart;
    Ref<SceneObject> startPoint;  ///< the child that lands under the camera at the start
    float phoneHeight = 1.5f;     ///< metres above the floor, while none is known
    bool faceUser = true;
    bool showMoveButton = true;
    bool hideUntilPlaced = true;
    std::string displayName;

    std::vector<Ref<SceneObject>> hiddenChildren;
    Ref<SceneObject> holder;
    Pose holderOffset;
    Pose startLocal;
    Pose placedPose;
    ButtonPtr moveButton;
    omvira::FloorSource floorSource = omvira::FloorSource::Fallback;
    float nextFloorCheck = 0.0f;
    float heightOffset = 0.0f;
    bool isPlaced = false;
    bool waitingForTracking = false;
    bool awaitingTap = false;
};

}  // namespace omvira
