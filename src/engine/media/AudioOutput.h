#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/math/Vector.h"

namespace engine {

/// How a voice is heard.
struct VoiceSettings {
    float volume = 1.0f;        ///< 0…1
    float spatialBlend = 0.0f;  ///< the share, 0…1, that comes from `listenerPoint`; the rest is heard flat
    Vector3 listenerPoint;      ///< where it sounds, in the listener's space
    bool loop = false;
};

/// One clip as it sounds. It falls silent when it is destroyed.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void Adjust(const VoiceSettings& settings) = 0;
};

/// The port to the loudspeakers.
class AudioOutput {
public:
    /// Metres. Farther away, a sound's amplitude falls with one over its distance.
    static constexpr float FullVolumeDistance = 1.0f;

    virtual ~AudioOutput() = default;

    /// None when nothing can sound.
    virtual std::unique_ptr<Voice> Play(const AudioClip& clip, double fromSeconds, const VoiceSettings& settings) = 0;
};

}  // namespace engine
