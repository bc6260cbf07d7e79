#pragma once

#include <optional>
#include <span>
#include <string>

#include "app/Options.h"

namespace app {

/// None when the arguments only asked for the help or the list of scenes and rooms, which has then been printed.
/// Throws a `std::runtime_error` for bad arguments. The first one is the program's name.
std::optional<Options> ParseCommandLine(std::span<const char* const> arguments);

/// The command line with the options of a tour's first line ("# args: --size 720x1280") joined in. What the command
/// line gives wins: an option that both give is the command line's, and so are --ar and --phone together, since both
/// choose the device. When the two choose different devices, a warning says which is used. Throws a `FileError` at
/// the tour's first line for what a tour may not give.
Options JoinTourArguments(std::span<const char* const> arguments, std::span<const std::string> tourArguments,
                          const std::string& tourName);

}  // namespace app
