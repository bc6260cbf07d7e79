#pragma once

#include <string>

inline std::string BigEndian(std::size_t value, int bytes) {
    std::string text;
    while (bytes-- > 0) text += static_cast<char>(value >> 8 * bytes);
    return text;
}

/// A chunk of a PNG, with its checksum left at zero, which stb does not check.
inline std::string PngChunk(const char* kind, const std::string& data) {
    return BigEndian(data.size(), 4) + kind + data + BigEndian(0, 4);
}

/// A 16-bit grey PNG whose data is `rows` as they stand, uncompressed and with its checksums left at zero. Each row
/// takes a byte for its filter and two for each pixel.
inline std::string GreyPng(int width, int height, const std::string& rows) {
    const std::string length{static_cast<char>(rows.size()), static_cast<char>(rows.size() >> 8)};
    const std::string complement{static_cast<char>(~length[0]), static_cast<char>(~length[1])};
    return "\x89PNG\r\n\x1a\n" +
           PngChunk("IHDR", BigEndian(width, 4) + BigEndian(height, 4) + '\x10' + BigEndian(0, 4)) +
           PngChunk("IDAT", "\x78\x01\x01" + length + complement + rows + BigEndian(0, 4)) + PngChunk("IEND", "");
}

/// Its top left quarter is 1 m away and the rest 2 m.
inline std::string DepthPng(int width, int height) {
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0';
        for (int x = 0; x < width; ++x) rows += BigEndian(x < width / 2 && y < height / 2 ? 5000 : 10000, 2);
    }
    return GreyPng(width, height, rows);
}
