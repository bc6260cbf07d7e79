#pragma once

#include <string>

/// The JPEG with its one scan given `scans` times over, each of which a decoder reads whole.
inline std::string WithScans(const std::string& jpeg, int scans) {
    const std::size_t start = jpeg.find("\xFF\xDA");
    const std::size_t end = jpeg.rfind("\xFF\xD9");
    std::string repeated = jpeg.substr(0, start);
    for (int i = 0; i < scans; ++i) repeated += jpeg.substr(start, end - start);
    return repeated + jpeg.substr(end);
}
