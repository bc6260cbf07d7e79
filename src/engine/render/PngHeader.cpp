/*
 * Reads just enough of a PNG or JPEG to tell how much work decoding it takes, without unpacking a
 * pixel. For a PNG it walks the chunks, gathers the compressed parts and computes from the header
 * how many bytes the rows fill. For a JPEG it walks the segments and counts the scans. The parts
 * are views into the caller's bytes, which must outlive them.
 */
#include "engine/render/PngHeader.h"

#include <array>

#include <fmt/core.h>

namespace engine {
namespace {

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = (value << 8U) | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// Each row begins with a byte that names its filter.
std::int64_t RowsBytes(std::int64_t width, std::int64_t height, std::int64_t bitsPerPixel) {
    // An empty pass of an interlaced picture has no rows, so no filter bytes are counted for it.
    if (width <= 0 || height <= 0) return 0;
    // Bits are rounded up to whole bytes in each row: 10 pixels of 1 bit take 2 bytes, and 3 with
    // the filter.
    return height * (1 + (width * bitsPerPixel + 7) / 8);
}

}  // namespace

std::optional<PngData> ReadPngData(std::string_view bytes) {
    constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t ChunkFrame = 12;  // its length and kind before its data, its checksum after
    if (!bytes.starts_with(Signature)) return std::nullopt;

    PngData data;
    std::optional<std::int64_t> rowBytes;
    for (std::size_t at = Signature.size(); at + ChunkFrame <= bytes.size();) {
        const std::uint32_t length = BigEndian(bytes, at);
        // The loop's condition keeps this subtraction from wrapping below zero. A chunk that
        // claims more than is left ends the walk, and what was found before it stands.
        if (length > bytes.size() - at - ChunkFrame) break;
        const std::string_view kind = bytes.substr(at + 4, 4);
        const std::string_view chunk = bytes.substr(at + 8, length);
        at += ChunkFrame + length;

        if (kind == "CgBI") data.hasZlibHeader = false;
        if (kind == "IDAT") data.parts.push_back(chunk);
        if (kind == "IEND") break;
        // Only the first header counts, and it needs 13 bytes because the interlace flag is read
        // from the last of them.
        if (kind != "IHDR" || rowBytes || length < 13) continue;

        const std::int64_t width = BigEndian(chunk, 0);
        const std::int64_t height = BigEndian(chunk, 4);
        const int depth = static_cast<unsigned char>(chunk[8]);
        constexpr std::array<int, 7> ChannelsOfColorType{1, 0, 3, 1, 2, 0, 4};
        const auto colorType = static_cast<unsigned char>(chunk[9]);
        // A 0 marks a colour type that PNG does not define, as does a number past the table.
        const int channels = colorType < ChannelsOfColorType.size() ? ChannelsOfColorType[colorType] : 0;
        if (channels == 0) return std::nullopt;
        const std::int64_t bitsPerPixel = std::int64_t{depth} * channels;
        if (chunk[12] == 0) {
            rowBytes = RowsBytes(width, height, bitsPerPixel);
            continue;
        }
        // The seven passes of an interlaced picture, each of its own rows: where each starts, and its step.
        constexpr std::array<std::array<int, 4>, 7> Passes{
            {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
        rowBytes = 0;
        // The sides are rounded up to the pass's step: a picture 4 wide has (4 − 4 + 7) / 8 = 0
        // columns in the second pass, which then takes nothing.
        for (const auto& [x, y, xStep, yStep] : Passes) {
            *rowBytes += RowsBytes((width - x + xStep - 1) / xStep, (height - y + yStep - 1) / yStep, bitsPerPixel);
        }
    }
    if (!rowBytes) return std::nullopt;
    data.rowBytes = *rowBytes;
    return data;
}

std::string PastItsRows(const Vector2Int& size) {
    return fmt::format("expected as much data as its {} by {} pixels take, but it unpacks to more", size.x, size.y);
}

int CountJpegScans(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return 0;
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    // Within a scan's data, a 0xFF is followed by a 0 or a restart marker; any other byte begins a segment.
    const auto isSegment = [&](std::size_t at) {
        // Reads the byte after `at` as well, so callers make sure that there is one. A 0xFF before
        // another 0xFF is only padding.
        return byteAt(at) == 0xFF && byteAt(at + 1) != 0 && byteAt(at + 1) != 0xFF &&
               (byteAt(at + 1) < 0xD0 || byteAt(at + 1) > 0xD7);
    };
    constexpr unsigned char StartOfScan = 0xDA;
    constexpr unsigned char EndOfImage = 0xD9;
    int scans = 0;
    for (std::size_t at = 2; at + 4 <= bytes.size();) {
        if (!isSegment(at)) {
            ++at;
            continue;
        }
        const unsigned char marker = byteAt(at + 1);
        if (marker == EndOfImage) break;
        // The stored length counts its own two bytes but not the marker's: a length of 12 moves on
        // by 14.
        at += 2 + (std::size_t{byteAt(at + 2)} << 8U | byteAt(at + 3));
        if (marker != StartOfScan) continue;
        // The compressed data after a scan's header has no length of its own, so the next segment
        // has to be searched for.
        ++scans;
        while (at + 1 < bytes.size() && !isSegment(at)) ++at;
    }
    return scans;
}

std::optional<std::string> TooManyScans(std::string_view bytes) {
    const int scans = CountJpegScans(bytes);
    // Exactly `MaxJpegScans` still passes.
    if (scans <= MaxJpegScans) return std::nullopt;
    return fmt::format("expected a JPEG of at most {} scans, found {}", MaxJpegScans, scans);
}

}  // namespace engine
