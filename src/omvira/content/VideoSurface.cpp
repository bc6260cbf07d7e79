/*
 * Drives up to two outputs on one object, a video with its own audio source and a separate sound,
 * from a single wish to play. The outputs are made on the first `Play` that has clips, and the
 * wish outlives hiding, so that `OnEnable` can resume.
 */
#include "omvira/content/VideoSurface.h"

#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/SceneObject.h"

namespace omvira {

void VideoSurface::Configure(VideoClipPtr videoClip, AudioClipPtr audio, bool loopPlayback, float soundVolume) {
    video = std::move(videoClip);
    audioClip = std::move(audio);
    loop = loopPlayback;
    volume = Clamp01(soundVolume);
    player = nullptr;
    videoSound = nullptr;
    sound = nullptr;
}

void VideoSurface::Play() {
    wantsPlaying = true;
    EnsureOutputs();
    if (player) player->Play();
    if (sound && !sound->IsPlaying()) sound->Resume();
}

void VideoSurface::Pause() {
    wantsPlaying = false;
    if (player) player->Pause();
    if (sound) sound->Pause();
}

void VideoSurface::TogglePlay() {
    if (wantsPlaying) {
        Pause();
    } else {
        Play();
    }
}

bool VideoSurface::IsPlaying() const {
    return (player && player->IsPlaying()) || (sound && sound->IsPlaying());
}

void VideoSurface::OnEnable() {
    if (playOnEnable || wantsPlaying) Play();
}

void VideoSurface::OnDisable() {
    const bool wasWanted = wantsPlaying;
    Pause();
    // `Pause` has just cleared the wish, so it is put back for `OnEnable`. Content that the user
    // paused stays paused when shown again, since `playOnEnable` is false from here on.
    wantsPlaying = wasWanted;
    playOnEnable = false;
}

void VideoSurface::EnsureOutputs() {
    if (video && !player) {
        player = &Object().AddComponent<VideoPlayer>(video);
        player->loop = loop;
        player->textureProperty = BaseMapProperty;
        videoSound = &AddAudioSource();
        // The video's sound goes through this source, apart from the one that plays `audioClip`.
        player->soundOutput = videoSound;
    }
    if (audioClip && !sound) {
        sound = &AddAudioSource();
        sound->clip = audioClip;
        sound->loop = loop;
    }
}

AudioSource& VideoSurface::AddAudioSource() {
    auto& source = Object().AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.volume = volume;
    return source;
}

}  // namespace omvira
