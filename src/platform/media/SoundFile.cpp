/*
 * Decodes a file's sound track into one clip of interleaved 16-bit samples. The first frame fixes
 * the clip's rate and channel count, and every frame is then converted to that format and
 * appended.
 */
#include "platform/media/SoundFile.h"

#include <filesystem>

#include "engine/core/FileError.h"
#include "engine/core/Files.h"
#include "engine/media/AudioClip.h"
#include "platform/media/MediaInput.h"

namespace platform {
namespace {

constexpr std::string_view SteadySound = "a sound that keeps one common format";
/// A sound is decoded whole. The largest that a lesson ships is 26 KB; this is some twenty minutes of a song.
constexpr FileKind SoundFileKind{"a sound file", Megabytes(16)};

/// Appends a frame in the clip's format. The rate stays, so the resampler holds nothing back.
void Append(AudioClip& clip, const AVFrame& frame, SwrContext& resampler, const MediaInput& source) {
    // The clone shares the samples but has its own fields, so a layout can be filled in without
    // changing the decoder's frame.
    const FFmpegPtr<AVFrame> from(av_frame_clone(&frame));
    if (from->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&from->ch_layout, frame.ch_layout.nb_channels);
    }

    const FFmpegPtr<AVFrame> to(av_frame_alloc());
    to->format = AV_SAMPLE_FMT_S16;
    to->sample_rate = clip.sampleRate;
    av_channel_layout_default(&to->ch_layout, clip.channels);
    // The first call configures the resampler from the two frames. A later frame in another format
    // makes it fail, which is reported as an error.
    source.Check(swr_convert_frame(&resampler, to.get(), from.get()), SteadySound);

    const auto* samples = reinterpret_cast<const std::int16_t*>(to->data[0]);
    // `nb_samples` counts per channel: 1024 samples in stereo append 2048 values.
    clip.samples.insert(clip.samples.end(), samples,
                        samples + static_cast<std::ptrdiff_t>(to->nb_samples) * clip.channels);
}

}  // namespace

AudioClipPtr LoadSoundTrack(const std::string& path) {
    MediaInput input = MediaInput::OpenFile(path);
    if (!input.SelectTrack(AVMEDIA_TYPE_AUDIO)) return nullptr;

    const AVFrame* frame = input.Decode();
    if (!frame) return nullptr;

    auto clip = std::make_shared<AudioClip>();
    clip->name = std::filesystem::path(path).stem();
    clip->sampleRate = frame->sample_rate;
    // Mono stays mono, while six channels are mixed down to two.
    clip->channels = std::min(frame->ch_layout.nb_channels, 2);

    const FFmpegPtr<SwrContext> resampler(swr_alloc());
    // The frame already decoded is appended before the next call to `Decode` overwrites it.
    for (; frame; frame = input.Decode()) Append(*clip, *frame, *resampler, input);
    clip->samples.shrink_to_fit();
    return clip;
}

AudioClipPtr LoadAudioClip(const std::string& path) {
    // The size limit applies here alone; a video's sound track is loaded without it.
    CheckFile(path, SoundFileKind);
    AudioClipPtr clip = LoadSoundTrack(path);
    if (!clip) throw FileError(path, "", "expected a file with sound");
    return clip;
}

}  // namespace platform
