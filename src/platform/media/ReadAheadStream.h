#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/media/VideoStream.h"
#include "platform/media/VideoPacing.h"

namespace platform {

/// A video stream whose pictures are made on a thread of its own, a few ahead of their time.
class ReadAheadStream final : public VideoStream {
public:
    static constexpr std::size_t MaxWaitingPictures = 3;

    /// Hands over a picture and the time at which it is due; blocks while enough are waiting.
    using Deliver = std::function<void(double dueSeconds, VideoFrame frame)>;
    /// Delivers pictures in their order until it is asked to stop, or throws.
    using Producer = std::function<void(const std::stop_token&, const Deliver&)>;

    ReadAheadStream(Producer produce, VideoPacing videoPacing);

    std::optional<VideoFrame> TryAdvance(double seconds) override;

private:
    struct Waiting {
        double dueSeconds;
        VideoFrame frame;
    };

    void Run(const std::stop_token& stop, const Producer& produce);
    void Accept(const std::stop_token& stop, Waiting picture);
    void TakeDuePictures();

    const VideoPacing pacing;

    std::mutex mutex;  ///< guards all that follows
    std::condition_variable_any changed;
    double now = 0.0;
    std::optional<VideoFrame> newestDue;
    std::deque<Waiting> waiting;  ///< all due after `now`
    std::optional<std::string> failure;

    std::jthread thread;  ///< last, so that it ends before the rest
};

}  // namespace platform
