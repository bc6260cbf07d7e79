#include "platform/pictures/Pictures.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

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

/// stb unpacks a PNG's data however far it reaches past the rows that its header declares. This unpacks it a part at a
/// time, and stops there. Damage is stb's to find.
bool UnpacksPastItsRows(const PngData& data) {
    z_stream stream{};
    constexpr int WindowBits = 15;
    if (inflateInit2(&stream, data.hasZlibHeader ? WindowBits : -WindowBits) != Z_OK) throw std::bad_alloc();
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, inflateEnd);
    std::array<Bytef, 1 << 16> unpacked{};
    for (const std::string_view part : data.parts) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(part.data()));
        stream.avail_in = static_cast<uInt>(part.size());
        while (stream.avail_in > 0) {
            stream.next_out = unpacked.data();
            stream.avail_out = unpacked.size();
            const int result = inflate(&stream, Z_NO_FLUSH);
            if (static_cast<std::int64_t>(stream.total_out) > data.rowBytes) return true;
            if (result == Z_MEM_ERROR) throw std::bad_alloc();
            if (result != Z_OK) return false;
        }
    }
    return false;
}

/// stb knows more formats, but reads some of them without noticing that they are cut short. The sides are those
/// that the header declares, so that a picture too large is refused before a pixel of it is decoded.
void CheckHeader(std::string_view bytes, const std::string& name) {
    Vector2Int size = DeclaredPngSize(bytes);
    if (!IsTooLarge(size) &&
        (!IsPngOrJpeg(bytes) || !stbi_info_from_memory(Start(bytes), Count(bytes), &size.x, &size.y, nullptr))) {
        throw FileError(name, "", "expected a PNG or JPEG picture");
    }
    RequirePictureSize(size, name, "a picture");
    if (const auto data = ReadPngData(bytes); data && UnpacksPastItsRows(*data)) {
        throw FileError(name, "", PastItsRows(size));
    }
    if (const auto tooMany = TooManyScans(bytes)) throw FileError(name, "", *tooMany);
}

/// stb says no reason when it cannot have the memory for a PNG's data, so this asks for what a decoder needs of
/// that picture: its compressed data, and its pixels three times over.
bool FindsMemoryToDecode(std::string_view bytes, const Vector2Int& size) {
    const std::size_t needed = bytes.size() + std::size_t{3} * sizeof(Color32) * size.x * size.y;
    void* volatile memory = std::malloc(needed);
    std::free(memory);
    return memory != nullptr;
}

/// stb fails only when it cannot have the memory that it asks for, which is a few times the picture's own.
[[noreturn]] void RefuseForMemory(std::string_view doing, const Vector2Int& size, const std::string& name = "") {
    throw std::runtime_error(fmt::format("{}memory ran out while {} the picture of {} by {} pixels",
                                         name.empty() ? "" : ShownPath(name) + ": ", doing, size.x, size.y));
}

}  // namespace

void RequirePictureSize(const Vector2Int& size, const std::string& name, std::string_view kind) {
    if (IsTooLarge(size)) {
        throw FileError(name, "",
                        fmt::format("expected {} of at most {} megapixels and {} pixels a side, found one of {} by {}",
                                    kind, MaxPicturePixels / PixelsPerMegapixel, MaxSide, size.x, size.y));
    }
}

Image LoadPicture(const std::string& path) {
    return DecodePicture(ReadFile(path, PictureFile), path);
}

Image DecodePicture(std::string_view bytes, const std::string& name) {
    CheckHeader(bytes, name);
    Vector2Int size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> topFirst(
        stbi_load_from_memory(Start(bytes), Count(bytes), &size.x, &size.y, nullptr, ColorChannels), stbi_image_free);
    if (!topFirst && stbi_info_from_memory(Start(bytes), Count(bytes), &size.x, &size.y, nullptr) &&
        !FindsMemoryToDecode(bytes, size)) {
        RefuseForMemory("decoding", size, name);
    }
    if (!topFirst) throw FileError(name, "", "expected a whole picture, but it is damaged or cut short");

    Image image;
    try {
        image = Image(size.x, size.y);
    } catch (const std::bad_alloc&) {
        RefuseForMemory("decoding", size, name);
    }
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

}  // namespace

std::string EncodePng(const Image& image) {
    if (image.pixels.empty()) throw std::runtime_error("the picture cannot be encoded");
    // From the image's last row, which is the picture's top, one row back at a time.
    const auto* top = reinterpret_cast<const unsigned char*>(&image.At(0, image.height - 1));
    const int stride = -static_cast<int>(sizeof(Color32)) * image.width;
    Encoded encoded;
    if (!stbi_write_png_to_func(AppendTo, &encoded, image.width, image.height, ColorChannels, top, stride) ||
        !encoded.isWhole) {
        RefuseForMemory("encoding", {image.width, image.height});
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
            RefuseForMemory("encoding", {image.width, image.height});
        }
    } catch (const std::bad_alloc&) {
        RefuseForMemory("encoding", {image.width, image.height});
    }
    return std::move(encoded.bytes);
}

}  // namespace platform
