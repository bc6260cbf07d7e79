/*
 * Offers video files and V4L2 devices as one list of named cameras, each with a function that
 * opens it. Listing rebuilds the sources and makes their names distinct, and opening looks a name
 * up in the latest list, so a listing must come first. Real cameras are captured on the thread of
 * a read-ahead stream.
 */
#include "platform/media/FFmpegCameras.h"

#include <filesystem>
#include <map>

#include "engine/core/FileError.h"
#include "platform/media/PictureConverter.h"
#include "platform/media/ReadAheadStream.h"
#include "platform/media/VideoFile.h"

namespace platform {
namespace {

std::unique_ptr<VideoStream> OpenRealCamera(const std::string& devicePath, const CameraFormat& format) {
    // Path and format are captured by value, because the capture runs on the stream's thread and
    // outlives this call.
    const auto capture = [devicePath, format](const std::stop_token& stop, const ReadAheadStream::Deliver& deliver) {
        MediaInput camera = MediaInput::OpenCamera(devicePath, format);
        if (camera.SelectTrack(AVMEDIA_TYPE_VIDEO)) {
            PictureConverter converter;
            // A live picture is due at once, and so replaces the one before it.
            while (const AVFrame* frame = camera.Decode(stop)) deliver(0.0, {converter.Convert(*frame, camera)});
        }
        // Reached without a video track or once decoding ends. The stream catches it on its thread
        // and keeps the message for its reader.
        throw FileError(devicePath, "", "expected a camera that keeps giving pictures");
    };
    return std::make_unique<ReadAheadStream>(capture, VideoPacing::NeverWait);
}

}  // namespace

void FFmpegCameras::AddClip(const std::string& path, VideoPacing pacing) {
    clips.push_back({std::filesystem::path(path).filename(),
                     [file = VideoFile(path, pacing)](const CameraFormat&) { return file.OpenAsStored(); }});
}

std::vector<CameraDevice> FFmpegCameras::List() {
    listed = clips;
    if (listsRealCameras) ListRealCameras();

    std::vector<CameraDevice> devices;
    std::map<std::string, int> timesNamed;
    for (Source& source : listed) {
        // Two sources named "Cam" are listed as "Cam" and "Cam (2)". The suffix goes into the
        // listed copy, so `clips` keeps the plain names for the next listing.
        const int times = ++timesNamed[source.name];
        if (times > 1) source.name += " (" + std::to_string(times) + ")";
        devices.push_back({source.name});
    }
    return devices;
}

std::unique_ptr<VideoStream> FFmpegCameras::Open(const std::string& name, const CameraFormat& format) {
    for (const Source& source : listed) {
        if (source.name == name) return source.open(format);
    }
    throw std::runtime_error("there is no camera of that name");
}

void FFmpegCameras::ListRealCameras() {
    for (const auto& [devicePath, name] : MediaInput::ListCameras()) {
        listed.push_back({name, std::bind_front(OpenRealCamera, devicePath)});
    }
}

}  // namespace platform
