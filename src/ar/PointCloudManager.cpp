/*
 * Fetches the running provider's feature points at each call into one reused cloud, so a later
 * call overwrites what an earlier span shows.
 */
#include "ar/PointCloudManager.h"

#include "ar/Origin.h"
#include "ar/Session.h"
#include "engine/scene/SceneObject.h"

namespace ar {

std::span<const PointCloud> PointCloudManager::Clouds() {
    Provider* provider = Session::Running();
    if (!provider || !IsActiveAndEnabled()) return {};

    cloud.positions.clear();
    cloud.confidences.clear();
    provider->ReadFeaturePoints(cloud);
    cloud.localToWorld = SessionSpace(Object()).LocalToWorld();
    return {&cloud, 1};
}

}  // namespace ar
