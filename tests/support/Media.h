#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"

/// The path of a clip that scripts/assets/test_clips.sh makes and describes.
inline std::string TestClip(const std::string& name) {
    return OMVIRA_SOURCE_DIR "/tests/fixtures/media/" + name;
}

/// The root mean square of a mix, left and right.
inline engine::Vector2 Loudness(const std::vector<engine::Vector2>& mix) {
    engine::Vector2 sum;
    for (const engine::Vector2& sample : mix) sum += sample * sample;
    sum /= static_cast<float>(mix.size());
    return {std::sqrt(sum.x), std::sqrt(sum.y)};
}
