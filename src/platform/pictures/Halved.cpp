/*
 * Shrinks a picture to half its size, rounded down but at least one pixel each way. Each new pixel
 * blends the four around its centre, first along the rows and then between them, in whole numbers.
 */
#include "platform/pictures/Halved.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int Whole = 256;  ///< shares are fixed-point numbers

/// The two neighbours between which a pixel of the smaller picture lies, along one axis.
struct Between {
    Between(int index, int count, int sourceCount) {
        // Maps pixel centres. From 5 pixels to 2, index 1 gives 960 - 128 = 832, which is pixel 3
        // and a share of 64, a quarter of pixel 4.
        const long position = (2L * index + 1) * sourceCount * Whole / (2L * count) - Whole / 2;
        first = static_cast<int>(position / Whole);
        // A side of one pixel has no second neighbour and blends with itself.
        second = std::min(first + 1, sourceCount - 1);
        secondShare = static_cast<int>(position % Whole);
    }

    [[nodiscard]] Color32 Blend(Color32 a, Color32 b) const {
        const auto blend = [&](int from, int to) {
            // Adding half of Whole rounds to the nearest value.
            return static_cast<std::uint8_t>((from * (Whole - secondShare) + to * secondShare + Whole / 2) / Whole);
        };
        return {blend(a.r, b.r), blend(a.g, b.g), blend(a.b, b.b), blend(a.a, b.a)};
    }

    int first;
    int second;
    int secondShare;
};

}  // namespace

Image Halved(const Image& image) {
    Image half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        const Between rows(y, half.height, image.height);
        for (int x = 0; x < half.width; ++x) {
            const Between columns(x, half.width, image.width);
            const auto inRow = [&](int row) {
                return columns.Blend(image.At(columns.first, row), image.At(columns.second, row));
            };
            half.At(x, y) = rows.Blend(inRow(rows.first), inRow(rows.second));
        }
    }
    return half;
}

}  // namespace platform
