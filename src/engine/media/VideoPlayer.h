#pragma once

#include <memory>
#include <string>

#include "engine/media/VideoStream.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource;

/// Shows a clip on its object's renderer, in step with the frame clock. It starts only when it is told to.
class VideoPlayer final : public Component {
public:
    explicit VideoPlayer(VideoClipPtr playedClip) : clip(std::move(playedClip)) {}

    /// Goes on from where it stands, or starts over when it has ended.
    void Play();
    void Pause();

    [[nodiscard]] bool IsPlaying() const { return isPlaying; }

    bool loop = false;
    std::string textureProperty{Property::BaseMap};  ///< overridden on the renderer
    Ref<AudioSource> soundOutput;                    ///< plays the clip's sound track

private:
    void BeginFrame() override;

    /// A stream that fails is logged, and stops.
    void Step(double step);
    void Advance(double step);
    void ShowDuePicture();
    void PlaySound();

    VideoClipPtr clip;
    std::unique_ptr<VideoStream> stream;
    TexturePtr texture;
    double seconds = 0.0;  ///< on the stream's time, which counts on across loops
    bool isPlaying = false;
};

}  // namespace engine
