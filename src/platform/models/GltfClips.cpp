/*
 * Turns the animations of a glTF model into clips whose channels move, turn or scale its nodes.
 * `ReadClip` settles a channel's node and target first, and `ReadKeys` then fills in its
 * interpolation, times and values, since the target decides how wide a value is and how it changes
 * handedness. What does not fit is refused through the file, which throws, so no half-read clip is
 * returned.
 */
#include "platform/models/GltfClips.h"

#include <optional>

#include "platform/models/Handedness.h"

namespace platform {
namespace {

using Interpolation = AnimationChannel::Interpolation;
using Target = AnimationChannel::Target;

// Other paths, such as "weights", give none, and `ReadClip` then leaves the channel out.
std::optional<Target> TryTarget(const std::string& path) {
    if (path == "translation") return Target::Position;
    if (path == "rotation") return Target::Rotation;
    if (path == "scale") return Target::Scale;
    return std::nullopt;
}

Interpolation ReadInterpolation(const GltfFile& file, const std::string& word, const std::string& place) {
    if (word == "STEP") return Interpolation::Step;
    if (word == "CUBICSPLINE") return Interpolation::CubicSpline;
    // `Refuse` throws, so the return below is reached for LINEAR alone.
    if (word != "LINEAR") file.Refuse(place, "the interpolation STEP, LINEAR or CUBICSPLINE");
    return Interpolation::Linear;
}

void ReadKeys(const GltfFile& file, const tinygltf::AnimationSampler& sampler, const std::string& place,
              AnimationChannel& channel) {
    channel.interpolation = ReadInterpolation(file, sampler.interpolation, place);
    for (const Vector4& time : file.Vectors(sampler.input, TINYGLTF_TYPE_SCALAR, place)) {
        channel.times.push_back(time.x);
    }
    // Equal neighbours pass: 0, 1, 1, 2 is accepted, and 0, 2, 1 is refused.
    if (!std::is_sorted(channel.times.begin(), channel.times.end())) file.Refuse(place, "ascending times");

    const bool isRotation = channel.target == Target::Rotation;
    // A cubic spline stores an in-tangent, a value and an out-tangent for each key, so 4 times
    // need 12 values instead of 4.
    const std::size_t valuesPerKey = channel.interpolation == Interpolation::CubicSpline ? 3 : 1;
    // Asked before they are read, since the times are what the model's keyframes are counted by.
    if (file.At(file.Content().accessors, sampler.output, place, "an accessor").count !=
        channel.times.size() * valuesPerKey) {
        file.Refuse(place, "values for each of its times");
    }
    channel.values = file.Vectors(sampler.output, isRotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3, place);

    if (channel.target == Target::Scale) return;
    // A spline's tangents lie among the values, so they are converted along with them.
    for (Vector4& value : channel.values) value *= isRotation ? Handedness::OfRotation : Handedness::OfVector;
}

AnimationClip ReadClip(const GltfFile& file, std::size_t index) {
    const tinygltf::Animation& animation = file.Content().animations[index];
    AnimationClip clip{animation.name.empty() ? "Clip " + std::to_string(index + 1) : animation.name};
    for (std::size_t i = 0; i < animation.channels.size(); ++i) {
        const tinygltf::AnimationChannel& source = animation.channels[i];
        const std::optional<Target> target = TryTarget(source.target_path);
        if (!target) continue;

        const std::string place = Place(Place("animations", index) + ".channels", i);
        // Called for its check alone: a node of -1 would become a huge index in the cast below.
        file.At(file.Content().nodes, source.target_node, place, "a node");
        AnimationChannel channel{static_cast<std::size_t>(source.target_node), *target};
        ReadKeys(file, file.At(animation.samplers, source.sampler, place, "a sampler"), place, channel);
        clip.channels.push_back(std::move(channel));
    }
    return clip;
}

}  // namespace

std::vector<AnimationClip> ReadClips(const GltfFile& file) {
    std::vector<AnimationClip> clips;
    for (std::size_t i = 0; i < file.Content().animations.size(); ++i) clips.push_back(ReadClip(file, i));
    return clips;
}

}  // namespace platform
