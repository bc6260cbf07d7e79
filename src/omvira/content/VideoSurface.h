#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace engine {
class AudioSource;
class VideoPlayer;
}  // namespace engine

namespace omvira {

/// Plays a poster's video and sound. Hidden content is silent, and goes on when shown if playback was wanted.
class VideoSurface final : public Component {
public:
    static constexpr std::string_view BaseMapProperty = "_BaseMap";

    /// Either clip may be missing.
    void Configure(VideoClipPtr videoClip, AudioClipPtr audio, bool loopPlayback, float soundVolume);

    void Play();
    void Pause();
    void TogglePlay();

    [[nodiscard]] const VideoClipPtr& Video() const { return video; }
    [[nodiscard]] const AudioClipPtr& AudioClip() const { return audioClip; }
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool WantsPlaying() const { return wantsPlaying; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void EnsureOutputs();
    AudioSource& AddAudioSource();

    VideoClipPtr video;
    AudioClipPtr audioClip;
    bool loop = true;
    float volume = 1.0f;
    bool playOnEnable = true;
    Ref<VideoPlayer> player;
    Ref<AudioSource> videoSound;
    Ref<AudioSource> sound;
    bool wantsPlaying = false;
};

}  // namespace omvira
