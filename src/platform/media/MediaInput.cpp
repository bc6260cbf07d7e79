/*
 * Opens a file or a V4L2 camera through FFmpeg and decodes one track of it, frame by frame. The
 * order is fixed: open, select a track, then decode, since the decoder and the track pointer exist
 * only after a successful selection. Decoding asks the decoder for a frame and feeds it packets
 * until one comes out. Error codes from FFmpeg pass through one check, which turns them into an
 * exception that names the path. Files and cameras share this path but differ in how they wait and
 * in which errors they tolerate.
 */
#include "platform/media/MediaInput.h"

#include <array>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

extern "C" {
#include <libavdevice/avdevice.h>
}

#include "engine/core/FileError.h"
#include "platform/pictures/Pictures.h"

namespace platform {
namespace {

/// Containers that hold their media themselves.
constexpr const char* FileFormats = "mov,matroska,ogg,avi,wav,flac,mp3,aac";
constexpr std::string_view PlayableFile = "a video or sound file such as MP4, WebM, Ogg, WAV or MP3";
constexpr std::string_view IntactData = "media that can be decoded";
constexpr std::chrono::milliseconds CameraPollInterval{4};

/// FFmpeg's device library brings some eighty others along, which would slow every start. So the first camera loads it.
const AVInputFormat* LoadCameraFormat() {
    // The major version comes from the headers this was compiled with, so the loaded library has
    // the matching interface. If it is absent, the lookup below finds no format and opening a
    // camera reports a missing demuxer.
    void* library = dlopen("libavdevice.so." AV_STRINGIFY(LIBAVDEVICE_VERSION_MAJOR), RTLD_LAZY);
    void* registerAll = library ? dlsym(library, "avdevice_register_all") : nullptr;
    if (registerAll) reinterpret_cast<decltype(&avdevice_register_all)>(registerAll)();
    return av_find_input_format("v4l2");
}

/// None for a device that gives no pictures, such as the second one that a USB camera has for its metadata.
std::optional<std::string> TryReadCameraName(const std::filesystem::path& devicePath) {
    // Opened without blocking and closed right after the query, so that listing doesn't hold a
    // camera.
    const int device = open(devicePath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (device < 0) return std::nullopt;
    v4l2_capability capability{};
    const bool isKnown = ioctl(device, VIDIOC_QUERYCAP, &capability) == 0;
    close(device);
    // `device_caps` describes this one node, whereas `capabilities` covers the whole physical
    // device and would also let its metadata node through.
    if (!isKnown || (capability.device_caps & V4L2_CAP_VIDEO_CAPTURE) == 0) return std::nullopt;
    return reinterpret_cast<const char*>(capability.card);
}

/// A video's pictures are held to a picture's limits, by the sides that its tracks declare: as the file states them,
/// and as a first look at their data finds them.
void CheckPictureSizes(const AVFormatContext& input, const std::string& path) {
    for (const AVStream* stream : std::span(input.streams, input.nb_streams)) {
        const bool isCoverArt = (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !isCoverArt) {
            RequirePictureSize({stream->codecpar->width, stream->codecpar->height}, path, "a video");
        }
    }
}

}  // namespace

MediaInput::MediaInput(std::string inputPath) : path(std::move(inputPath)) {
    // FFmpeg's log level is global to the process, so setting it once is enough, even with inputs
    // opened on several threads.
    static std::once_flag once;
    std::call_once(once, av_log_set_level, AV_LOG_QUIET);
}

std::map<std::string, std::string> MediaInput::ListCameras() {
    std::map<std::string, std::string> names;
    std::error_code error;
    // With the error code, an unreadable directory gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev", error)) {
        const std::filesystem::path& device = entry.path();
        if (!device.filename().string().starts_with("video")) continue;
        if (const auto name = TryReadCameraName(device)) names[device] = *name;
    }
    return names;
}

MediaInput MediaInput::OpenFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) throw FileError(path, "", "expected a file on this computer");

    MediaInput file(path);
    // The "file:" prefix keeps a path that contains a colon from being taken for a protocol. The
    // two whitelists bind FFmpeg to local files and to the listed containers.
    file.Check(
        file.Open("file:" + path, nullptr, 0, {{"protocol_whitelist", "file"}, {"format_whitelist", FileFormats}}),
        PlayableFile);
    // Checked before the stream probe, which may itself decode pictures, and again after it,
    // because the probe can fill in sides that the header left out.
    CheckPictureSizes(*file.input, path);
    file.Check(avformat_find_stream_info(file.input.get(), nullptr), PlayableFile);
    CheckPictureSizes(*file.input, path);
    return file;
}

