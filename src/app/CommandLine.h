#pragma once

#include <optional>
#include <span>

#include "app/Options.h"

namespace app {

/// None when the arguments only asked for the help or the list of scenes and rooms, which has then been printed.
/// Throws a `std::runtime_error` for bad arguments. The first one is the program's name.
std::optional<Options> ParseCommandLine(std::span<const char* const> arguments);

}  // namespace app
