#include "platform/pictures/Pictures.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/FileError.h"
#include "engine/core/Files.h"
#include "engine/math/Vector.h"
#include "engine/render/PngHeader.h"

namespace platform {
namespace {

constexpr int MaxSide = 8192;  ///< pixels
/// The largest that a lesson ships is 0.7 MB; a photograph of the largest side is rarely more than a tenth of this.
constexpr FileKind PictureFile{"a picture", Megabytes(256)};
constexpr int ColorChannels = 4;
static_assert(sizeof(Color32) == ColorChannels);

const stbi_uc* Start(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

int Count(std::string_view bytes) {
    return static_cast<int>(std::min<std::size_t>(bytes.size(), std::numeric_limits<int>::max()));
}

bool IsTooLarge(const Vector2Int& size) {
    return size.x > MaxSide || size.y > MaxSide || std::int64_t{size.x} * size.y > MaxPicturePixels;
}

/// stb knows more formats, but reads some of them without noticing that they are cut short. The sides are those
/// that the header declares, so that a picture too large is refused before a pixel of it is decoded.
void CheckHeader(std::string_view bytes, const std::string& name) {
    Vector2Int size = DeclaredPngSize(bytes);
    const bool isPngOrJpeg = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
    if (!IsTooLarge(size) &&
        (!isPngOrJpeg || !stbi_info_from_memory(Start(bytes), Count(bytes), &size.x, &size.y, nullptr))) {
        throw FileError(name, "", "expected a PNG or JPEG picture");
    }
    if (IsTooLarge(size)) {
        throw FileError(name, "",
                        fmt::format("expected a picture of at most {} megapixels and {} pixels a side, found one of "
                                    "{} by {}",
                                    MaxPicturePixels / PixelsPerMegapixel, MaxSide, size.x, size.y));
    }
}

}  // namespace

Image LoadPicture(const std::string& path) {
    return DecodePicture(ReadFile(path, PictureFile), path);
}

Image DecodePicture(std::string_view bytes, const std::string& name) {
    CheckHeader(bytes, name);
    Vector2Int size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> topFirst(
        stbi_load_from_memory(Start(bytes), Count(bytes), &size.x, &size.y, nullptr, ColorChannels), stbi_image_free);
    if (!topFirst) throw FileError(name, "", "expected a whole picture, but it is damaged or cut short");

    Image image(size.x, size.y);
    const std::size_t rowBytes = sizeof(Color32) * image.width;
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(static_cast<void*>(&image.At(0, image.height - 1 - y)), topFirst.get() + y * rowBytes, rowBytes);
    }
    return image;
}

namespace {

/// stb writes rows from the top, and an image keeps them from the bottom.
std::vector<Color32> RowsFromTheTop(const Image& image) {
    std::vector<Color32> topFirst;
    topFirst.reserve(image.pixels.size());
    for (auto row = image.pixels.end(); row != image.pixels.begin(); row -= image.width) {
        topFirst.insert(topFirst.end(), row - image.width, row);
    }
    return topFirst;
}

/// What stb writes. A throw would leave stb's own buffers behind, so a failed append is only noted.
struct Encoded {
    std::string bytes;
    bool isWhole = true;
};

void AppendTo(void* target, void* data, int size) {
    auto& encoded = *static_cast<Encoded*>(target);
    try {
        encoded.bytes.append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        encoded.isWhole = false;
    }
}

/// stb fails only when it cannot have the memory that it asks for, which is a few times the picture's own.
[[noreturn]] void RefuseForMemory(const Image& image) {
    throw std::runtime_error(
        fmt::format("memory ran out while encoding the picture of {} by {} pixels", image.width, image.height));
}

}  // namespace

std::string EncodePng(const Image& image) {
    if (image.pixels.empty()) throw std::runtime_error("the picture cannot be encoded");
    // From the image's last row, which is the picture's top, one row back at a time.
    const auto* top = reinterpret_cast<const unsigned char*>(&image.At(0, image.height - 1));
    const int stride = -static_cast<int>(sizeof(Color32)) * image.width;
    Encoded encoded;
    if (!stbi_write_png_to_func(AppendTo, &encoded, image.width, image.height, ColorChannels, top, stride) ||
        !encoded.isWhole) {
        RefuseForMemory(image);
    }
    return std::move(encoded.bytes);
}

std::string EncodeJpeg(const Image& image) {
    if (image.pixels.empty()) throw std::runtime_error("the picture cannot be encoded");
    Encoded encoded;
    try {
        const std::vector<Color32> topFirst = RowsFromTheTop(image);
        if (!stbi_write_jpg_to_func(AppendTo, &encoded, image.width, image.height, ColorChannels, topFirst.data(),
                                    JpegQuality) ||
            !encoded.isWhole) {
            RefuseForMemory(image);
        }
    } catch (const std::bad_alloc&) {
        RefuseForMemory(image);
    }
    return std::move(encoded.bytes);
}

}  // namespace platform
