#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"
#include "omvira/geometry/Loop.h"
#include "omvira/scan/map/ObstacleVolume.h"
#include "omvira/scan/map/SurfaceHit.h"
#include "omvira/scan/map/WallSegment.h"
#include "omvira/scanner/RoomScanProgress.h"
#include "omvira/scanner/ScanDiagnostics.h"

namespace omvira {

class OmviraObject;
class SurfaceHolder;
struct OmviraTheme;

/// Scans the room and keeps its model. It stands on the AR origin's object.
///
/// The model outlives a scan: a later scan adds to it, and only a reset forgets it. Every query is in world space.
class RoomScanner final : public Component {
public:
    RoomScanner();
    ~RoomScanner() override;

    /// Either may be missing.
    void Initialize(Camera* camera, std::shared_ptr<const OmviraTheme> omviraTheme);

    void StartScan();
    void FinishScan();
    void ResetScan();

    /// Makes the scanned surface under a point of the screen, in pixels, the floor.
    bool SetFloorAt(const Vector2& screenPosition);

    /// Checks over the next seconds whether the model still lies where the room is.
    void Reverify();

    [[nodiscard]] bool IsScanning() const;
    [[nodiscard]] bool IsVerifying() const;
    [[nodiscard]] bool HasModel() const;
    [[nodiscard]] const RoomScanProgress& Progress() const;
    [[nodiscard]] const ScanDiagnostics& Diagnostics() const;

    /// Not-a-number without a model or a floor.
    [[nodiscard]] float FloorHeight() const;
    /// Loops of (x, z) points: counter-clockwise around the floor, clockwise around its holes. Never an empty list.
    [[nodiscard]] std::optional<std::vector<Loop>> TryGetFloorOutline() const;
    /// Of the room's axes, in degrees.
    [[nodiscard]] float RoomYaw() const;

    /// These two change with every rebuild: take what is needed within the frame.
    [[nodiscard]] const std::vector<ObstacleVolume>& Obstacles() const;
    [[nodiscard]] const std::vector<WallSegment>& Walls() const;

    /// A scanned surface, or a spot that is blocked.
    [[nodiscard]] std::optional<SurfaceHit> TryGetHit(const Vector2& screenPosition) const;
    [[nodiscard]] std::optional<SurfaceHit> TryGetHit(const Ray& worldRay) const;
    /// Only where something may be placed.
    [[nodiscard]] std::optional<Pose> TryGetPose(const Vector2& screenPosition) const;

    /// A holder that follows the level's height. For a negative `levelId` the level under the pose is looked up.
    SurfaceHolder& CreateContentHolder(const Pose& worldPose, int levelId);
    /// Moves the object's holder to the hit, and binds it to the hit's level.
    void MoveBound(OmviraObject* target, const SurfaceHit& hit);
    /// Binds an object that was placed before there was a model to the level under it.
    bool Adopt(OmviraObject* target);
    /// The level on which the object stands writes a steady depth of its own.
    [[nodiscard]] bool CoversWithDepth(const OmviraObject* target) const;

    /// Takes effect when the next scan starts.
    [[nodiscard]] bool DetectWalls() const;
    void SetDetectWalls(bool value);

    /// Metres, clamped to 0.1…1.
    [[nodiscard]] float GridCellSize() const;
    void SetGridCellSize(float meters);
    void SetVisible(bool value);
    /// Whether scanned surfaces hide what lies behind them.
    void SetOccludersEnabled(bool value);

    Event<bool> ScanningChanged;
    Event<const RoomScanProgress&> ProgressChanged;
    /// One of the `RoomScanText` notices.
    Event<const std::string&> Notification;
    Event<> ObstaclesChanged;
    Event<> WallsChanged;
};

}  // namespace omvira
