#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

/// By its first bytes, before a decoder that knows other kinds sees it.
inline bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.starts_with("\xFF\xD8\xFF");
}

/// The sides that a PNG's first chunk declares; none for another file. stb refuses a PNG of more than 2^30 samples as
/// no picture at all, so a reader that limits the sides asks this first.
inline Vector2Int DeclaredPngSize(std::string_view bytes) {
    constexpr std::size_t HeaderEnd = 24;
    if (!bytes.starts_with("\x89PNG") || bytes.size() < HeaderEnd || bytes.substr(12, 4) != "IHDR") return {};
    const auto side = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = (value << 8U) | static_cast<unsigned char>(bytes[i]);
        return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
    };
    return {side(16), side(20)};
}

/// The compressed data of a PNG, and what it may unpack to.
struct PngData {
    std::vector<std::string_view> parts;  ///< the data of its IDAT chunks, in order
    /// What its rows take unpacked, by the sides, depth, colours and interlacing that its header declares: a decoder
    /// that reads on past them unpacks what no pixel needs.
    std::int64_t rowBytes = 0;
    bool hasZlibHeader = true;  ///< a phone's own kind of PNG, with a CgBI chunk first, has none
};

/// None for a file that is no PNG, or whose header declares no picture.
std::optional<PngData> ReadPngData(std::string_view bytes);

/// What is wrong with a PNG of that size whose data unpacks to more than its rows take.
std::string PastItsRows(const Vector2Int& size);

/// A decoder passes over the whole picture once for each scan of a JPEG. A progressive one has about 10, and most
/// have 1.
constexpr int MaxJpegScans = 100;

/// The JPEG's scans; 0 for another file.
int CountJpegScans(std::string_view bytes);

/// What is wrong with a JPEG of more than `MaxJpegScans`; none for another.
std::optional<std::string> TooManyScans(std::string_view bytes);

}  // namespace engine
