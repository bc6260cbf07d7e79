#pragma once

#include "ar/Forward.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "omvira/Prelude.h"
#include "omvira/scan/sources/IScanFrameSource.h"

namespace omvira {

/// Scan frames from the sparse points that AR tracking holds on to: the source of a phone without depth.
class FeaturePointScanSource final : public IScanFrameSource {
public:
    static constexpr float MinConfidence = 0.2f;  ///< of 1

    /// Without either, the source is not available.
    FeaturePointScanSource(ar::Origin* sessionOrigin, Camera* arCamera);

    [[nodiscard]] bool IsPrecise() const override { return false; }
    [[nodiscard]] bool IsAvailable() const override { return origin && camera; }
    void Begin() override;
    void End() override;
    bool TryReadFrame(ScanFrame& frame) override;

private:
    Ref<ar::Origin> origin;
    Ref<Camera> camera;
    Ref<ar::PointCloudManager> pointClouds;
    bool turnedOnForScan = false;
};

}  // namespace omvira
