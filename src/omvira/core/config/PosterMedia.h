#pragma once

#include "engine/Forward.h"
#include "engine/math/Scalar.h"
#include "omvira/Prelude.h"

namespace omvira {

/// The video and sound of an image target.
struct PosterMedia {
    VideoClipPtr video;
    AudioClipPtr audio;
    bool loop = true;
    float volume = 1.0f;  ///< as authored: read it through `Volume`

    [[nodiscard]] float Volume() const { return Clamp01(volume); }
    [[nodiscard]] bool HasVideo() const { return video != nullptr; }
    [[nodiscard]] bool HasAudio() const { return audio != nullptr; }
    [[nodiscard]] bool HasAny() const { return HasVideo() || HasAudio(); }

    void ListFields(Fields& fields);
};

}  // namespace omvira
