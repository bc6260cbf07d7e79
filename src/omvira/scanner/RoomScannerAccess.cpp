// The scanner's settings and queries, which it passes on to its parts. RoomScanner.cpp runs the scan.

#include "engine/authoring/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/scanner/RoomScanner.h"
#include "omvira/scanner/ScanCheck.h"
#include "omvira/scanner/ScanDrawing.h"
#include "omvira/scanner/ScanSources.h"
#include "omvira/scanner/ScannedRoom.h"
#include "omvira/scanner/view/RoomSurfaceView.h"

namespace omvira {

// A null camera is allowed and leaves the screen queries without a hit. A null theme is allowed
// too, since the drawing puts a default one in its place.
void RoomScanner::Initialize(Camera* camera, std::shared_ptr<const OmviraTheme> omviraTheme) {
    arCamera = camera;
    drawing->SetTheme(std::move(omviraTheme));
}

bool RoomScanner::IsVerifying() const {
    return check->IsRunning();
}

bool RoomScanner::HasModel() const {
    return room->HasModel();
}

// Callers must test the result with isnan, since not-a-number compares unequal to everything,
// itself included.
float RoomScanner::FloorHeight() const {
    return HasModel() ? room->DrawnFloorHeight() : NotANumber;
}

std::optional<std::vector<Loop>> RoomScanner::TryGetFloorOutline() const {
    std::vector<Loop> loops = room->FloorOutline();
    if (!HasModel() || loops.empty()) return std::nullopt;
    return loops;
}

// The model's yaw is measured within the map frame, so the yaw of the frame's root is added to
// reach world space; before the frame has begun that part is 0. The sum is not wrapped: 350 and 20
// give 370.
float RoomScanner::RoomYaw() const {
    return (Frame().IsBegun() ? EulerAngles(room->Frame().Root().Rotation()).y : 0.0f) + Model().RoomYaw();
}

const std::vector<ObstacleVolume>& RoomScanner::Obstacles() const {
    return room->Obstacles();
}

const std::vector<WallSegment>& RoomScanner::Walls() const {
    return room->Walls();
}

std::optional<SurfaceHit> RoomScanner::TryGetHit(const Vector2& screenPosition) const {
    return HasModel() && arCamera ? TryGetHit(arCamera->ScreenPointToRay(screenPosition)) : std::nullopt;
}

std::optional<SurfaceHit> RoomScanner::TryGetHit(const Ray& worldRay) const {
    return room->TryGetHit(worldRay);
}

std::optional<Pose> RoomScanner::TryGetPose(const Vector2& screenPosition) const {
    // A blocked spot still counts as a hit for TryGetHit, so it is sorted out here.
    const std::optional<SurfaceHit> hit = TryGetHit(screenPosition);
    return hit && !hit->blocked ? std::optional(hit->pose) : std::nullopt;
}

SurfaceHolder& RoomScanner::CreateContentHolder(const Pose& worldPose, int levelId) {
    // A holder may be asked for before any scan has run, so the frame is seen to before the room
    // is used. Only the position is passed on; the rotation of `worldPose` is dropped.
    EnsureFrame();
    return room->CreateContentHolder(worldPose.position, levelId);
}

void RoomScanner::MoveBound(OmviraObject* target, const SurfaceHit& hit) {
    // An object without a holder stays where it is, and the caller is not told.
    if (target && target->Holder()) room->MoveBound(*target->Holder(), hit);
}

bool RoomScanner::Adopt(OmviraObject* target) {
    return target && room->Adopt(*target);
}

bool RoomScanner::CoversWithDepth(const OmviraObject* target) const {
    // The order of the tests matters: there is no view before the first GetView, and Holder() is
    // followed only once HasSurface holds.
    const RoomSurfaceView* view = drawing->View();
    return view && target && target->HasSurface() && view->HasDepthSlot(target->Holder()->LevelId());
}

float RoomScanner::GridCellSize() const {
    return drawing->GridCellSize();
}

void RoomScanner::SetGridCellSize(float meters) {
    drawing->SetGridCellSize(meters);
}

void RoomScanner::SetVisible(bool value) {
    drawing->SetVisible(value);
}

void RoomScanner::SetOccludersEnabled(bool value) {
    drawing->SetOccludersEnabled(value);
}

void RoomScanner::UseHost(ScannerHost host) {
    // The scan and the check end before the sources are replaced. The check keeps a plain pointer
    // to its source, and ending it later could reach one that is gone.
    StopScanning();
    EndVerifying();
    arCamera = host.camera;
    isTracking = std::move(host.isTracking);
    sources->SetSources(std::move(host.preciseSource), std::move(host.sparseSource));
    drawing->SetPlaneMaterials(std::move(host.fill), std::move(host.outline));
    drawing->SetDepthMaterials(std::move(host.occluder), std::move(host.surfaceDepth));
}

void RoomScanner::SetThermalReader(std::function<int()> reader) {
    readThermalStatus = std::move(reader);
    // Zero is a time already past, so the new reader need not wait out the rest of a
    // ThermalInterval.
    nextThermal = 0.0f;
}

void RoomScanner::SetObstacleMaterials(MaterialPtr fill, MaterialPtr edge) {
    drawing->SetObstacleMaterials(std::move(fill), std::move(edge));
}

const RoomSurfaceMap& RoomScanner::Map() const {
    return room->Map();
}

const RoomModelBuilder& RoomScanner::Model() const {
    return room->Model();
}

const MapFrame& RoomScanner::Frame() const {
    return room->Frame();
}

int RoomScanner::HolderCount() const {
    return room->HolderCount();
}

void RoomScanner::ListFields(Fields& fields) {
    fields("useOccluders", drawing->useOccluders);
    fields("steadySurfaceDepth", drawing->steadySurfaceDepth);
    fields("detectObstacles", detectObstacles);
}

}  // namespace omvira
