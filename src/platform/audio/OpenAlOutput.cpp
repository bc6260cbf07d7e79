/*
 * Plays clips through OpenAL, either to the loudspeakers or into a mix that `Render` fetches. The
 * first `Play` or `Render` opens the device and makes its context current. Buffers and sources
 * belong to the current context, so `EnsureOpen` has to succeed before one is made. A clip's
 * samples are uploaded once and shared by its voices, and each voice keeps its buffer alive even
 * when the clip is gone.
 */
#include "platform/audio/OpenAlOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <array>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"

namespace platform {

/// The device with its one context; `handle` is none when either could not be opened.
struct OpenAlOutput::Context {
    explicit Context(Destination destination) {
        // Pairs of name and value, closed by 0. Stereo floats match the `Vector2` frames that
        // `Render` has filled.
        static constexpr std::array<ALCint, 7> LoopbackFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                              ALC_STEREO_SOFT,
                                                              ALC_FORMAT_TYPE_SOFT,
                                                              ALC_FLOAT_SOFT,
                                                              ALC_FREQUENCY,
                                                              LoopbackSampleRate,
                                                              0};
        const bool isLoopback = destination == Destination::Loopback;
        device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (device) handle = alcCreateContext(device, isLoopback ? LoopbackFormat.data() : nullptr);
        if (handle) alcMakeContextCurrent(handle);
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    ~Context() {
        if (handle) {
            // A context must not be current when it is destroyed, and the device can be closed
            // only after its context is gone.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(handle);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* handle = nullptr;
};

class OpenAlOutput::Buffer {
public:
    explicit Buffer(const AudioClip& clip) {
        alGenBuffers(1, &id);
        // The size is in bytes: one second of stereo at 44100 Hz has 88200 samples, which makes
        // 176400 bytes. OpenAL copies them, so the buffer does not depend on the clip afterwards.
        alBufferData(id, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
                     static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.sampleRate);
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &id); }

    [[nodiscard]] ALint Id() const { return static_cast<ALint>(id); }

private:
    ALuint id = 0;
};

/// OpenAL knows no spatial blend, so a voice is two sources in step: a flat one and a positional one.
class OpenAlOutput::BlendedVoice final : public Voice {
public:
    BlendedVoice(std::shared_ptr<Buffer> sound, double fromSeconds, const VoiceSettings& settings)
        : buffer(std::move(sound)) {
        alGenSources(Count, sources.data());
        for (const ALuint source : sources) {
            alSourcei(source, AL_BUFFER, buffer->Id());
            alSourcef(source, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
        }
        // By default OpenAL Soft spatializes only mono sounds; this makes stereo clips positional
        // too.
        alSourcei(sources[Positional], AL_SOURCE_SPATIALIZE_SOFT, AL_TRUE);
        alSourcef(sources[Positional], AL_REFERENCE_DISTANCE, FullVolumeDistance);
        // Done before the start, so that the first samples already have the right gain and
        // position.
        Adjust(settings);
        // A single call starts both sources at the same moment, which keeps them in step.
        alSourcePlayv(Count, sources.data());
    }
    BlendedVoice(const BlendedVoice&) = delete;
    BlendedVoice& operator=(const BlendedVoice&) = delete;
    // The sources go before the `buffer` member is released, because OpenAL refuses to delete a
    // buffer that a source still uses.
    ~BlendedVoice() override { alDeleteSources(Count, sources.data()); }

    void Adjust(const VoiceSettings& settings) override {
        for (const ALuint source : sources) alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
        // The two gains add up to the volume: 0.8 with a blend of 0.25 gives 0.6 flat and 0.2
        // positional.
        alSourcef(sources[Flat], AL_GAIN, settings.volume * (1.0f - settings.spatialBlend));
        alSourcef(sources[Positional], AL_GAIN, settings.volume * settings.spatialBlend);

        // The listener stays at OpenAL's origin, where it looks along −z.
        const Vector3& point = settings.listenerPoint;
        alSource3f(sources[Positional], AL_POSITION, point.x, point.y, -point.z);
    }

private:
    static constexpr std::size_t Flat = 0;
    static constexpr std::size_t Positional = 1;
    static constexpr ALsizei Count = 2;

    std::shared_ptr<Buffer> buffer;
    std::array<ALuint, Count> sources{};
};

OpenAlOutput::OpenAlOutput(Destination mixDestination) : destination(mixDestination) {}

// Defined here because `Context` and `Buffer` are complete only in this file. `uploads` is
// destroyed before `context`, so its buffers are released while the context still exists.
OpenAlOutput::~OpenAlOutput() = default;

std::unique_ptr<Voice> OpenAlOutput::Play(const AudioClip& clip, double fromSeconds, const VoiceSettings& settings) {
    if (!EnsureOpen()) return nullptr;
    return std::make_unique<BlendedVoice>(BufferOf(clip), fromSeconds, settings);
}

std::vector<Vector2> OpenAlOutput::Render(double seconds) {
    // Half a second gives 22050 frames; a fraction of a frame is cut off.
    std::vector<Vector2> mix(static_cast<std::size_t>(seconds * LoopbackSampleRate));
    if (EnsureOpen()) alcRenderSamplesSOFT(context->device, mix.data(), static_cast<ALCsizei>(mix.size()));
    return mix;
}

bool OpenAlOutput::EnsureOpen() {
    if (!context) {
        // The object is kept even when opening fails, so there is no second attempt and no second
        // warning.
        context = std::make_unique<Context>(destination);
        if (!context->handle) Log::Warning("No sound device was found. The app runs without sound.");
    }
    return context->handle != nullptr;
}

std::shared_ptr<OpenAlOutput::Buffer> OpenAlOutput::BufferOf(const AudioClip& clip) {
    // Entries of destroyed clips are dropped first. Clips are told apart by address, and a new one
    // may get the address of an old one.
    std::erase_if(uploads, [](const Upload& upload) { return !upload.clip; });
    for (const Upload& upload : uploads) {
        if (upload.clip == &clip) return upload.buffer;
    }
    uploads.push_back({&clip, std::make_shared<Buffer>(clip)});
    return uploads.back().buffer;
}

}  // namespace platform
