/*
 * Starts each task on a thread of its own and keeps its future, so that `WaitForAll` can wait for
 * those still running.
 */
#include "engine/core/BackgroundTasks.h"

#include <future>
#include <utility>
#include <vector>

namespace engine::BackgroundTasks {
namespace {

/// Destroying one of these futures waits for its task.
std::vector<std::future<void>>& Started() {
    static std::vector<std::future<void>> tasks;
    return tasks;
}

}  // namespace

void Run(std::function<void()> work) {
    // Drops finished tasks without waiting, so the list does not grow with every call.
    std::erase_if(Started(),
                  [](const auto& task) { return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // The exchange destroys the work on its own thread; otherwise its captures would live as long
    // as the future.
    Started().push_back(
        std::async(std::launch::async, [work = std::move(work)]() mutable { std::exchange(work, nullptr)(); }));
}

void WaitForAll() {
    Started().clear();
}

}  // namespace engine::BackgroundTasks
