#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Pose.h"

namespace engine {

/// A local transform, as clips set and blend it.
struct NodePose {
    Pose pose;
    Vector3 scale{1.0f};
};

NodePose Blend(const NodePose& from, const NodePose& to, float t);

/// Moves one part of one node's transform.
struct AnimationChannel {
    enum class Target { Position, Rotation, Scale };
    enum class Interpolation { Step, Linear, CubicSpline };

    /// Before the first key and after the last, that key holds.
    void Apply(float seconds, NodePose& nodePose) const;

    std::size_t node = 0;
    Target target = Target::Position;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;  ///< seconds, ascending; at least one

    /// (x, y, z, w), one a key; for a cubic spline three: the tangent in, the value, the tangent out.
    std::vector<Vector4> values;
};

struct AnimationClip {
    /// In seconds.
    [[nodiscard]] float Duration() const;

    std::string name;
    std::vector<AnimationChannel> channels;
};

}  // namespace engine
