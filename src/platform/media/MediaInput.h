#pragma once

#include <initializer_list>
#include <map>
#include <stop_token>
#include <string_view>
#include <utility>

#include "engine/media/DeviceCameras.h"
#include "platform/media/FFmpeg.h"

namespace platform {

/// An open media file or camera, and the decoder of one of its tracks. Every failure is a `FileError`.
/// It reaches nothing but that one local file: no URL, no playlist and no reference to another file.
class MediaInput {
public:
    /// The names of the V4L2 cameras, by the paths of their devices.
    static std::map<std::string, std::string> ListCameras();

    static MediaInput OpenFile(const std::string& path);
    static MediaInput OpenCamera(const std::string& devicePath, const CameraFormat& format);

    /// Chooses the first track of that kind for `Decode`. False when there is none.
    bool SelectTrack(AVMediaType type);
    [[nodiscard]] const AVStream& Track() const { return *track; }

    /// The track's length as the file states it; 0 when it does not.
    [[nodiscard]] double Seconds() const;

    /// The next frame, valid until the next call. None at the end, or once a stop is asked for.
    const AVFrame* Decode(const std::stop_token& stop = {});

    /// Throws when FFmpeg's `result` is an error. `expected` completes the sentence "expected ...".
    void Check(int result, std::string_view expected) const;

private:
    using Options = std::initializer_list<std::pair<const char*, std::string>>;

    explicit MediaInput(std::string inputPath);

    int Open(const std::string& url, const AVInputFormat* format, int flags, Options options);
    void FeedDecoder();

    std::string path;
    FFmpegPtr<AVFormatContext> input;
    const AVStream* track = nullptr;
    FFmpegPtr<AVCodecContext> decoder;
    FFmpegPtr<AVPacket> packet{av_packet_alloc()};
    FFmpegPtr<AVFrame> frame{av_frame_alloc()};
    bool isCamera = false;
};

}  // namespace platform
