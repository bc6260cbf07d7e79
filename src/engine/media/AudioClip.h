#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace engine {

/// A decoded sound, mono or stereo.
struct AudioClip final : Referable {
    [[nodiscard]] double Seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }

    std::string name;
    int sampleRate = 44100;  ///< per second and channel
    int channels = 1;
    std::vector<std::int16_t> samples;  ///< left and right in turn
};

}  // namespace engine
