/*
 * Plays a local video as an endless stream of timed images. Construction opens the file once to
 * prove that it has a length and a picture, and each stream later opens it anew on its own thread.
 * Every round of the loop decodes the file from the start, with its times shifted by the rounds
 * before it. Rotation is either applied to the pixels or passed along with the picture.
 */
#include "platform/media/VideoFile.h"

#include <filesystem>

extern "C" {
#include <libavutil/display.h>
}

#include "engine/core/FileError.h"
#include "engine/media/VideoClip.h"
#include "platform/media/PictureConverter.h"
#include "platform/media/ReadAheadStream.h"
#include "platform/media/SoundFile.h"
#include "platform/pictures/Pictures.h"

namespace platform {
namespace {

MediaInput OpenPictures(const std::string& path) {
    MediaInput input = MediaInput::OpenFile(path);
    if (!input.SelectTrack(AVMEDIA_TYPE_VIDEO)) throw FileError(path, "", "expected a file with a video track");
    return input;
}

/// 0 to 3: how often the pictures must be turned clockwise to stand upright.
int QuarterTurns(const AVStream& track) {
    const std::uint8_t* matrix = av_stream_get_side_data(&track, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    if (!matrix) return 0;
    const double counterClockwise = av_display_rotation_get(reinterpret_cast<const std::int32_t*>(matrix));
    // FFmpeg gives the angle counter-clockwise: -90 becomes (4 + 1) % 4 = 1 turn, 90 becomes 3,
    // and 180 or -180 becomes 2.
    return (4 - RoundToInt(static_cast<float>(counterClockwise) / 90.0f)) % 4;
}

Image TurnedClockwise(const Image& image) {
    Image turned(image.height, image.width);
    for (int y = 0; y < turned.height; ++y) {
        // Row 0 is the bottom one. In an image 3 wide and 2 high, the top left pixel (0, 1) lands
        // at (1, 2), the top right of the turned one.
        for (int x = 0; x < turned.width; ++x) turned.At(x, y) = image.At(image.width - 1 - y, x);
    }
    return turned;
}

/// Delivers a file's pictures once, the first of them due at `startSeconds`.
void PlayRound(const std::string& path, bool turnsUpright, double startSeconds, const std::stop_token& stop,
               const ReadAheadStream::Deliver& deliver) {
    MediaInput input = OpenPictures(path);
    const int turns = QuarterTurns(input.Track());
    PictureConverter converter;

    std::optional<double> firstStamp;
    double stamp = 0.0;
    while (const AVFrame* frame = input.Decode(stop)) {
        // A frame without a timestamp keeps the stamp of the one before it, and so is due at the
        // same time.
        if (frame->best_effort_timestamp != AV_NOPTS_VALUE) {
            stamp = static_cast<double>(frame->best_effort_timestamp) * av_q2d(input.Track().time_base);
        }
        if (!firstStamp) firstStamp = stamp;

        // A stream may change its sides as it goes.
        RequirePictureSize({frame->width, frame->height}, path, "a video");
        Image image = converter.Convert(*frame, input);
        for (int turn = 0; turnsUpright && turn < turns; ++turn) image = TurnedClockwise(image);
        // Times count from the first picture: in a round that starts at 10, with a first stamp of
        // 0.5, a stamp of 0.54 is due at 10.04.
        deliver(startSeconds + stamp - *firstStamp,
                {std::move(image), {.rotationAngle = turnsUpright ? 0 : turns * 90}});
    }
    // Also keeps the endless loop in `Open` from spinning over a file that gives nothing.
    if (!firstStamp) throw FileError(path, "", "expected a video with pictures");
}

}  // namespace

VideoFile::VideoFile(std::string filePath, VideoPacing videoPacing) : path(std::move(filePath)), pacing(videoPacing) {
    MediaInput input = OpenPictures(path);
    seconds = input.Seconds();
    // The length must be positive because it sets the distance between rounds; with 0, each round
    // would start at the same time.
    if (seconds <= 0.0 || !input.Decode()) throw FileError(path, "", "expected a video with pictures and a length");
}

std::unique_ptr<VideoStream> VideoFile::Open(bool turnsUpright) const {
    // The stream holds a copy of this object, so it may outlive the original.
    const auto play = [file = *this, turnsUpright](const std::stop_token& stop,
                                                   const ReadAheadStream::Deliver& deliver) {
        for (int round = 0; !stop.stop_requested(); ++round) {
            // For a file of 12 seconds, round 2 starts at 24. Multiplying avoids the rounding
            // errors that a running sum would gather.
            PlayRound(file.path, turnsUpright, round * file.seconds, stop, deliver);
        }
    };
    return std::make_unique<ReadAheadStream>(play, pacing);
}

VideoClipPtr LoadVideoClip(const std::string& path, VideoPacing pacing) {
    const VideoFile file(path, pacing);
    // The sound track is null for a silent video. Each call of `open` starts an independent stream
    // from the beginning.
    return std::make_shared<VideoClip>(VideoClip{.name = std::filesystem::path(path).stem(),
                                                 .seconds = file.Seconds(),
                                                 .soundTrack = LoadSoundTrack(path),
                                                 .open = [file] { return file.OpenUpright(); }});
}

}  // namespace platform
