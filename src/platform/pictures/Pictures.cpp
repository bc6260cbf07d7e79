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

constexpr int MaxSide = 16384;  ///< pixels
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

/// stb knows more formats, but reads some of them without noticing that they are cut short.
void CheckHeader(std::string_view bytes, const std::string& name) {
    int width = 0;
    int height = 0;
    const bool isPngOrJpeg = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
    const Vector2Int declared = DeclaredPngSize(bytes);
    const bool isTooLarge = declared.x > MaxSide || declared.y > MaxSide;
    if (!isTooLarge && (!isPngOrJpeg || !stbi_info_from_memory(Start(bytes), Count(bytes), &width, &height, nullptr))) {
        throw FileError(name, "", "expected a PNG or JPEG picture");
    }
    if (isTooLarge || width > MaxSide || height > MaxSide) {
        throw FileError(name, "", fmt::format("expected a picture of at most {0} by {0} pixels", MaxSide));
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

void AppendTo(void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::string EncodePng(const Image& image) {
    const std::vector<Color32> topFirst = RowsFromTheTop(image);
    std::string bytes;
    if (topFirst.empty() ||
        !stbi_write_png_to_func(AppendTo, &bytes, image.width, image.height, ColorChannels, topFirst.data(), 0)) {
        throw std::runtime_error("the picture cannot be encoded");
    }
    return bytes;
}

std::string EncodeJpeg(const Image& image) {
    const std::vector<Color32> topFirst = RowsFromTheTop(image);
    std::string bytes;
    if (topFirst.empty() || !stbi_write_jpg_to_func(AppendTo, &bytes, image.width, image.height, ColorChannels,
                                                    topFirst.data(), JpegQuality)) {
        throw std::runtime_error("the picture cannot be encoded");
    }
    return bytes;
}

}  // namespace platform
