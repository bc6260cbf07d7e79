/*
 * Samples keyed channels at a given time and writes each result into one part of a node's local
 * transform. `Apply` has `Sample` find the keys around the time and hold, step or interpolate
 * between them, then stores the value as a position, rotation or scale. Values of all three kinds
 * travel as a Vector4, a rotation as (x, y, z, w). No state is kept between calls.
 */
#include "engine/animation/AnimationClip.h"

namespace engine {
namespace {

using Interpolation = AnimationChannel::Interpolation;

Quaternion ToRotation(const Vector4& value) {
    return glm::normalize(Quaternion(value.w, value.x, value.y, value.z));
}

// A cubic through both ends: a smooth step from one to the other, plus a term for the slopes that
// vanishes at t = 0 and t = 1. With equal ends, a leaving slope of 1 and an arriving slope of 0, t
// = 0.5 adds (1 * 0.5 - 0) * 0.25 = 0.125.
Vector4 Hermite(const Vector4& from, const Vector4& leaving, const Vector4& arriving, const Vector4& to, float t) {
    const float rest = 1.0f - t;
    return Lerp(from, to, SmoothStep(0.0f, 1.0f, t)) + (leaving * rest - arriving * t) * (t * rest);
}

Vector4 Sample(const AnimationChannel& channel, float seconds) {
    const auto& times = channel.times;
    const auto& values = channel.values;
    const bool isCubic = channel.interpolation == Interpolation::CubicSpline;
    const auto valueAt = [&](std::size_t key) { return values[isCubic ? 3 * key + 1 : key]; };

    // The first key later than `seconds`, so a time exactly on a key belongs to that key and
    // `span` below is above 0. With keys at 0, 1 and 2, second 1 gives next = 2, key = 1 and t =
    // 0.
    const auto next = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), seconds) - times.begin());
    if (next == 0) return valueAt(0);
    const std::size_t key = next - 1;
    if (next == times.size() || channel.interpolation == Interpolation::Step) return valueAt(key);

    const float span = times[next] - times[key];
    const float t = (seconds - times[key]) / span;
    // The file's tangents are per second while t runs from 0 to 1, hence the factor `span`. The
    // curve uses the tangent out of this key and the tangent into the next.
    if (isCubic) return Hermite(valueAt(key), values[3 * key + 2] * span, values[3 * next] * span, valueAt(next), t);
    if (channel.target != AnimationChannel::Target::Rotation) return Lerp(values[key], values[next], t);

    const Quaternion turn = Slerp(ToRotation(values[key]), ToRotation(values[next]), t);
    return {turn.x, turn.y, turn.z, turn.w};
}

}  // namespace

NodePose Blend(const NodePose& from, const NodePose& to, float t) {
    return {Lerp(from.pose, to.pose, t), Lerp(from.scale, to.scale, t)};
}

void AnimationChannel::Apply(float seconds, NodePose& nodePose) const {
    const Vector4 value = Sample(*this, seconds);
    switch (target) {
        case Target::Position: nodePose.pose.position = Vector3(value); break;
        // A cubic's result is not of length 1, so it is normalized here.
        case Target::Rotation: nodePose.pose.rotation = ToRotation(value); break;
        case Target::Scale: nodePose.scale = Vector3(value); break;
    }
}

float AnimationClip::Duration() const {
    float duration = 0.0f;
    // Relies on each channel having a key. A clip without channels lasts 0 seconds.
    for (const AnimationChannel& channel : channels) duration = std::max(duration, channel.times.back());
    return duration;
}

}  // namespace engine
