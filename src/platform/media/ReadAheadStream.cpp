/*
 * Runs a producer on its own thread and passes its pictures to a reader that asks by time. Both
 * sides move due pictures out of the queue under one mutex, and the producer sleeps while the
 * queue is full. A failure is stored and rethrown on the reader's thread.
 */
#include "platform/media/ReadAheadStream.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace platform {

ReadAheadStream::ReadAheadStream(Producer produce, VideoPacing videoPacing)
    : pacing(videoPacing),
      thread([this, produce = std::move(produce)](const std::stop_token& stop) { Run(stop, produce); }) {}

std::optional<VideoFrame> ReadAheadStream::TryAdvance(double seconds) {
    std::unique_lock lock(mutex);
    now = seconds;
    TakeDuePictures();
    changed.notify_all();

    // Only a later picture proves that the newest due one has come.
    if (pacing == VideoPacing::Exact) changed.wait(lock, [this] { return !waiting.empty() || failure; });

    // Pictures made before the failure are still given out first.
    if (failure && waiting.empty() && !newestDue) throw std::runtime_error(*failure);
    return std::exchange(newestDue, std::nullopt);
}

void ReadAheadStream::Run(const std::stop_token& stop, const Producer& produce) {
    try {
        produce(stop, [&](double dueSeconds, VideoFrame frame) { Accept(stop, {dueSeconds, std::move(frame)}); });
    } catch (const std::exception& error) {
        const std::lock_guard lock(mutex);
        failure = engine::Log::Explained(error);
        changed.notify_all();
    }
}

void ReadAheadStream::Accept(const std::stop_token& stop, Waiting picture) {
    std::unique_lock lock(mutex);
    waiting.push_back(std::move(picture));
    TakeDuePictures();
    changed.notify_all();
    // The stop token also ends this wait, so destroying the stream can't hang on a full queue.
    changed.wait(lock, stop, [this] { return waiting.size() < MaxWaitingPictures; });
}

void ReadAheadStream::TakeDuePictures() {
    // At 1.0, pictures due at 0.90 and 0.95 both leave the queue, but only the second survives.
    for (; !waiting.empty() && waiting.front().dueSeconds <= now; waiting.pop_front()) {
        newestDue = std::move(waiting.front().frame);
    }
}

}  // namespace platform
