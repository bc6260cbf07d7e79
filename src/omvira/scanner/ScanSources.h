#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/Forward.h"
#include "omvira/scan/sources/IScanFrameSource.h"
#include "omvira/scan/sources/IScanSourceDiagnostics.h"

namespace omvira {

/// The two frame sources of a phone, depth and tracking points, and which of them a running scan reads.
class ScanSources {
public:
    /// Once; without a camera it warns, and the next call tries again.
    void CreateSources(const SceneObject& originObject, Camera* camera);
    /// In place of the phone's own. Both may be the same.
    void SetSources(std::shared_ptr<IScanFrameSource> precise, std::shared_ptr<IScanFrameSource> sparse);

    /// The best one that is available, or none.
    [[nodiscard]] IScanFrameSource* PickSource() const;

    /// Ends the active source and begins `next`, which may be none.
    void UseSource(IScanFrameSource* next);
    [[nodiscard]] IScanFrameSource* Active() const { return source; }
    [[nodiscard]] bool IsOnTrackingPoints() const { return source && !source->IsPrecise(); }

    /// Goes on with tracking points when the depth has failed, and returns what to tell the user.
    std::optional<std::string_view> SwitchToSparseIfNeeded();

    /// What the active source can tell about its depth images, if anything.
    [[nodiscard]] const IScanSourceDiagnostics* Watched() const { return DiagnosticsOf(source); }
    /// The same of the depth source, active or not.
    [[nodiscard]] const IScanSourceDiagnostics* Depth() const { return DiagnosticsOf(preciseSource.get()); }

    /// True once after the active source has found that it read its images the wrong way.
    bool TakeMappingChange();

private:
    static const IScanSourceDiagnostics* DiagnosticsOf(const IScanFrameSource* frameSource) {
        return dynamic_cast<const IScanSourceDiagnostics*>(frameSource);
    }

    std::shared_ptr<IScanFrameSource> preciseSource;
    std::shared_ptr<IScanFrameSource> sparseSource;
    IScanFrameSource* source = nullptr;
    bool mappingChanged = false;
    Subscription mappingChanges;
};

}  // namespace omvira
