/*
 * Gives FFmpeg's C objects single owners, which free them through the FFmpeg call that the
 * overload for the pointer's type selects.
 */
#pragma once

#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/Prelude.h"

namespace platform {

struct FFmpegDeleter {
    // Most of these calls take the pointer's address in order to null it. Here that clears only
    // the parameter's copy.
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

/// Owns one of FFmpeg's objects.
template <class T>
using FFmpegPtr = std::unique_ptr<T, FFmpegDeleter>;

}  // namespace platform
