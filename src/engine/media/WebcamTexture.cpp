/*
 * Opens a camera's stream through the scene's port and, on each Refresh, moves its newest picture
 * into one texture that stays the same throughout. Without a port, or after a failure, there is no
 * stream; Refresh then does nothing, and the texture keeps what it last held.
 */
#include "engine/media/WebcamTexture.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {

std::vector<CameraDevice> WebcamTexture::Devices() {
    DeviceCameras* cameras = Scene::Current().Ports().cameras;
    return cameras ? cameras->List() : std::vector<CameraDevice>();
}

WebcamTexture::WebcamTexture(const std::string& deviceName, const CameraFormat& format)
    : texture(std::make_shared<Texture>(deviceName, Image(), TextureSettings{TextureFilter::Linear})),
      startTime(Time::PreciseNow()) {
    if (DeviceCameras* cameras = Scene::Current().Ports().cameras) stream = cameras->Open(deviceName, format);
}

void WebcamTexture::Refresh() {
    if (!stream) return;
    try {
        // The stream counts from its start, so the time of construction is taken off.
        if (std::optional<VideoFrame> frame = stream->TryAdvance(Time::PreciseNow() - startTime)) {
            texture->SetPixels(std::move(frame->image));
            orientation = frame->orientation;
        }
    } catch (const std::runtime_error& error) {
        Log::Warning(Log::Explained(error));
        stream.reset();
    }
}

}  // namespace engine
