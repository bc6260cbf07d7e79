#pragma once

#include <string>

#include <fmt/format.h>

namespace omvira {

/// "19:05" for the minutes since a midnight.
inline std::string TimeOfDay(int minutes) {
    return fmt::format("{:02}:{:02}", minutes / 60 % 24, minutes % 60);
}

}  // namespace omvira
