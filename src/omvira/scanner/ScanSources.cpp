#include "omvira/scanner/ScanSources.h"

#include <utility>

#include "ar/CameraManager.h"
#include "ar/Origin.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "omvira/core/utility/OmviraLog.h"
#include "omvira/scan/sources/DepthScanSource.h"
#include "omvira/scan/sources/FeaturePointScanSource.h"
#include "omvira/scanner/RoomScanText.h"

namespace omvira {
namespace {

bool IsAvailable(const std::shared_ptr<IScanFrameSource>& source) {
    return source && source->IsAvailable();
}

}  // namespace

void ScanSources::CreateSources(const SceneObject& originObject, Camera* camera) {
    if (preciseSource || sparseSource) return;
    if (!camera) return OmviraLog::Warning("Room scan needs the AR camera.");

    auto depth = std::make_shared<DepthScanSource>(camera->Object().GetComponent<ar::Occlusion>(),
                                                   camera->Object().GetComponent<ar::CameraManager>(),
                                                   originObject.GetComponent<ar::RaycastManager>(), camera);
    // The AR layer hands out a raw image as it was taken, a tenth of a second ago or more. Seen from the pose of now,
    // it would tilt with every nod of the phone, and table tops would come out centimetres off, or twice.
    depth->SetPolicy(DepthScanSource::PosePolicy::DepthTime);
    preciseSource = std::move(depth);
    sparseSource = std::make_shared<FeaturePointScanSource>(originObject.GetComponent<ar::Origin>(), camera);
}

void ScanSources::SetSources(std::shared_ptr<IScanFrameSource> precise, std::shared_ptr<IScanFrameSource> sparse) {
    UseSource(nullptr);
    preciseSource = std::move(precise);
    sparseSource = std::move(sparse);
}

IScanFrameSource* ScanSources::PickSource() const {
    if (IsAvailable(preciseSource)) return preciseSource.get();
    return IsAvailable(sparseSource) ? sparseSource.get() : nullptr;
}

void ScanSources::UseSource(IScanFrameSource* next) {
    mappingChanges = {};
    if (source) source->End();
    source = next;
    if (!source) return;

    if (Watched()) mappingChanges = Watched()->MappingChanged.Subscribe([this] { mappingChanged = true; });
    source->Begin();
}

std::optional<std::string_view> ScanSources::SwitchToSparseIfNeeded() {
    if (source != preciseSource.get() || IsAvailable(preciseSource) || !IsAvailable(sparseSource)) return std::nullopt;

    const bool isUnusable = Watched() && Watched()->Mapping() == MappingState::Unverifiable;
    UseSource(sparseSource.get());
    return isUnusable ? RoomScanText::DepthUnusable : RoomScanText::LessPrecise;
}

bool ScanSources::TakeMappingChange() {
    return std::exchange(mappingChanged, false);
}

}  // namespace omvira