MediaInput MediaInput::OpenCamera(const std::string& devicePath, const CameraFormat& format) {
    MediaInput camera(devicePath);
    camera.isCamera = true;
    static const AVInputFormat* const v4l2 = LoadCameraFormat();
    // Each attempt starts from a fresh context, as a failed open frees the one it was given.
    // Non-blocking mode lets a read return at once when no picture is ready, so that `Decode` can
    // notice a stop.
    const auto open = [&](Options options) {
        return v4l2 ? camera.Open(devicePath, v4l2, AVFMT_FLAG_NONBLOCK, options) : AVERROR_DEMUXER_NOT_FOUND;
    };

    // Most USB cameras reach the full frame rate only with compressed pictures.
    const std::string size = fmt::format("{}x{}", format.width, format.height);
    const std::string rate = std::to_string(format.framesPerSecond);
    int result = open({{"video_size", size}, {"framerate", rate}, {"input_format", "mjpeg"}});
    // A camera without MJPEG refuses the first attempt. The second leaves the pixel format to the
    // driver but keeps the size and rate.
    if (result < 0) result = open({{"video_size", size}, {"framerate", rate}});
    camera.Check(result, "a camera that is free to use");
    return camera;
}

bool MediaInput::SelectTrack(AVMediaType type) {
    track = nullptr;
    for (AVStream* stream : std::span(input->streams, input->nb_streams)) {
        const bool isCoverArt = (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
        if (!track && stream->codecpar->codec_type == type && !isCoverArt) track = stream;
        // The demuxer may skip the packets of discarded tracks. Streams before the chosen one are
        // discarded too, because `track` is still null when they are visited. Without a match, all
        // of them are discarded.
        stream->discard = stream == track ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    }
    if (!track) return false;

    const AVCodec* codec = avcodec_find_decoder(track->codecpar->codec_id);
    if (!codec) Check(AVERROR_DECODER_NOT_FOUND, IntactData);
    decoder.reset(avcodec_alloc_context3(codec));
    Check(avcodec_parameters_to_context(decoder.get(), track->codecpar), IntactData);
    // Tells the decoder the unit of the packets' timestamps, which it needs to derive or adjust
    // those of the frames.
    decoder->pkt_timebase = track->time_base;
    decoder->flags |= AV_CODEC_FLAG_BITEXACT;
    Check(avcodec_open2(decoder.get(), codec, nullptr), IntactData);
    return true;
}

double MediaInput::Seconds() const {
    // The track's duration counts in its own time base: 180000 ticks of 1/90000 make 2 seconds.
    // The container's duration is the fallback and counts in `AV_TIME_BASE` units.
    if (track->duration > 0) return static_cast<double>(track->duration) * av_q2d(track->time_base);
    return input->duration > 0 ? static_cast<double>(input->duration) / AV_TIME_BASE : 0.0;
}

const AVFrame* MediaInput::Decode(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        const int result = avcodec_receive_frame(decoder.get(), frame.get());
        if (result == AVERROR_EOF) break;
        // The decoder needs more input before it can give a frame. One packet may yield no frame
        // or several, so the loop always empties the decoder before feeding it again.
        if (result == AVERROR(EAGAIN)) {
            FeedDecoder();
            continue;
        }
        Check(result, IntactData);
        return frame.get();
    }
    return nullptr;
}

void MediaInput::Check(int result, std::string_view expected) const {
    if (result >= 0) return;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    av_strerror(result, reason.data(), reason.size());
    throw FileError(path, "", fmt::format("expected {} ({})", expected, reason.data()));
}

int MediaInput::Open(const std::string& url, const AVInputFormat* format, int flags, Options options) {
    AVDictionary* dictionary = nullptr;
    for (const auto& [key, value] : options) av_dict_set(&dictionary, key, value.c_str(), 0);

    AVFormatContext* context = avformat_alloc_context();
    context->flags |= flags;
    const int result = avformat_open_input(&context, url.c_str(), format, &dictionary);
    // On failure `avformat_open_input` has already freed the context and nulled the pointer, so
    // this then holds nothing and no double free occurs.
    input.reset(context);
    // What remains in the dictionary are the options that no one consumed; they are dropped
    // without an error.
    av_dict_free(&dictionary);
    return result;
}

void MediaInput::FeedDecoder() {
    av_packet_unref(packet.get());
    const int result = av_read_frame(input.get(), packet.get());
    if (result == AVERROR(EAGAIN)) {
        // Only a short sleep, after which `Decode` checks the stop token again before it tries
        // another read.
        std::this_thread::sleep_for(CameraPollInterval);
    } else if (result == AVERROR_EOF) {
        // A null packet starts the decoder's draining: it gives out the frames it still holds, and
        // then the end of file that finishes `Decode`.
        Check(avcodec_send_packet(decoder.get(), nullptr), IntactData);
    } else {
        Check(result, isCamera ? "a camera that stays connected" : IntactData);
        // Discarding is only a hint to the demuxer, so packets of other tracks are filtered here.
        // An empty packet must not be sent, since the decoder would take it for the end.
        if (packet->stream_index != track->index || packet->size == 0) return;

        // Neither is damage: a camera garbles a picture now and then, and many MP3 files end in a tag.
        const int sent = avcodec_send_packet(decoder.get(), packet.get());
        if (!isCamera && decoder->codec_id != AV_CODEC_ID_MP3) Check(sent, IntactData);
    }
}

}  // namespace platform
