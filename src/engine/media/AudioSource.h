#pragma once

#include <memory>

#include "engine/media/AudioOutput.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a clip at its object, for the main camera to hear. Its time runs on the frame clock, with or without
/// loudspeakers; while it is disabled it is silent and its time stands.
class AudioSource final : public Component {
public:
    void ListFields(Fields& fields) override;

    /// From the beginning, or from that time into the clip. Without a clip it stops.
    void Play(double fromSeconds = 0.0);
    void Pause();
    /// Goes on from where it was paused.
    void Resume() { Play(seconds); }
    void Stop();

    [[nodiscard]] bool IsPlaying() const { return isPlaying; }
    /// Into the clip; 0 once it has stopped or ended.
    [[nodiscard]] double PlaybackTime() const { return seconds; }

    AudioClipPtr clip;  ///< a change is heard from the next `Play` on
    bool playOnAwake = true;
    bool loop = false;
    float volume = 1.0f;        ///< 0…1
    float spatialBlend = 0.0f;  ///< 0 sounds the same everywhere, 1 comes wholly from the object

private:
    void Awake() override;
    void BeginFrame() override;
    void LateUpdate() override;
    void OnApplicationPause(bool) override { voice.reset(); }
    void OnDisable() override { voice.reset(); }

    [[nodiscard]] VoiceSettings Settings() const;

    std::unique_ptr<Voice> voice;
    double seconds = 0.0;
    bool isPlaying = false;
};

}  // namespace engine
