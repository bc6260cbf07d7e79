#pragma once

#include <span>

namespace app {

enum ExitStatus { Success = 0, TourFailed = 1, InputRefused = 2 };

/// All that the program does, from its arguments to its exit status. A failure is one line on standard error.
ExitStatus RunProgram(std::span<const char* const> arguments);

}  // namespace app
