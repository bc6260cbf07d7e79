#pragma once

#include <functional>

/// Work off the main thread. These functions themselves are for the main thread only.
namespace engine::BackgroundTasks {

/// Returns at once. The work must own what it uses, and lets go of it on its own thread when it ends.
void Run(std::function<void()> work);

/// The scene's end calls it, and so does the program's exit, so that no task outlives the statics that it uses.
void WaitForAll();

}  // namespace engine::BackgroundTasks
