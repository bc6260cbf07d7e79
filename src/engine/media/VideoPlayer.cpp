/*
 * Runs a video stream on the frame clock and hands its due pictures to the object's renderer as a
 * texture. A pause keeps the stream, so Play goes on from there; an end or a failure drops it, so
 * the next Play opens a new one at 0.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/core/Log.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoClip.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace engine {

void VideoPlayer::Play() {
    if (isPlaying) return;
    if (!stream) {
        stream = clip->open();
        seconds = 0.0;
    }
    isPlaying = true;
    PlaySound();
    // The frame that starts it would otherwise show the bare material.
    Step(0.0);
}

void VideoPlayer::Pause() {
    isPlaying = false;
    if (soundOutput) soundOutput->Pause();
}

void VideoPlayer::BeginFrame() {
    if (isPlaying) Step(Scene::Current().FrameSeconds());
}

void VideoPlayer::Step(double step) {
    try {
        Advance(step);
    } catch (const std::runtime_error& error) {
        Log::Warning(Log::Explained(error));
        Pause();
        // Goes together with the Pause above: while `isPlaying` holds, ShowDuePicture uses the
        // stream without a check.
        stream.reset();
    }
}

void VideoPlayer::Advance(double step) {
    // `seconds` counts on across rounds, so only its remainder tells the place in the clip: with a
    // 10 s clip at 29.9 s, a step of 0.2 makes 9.9 + 0.2 and reaches the end. When looping, the
    // time goes on to 30.1 and the sound starts at 0.1.
    const bool reachesEnd = std::fmod(seconds, clip->seconds) + step >= clip->seconds;
    if (reachesEnd && !loop) {
        Pause();
        stream.reset();
        return;
    }
    seconds += step;
    // The sound starts anew with every round, so that a track of another length cannot drift from the pictures.
    if (reachesEnd) PlaySound();
    ShowDuePicture();
}

void VideoPlayer::ShowDuePicture() {
    std::optional<VideoFrame> frame = stream->TryAdvance(seconds);
    if (!frame) return;

    if (!texture) texture = std::make_shared<Texture>(clip->name, Image(), TextureSettings{TextureFilter::Linear});
    texture->SetPixels(std::move(frame->image));
    if (auto* renderer = Object().GetComponent<Renderer>()) renderer->overrides.Set(textureProperty, texture);
}

void VideoPlayer::PlaySound() {
    if (!soundOutput) return;
    soundOutput->clip = clip->soundTrack;
    soundOutput->Play(std::fmod(seconds, clip->seconds));
}

}  // namespace engine
