#pragma once

#include "engine/Forward.h"
#include "engine/media/DeviceCameras.h"
#include "engine/render/Texture.h"

namespace engine {

/// The live picture of a device camera, which runs for as long as this lives.
class WebcamTexture {
public:
    /// Those of the current scene's port; none without one.
    static std::vector<CameraDevice> Devices();

    /// Starts one of `Devices`. Throws when it cannot.
    WebcamTexture(const std::string& deviceName, const CameraFormat& format);

    /// Takes in the newest picture; for once a frame. A camera that has failed logs a warning and stops playing.
    void Refresh();

    [[nodiscard]] bool IsPlaying() const { return stream != nullptr; }

    /// Without pixels until the first picture has come.
    [[nodiscard]] const TexturePtr& Picture() const { return texture; }
    [[nodiscard]] int Width() const { return texture->Width(); }
    [[nodiscard]] int Height() const { return texture->Height(); }
    [[nodiscard]] const PictureOrientation& Orientation() const { return orientation; }

private:
    std::unique_ptr<VideoStream> stream;
    TexturePtr texture;
    PictureOrientation orientation;
    double startTime;
};

}  // namespace engine
