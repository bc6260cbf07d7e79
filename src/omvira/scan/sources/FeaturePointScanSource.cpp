/*
 * Reads the AR point clouds into a frame, moving each point to world space and dropping those of
 * low confidence. `Begin` finds or adds the point cloud manager that `TryReadFrame` reads, and
 * `End` disables it only if `Begin` had enabled it.
 */
#include "omvira/scan/sources/FeaturePointScanSource.h"

#include "ar/Origin.h"
#include "ar/PointCloudManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "omvira/scan/ScanFrame.h"

namespace omvira {

FeaturePointScanSource::FeaturePointScanSource(ar::Origin* sessionOrigin, Camera* arCamera)
    : origin(sessionOrigin), camera(arCamera) {}

void FeaturePointScanSource::Begin() {
    if (!IsAvailable()) return;
    pointClouds = origin->Object().GetComponent<ar::PointCloudManager>();
    // Already running for somebody else, so `turnedOnForScan` stays false and `End` leaves it on.
    if (pointClouds && pointClouds->Enabled()) return;

    if (!pointClouds) pointClouds = &origin->Object().AddComponent<ar::PointCloudManager>();
    pointClouds->SetEnabled(true);
    turnedOnForScan = true;
}

void FeaturePointScanSource::End() {
    if (turnedOnForScan && pointClouds) pointClouds->SetEnabled(false);
    turnedOnForScan = false;
}

bool FeaturePointScanSource::TryReadFrame(ScanFrame& frame) {
    if (!pointClouds || !camera) return false;
    const Pose pose = camera->Object().WorldPose();
    if (!ScanLimits::IsPlausible(pose)) return false;

    frame.Reset(pose.position, false);
    frame.SetRotation(pose.rotation);
    for (const ar::PointCloud& cloud : pointClouds->Clouds()) {
        for (std::size_t i = 0; i < cloud.positions.size(); ++i) {
            // A cloud may have fewer confidences than positions; points without one are kept.
            if (i < cloud.confidences.size() && cloud.confidences[i] < MinConfidence) continue;
            frame.Add(MultiplyPoint(cloud.localToWorld, cloud.positions[i]), false);
        }
    }
    return frame.Count() > 0;
}

}  // namespace omvira
