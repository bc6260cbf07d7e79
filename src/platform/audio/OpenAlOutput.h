#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/media/AudioOutput.h"
#include "platform/Prelude.h"

namespace platform {

/// Mixes the voices with OpenAL Soft. One exists at a time, and it outlives its voices.
class OpenAlOutput final : public AudioOutput {
public:
    static constexpr int LoopbackSampleRate = 44100;

    enum class Destination {
        Loudspeakers,
        Loopback,  ///< nothing is heard, and no time passes, except through `Render`
    };

    /// The device is opened for the first sound. A machine without one logs a warning, once, and stays silent.
    explicit OpenAlOutput(Destination mixDestination);
    ~OpenAlOutput() override;

    std::unique_ptr<Voice> Play(const AudioClip& clip, double fromSeconds, const VoiceSettings& settings) override;

    /// For a loopback: the next stretch of the mix, as (left, right) samples in −1…1.
    std::vector<Vector2> Render(double seconds);

private:
    struct Context;
    class Buffer;
    class BlendedVoice;

    struct Upload {
        Ref<const AudioClip> clip;
        std::shared_ptr<Buffer> buffer;
    };

    bool EnsureOpen();
    std::shared_ptr<Buffer> BufferOf(const AudioClip& clip);

    Destination destination;
    std::unique_ptr<Context> context;
    std::vector<Upload> uploads;
};

}  // namespace platform
