/*
 * Keeps a clip's playback time on the frame clock and lets a voice from the audio port follow it.
 * Play, Pause and Stop change the state and drop the voice, but open none. BeginFrame then moves
 * the time on, and LateUpdate opens a voice at that time or adjusts the one there is.
 */
#include "engine/media/AudioSource.h"

#include "engine/authoring/Fields.h"
#include "engine/media/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace engine {

void AudioSource::ListFields(Fields& fields) {
    fields("clip", clip);
    fields("playOnAwake", playOnAwake);
    fields("loop", loop);
    fields("volume", volume, {0.0f, 1.0f});
    fields("spatialBlend", spatialBlend, {0.0f, 1.0f});
}

void AudioSource::Play(double fromSeconds) {
    // Adjusting a voice cannot move it in time, so it is dropped, and the next LateUpdate opens
    // one at the new time.
    voice.reset();
    isPlaying = clip && fromSeconds < clip->Seconds();
    seconds = isPlaying ? fromSeconds : 0.0;
}

void AudioSource::Pause() {
    voice.reset();
    isPlaying = false;
}

void AudioSource::Stop() {
    Pause();
    seconds = 0.0;
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::BeginFrame() {
    if (!isPlaying) return;
    seconds += Scene::Current().FrameSeconds();

    const double length = clip ? clip->Seconds() : 0.0;
    if (seconds < length) return;
    if (loop && length > 0.0) {
        // Keeps the overshoot: 10.3 s into a 10 s clip becomes 0.3 s.
        seconds = std::fmod(seconds, length);
    } else {
        Stop();
    }
}

void AudioSource::LateUpdate() {
    AudioOutput* output = Scene::Current().Ports().audio;
    if (!output || !isPlaying || !clip) return;

    if (voice) {
        voice->Adjust(Settings());
    } else {
        voice = output->Play(*clip, seconds, Settings());
    }
}

VoiceSettings AudioSource::Settings() const {
    VoiceSettings settings{.volume = Clamp01(volume), .loop = loop};
    if (const Camera* listener = Camera::Main()) {
        settings.spatialBlend = Clamp01(spatialBlend);
        settings.listenerPoint = listener->Object().WorldPose().InverseTransformPoint(Object().Position());
    }
    return settings;
}

}  // namespace engine
