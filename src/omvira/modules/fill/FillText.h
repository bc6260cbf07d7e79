/*
 * Words the fill's HUD: the button names what a tap will do, and the level is rounded to whole
 * centimetres, 0.256 giving 26 cm.
 */
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/math/Scalar.h"
#include "omvira/Prelude.h"

namespace omvira::FillText {

inline std::string_view StartButton(bool running) {
    return running ? "Pause" : "Start";
}

inline std::string Line(std::string_view label, float level) {
    return fmt::format("{0} · {1} cm", TrimmedOr(label, "Level"), RoundToInt(level * 100.0f));
}

}  // namespace omvira::FillText
