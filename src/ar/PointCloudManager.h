#pragma once

#include "ar/Provider.h"
#include "engine/scene/Component.h"

namespace ar {

/// The points that tracking holds on to, in the cloud's own space.
struct PointCloud : FeaturePoints {
    Matrix4x4 localToWorld;
};

class PointCloudManager final : public Component {
public:
    /// Those of this frame; none unless the manager is active and enabled and the session runs.
    std::span<const PointCloud> Clouds();

private:
    PointCloud cloud;
};

}  // namespace ar
