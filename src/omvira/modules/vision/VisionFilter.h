#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

namespace omvira {

enum class VisionFilterKind {
    Normal,
    Protanopia,
    Deuteranopia,
    Tritanopia,
    Achromatopsia,
    LowVision,
    TunnelVision,
    Cataract
};
constexpr auto NamesOf(VisionFilterKind) {
    return Names("Normal", "Protanopia", "Deuteranopia", "Tritanopia", "Achromatopsia", "LowVision", "TunnelVision",
                 "Cataract");
}

/// What a filter does to the picture. As it starts, nothing.
struct VisionFilterSettings {
    /// A matrix on linear red, green and blue.
    Vector3 row0{1.0f, 0.0f, 0.0f};
    Vector3 row1{0.0f, 1.0f, 0.0f};
    Vector3 row2{0.0f, 0.0f, 1.0f};

    float blur = 0.0f;    ///< a radius, as a share of the view's shorter side
    float tunnel = 0.0f;  ///< the radius that stays clear, likewise; 0 for no tunnel
    float haze = 0.0f;    ///< the share of a milky veil, 0…1
};

namespace VisionFilter {

/// Every kind but Normal.
inline constexpr std::array All{VisionFilterKind::Protanopia, VisionFilterKind::Deuteranopia,
                                VisionFilterKind::Tritanopia, VisionFilterKind::Achromatopsia,
                                VisionFilterKind::LowVision,  VisionFilterKind::TunnelVision,
                                VisionFilterKind::Cataract};

VisionFilterSettings Settings(VisionFilterKind kind);
std::string_view Name(VisionFilterKind kind);
/// Empty for Normal.
std::string_view Description(VisionFilterKind kind);

/// The cycle runs from Normal through the offered kinds and back.
VisionFilterKind Next(std::span<const VisionFilterKind> offered, VisionFilterKind current);

}  // namespace VisionFilter
}  // namespace omvira
