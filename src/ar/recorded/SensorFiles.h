#pragma once

#include <string>
#include <vector>

#include "ar/Prelude.h"
#include "engine/math/Vector.h"
#include "engine/render/Image.h"

/// A recording's image files, top row first. Each function throws a `FileError` for a file that is missing, damaged,
/// or not of the size and kind asked for.
namespace ar::SensorFiles {

std::vector<std::uint16_t> LoadDepth(const std::string& path, const Vector2Int& size);
std::vector<std::uint8_t> LoadConfidence(const std::string& path, const Vector2Int& size);
Image LoadColor(const std::string& path);

}  // namespace ar::SensorFiles
