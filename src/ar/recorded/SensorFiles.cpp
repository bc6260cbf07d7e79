#include "ar/recorded/SensorFiles.h"

#include <memory>

#include <fmt/core.h>
#include <stb_image.h>

#include "engine/core/FileError.h"
#include "engine/core/Files.h"
#include "engine/render/PngHeader.h"

namespace ar::SensorFiles {
namespace {

constexpr int MaxSide = 8192;  ///< pixels
/// The largest of the recordings at hand is 0.7 MB; one of the largest side, uncompressed, 128 MB.
constexpr FileKind SensorFile{"a sensor picture", Megabytes(128)};

/// stb unpacks a PNG's data however far it reaches past the rows that its header declares, so this unpacks it first
/// into room for those rows alone. Damage is the decoder's to find.
bool UnpacksPastItsRows(const PngData& data) {
    std::string joined;
    for (const std::string_view part : data.parts) joined += part;
    std::string rows(static_cast<std::size_t>(data.rowBytes), '\0');
    const auto unpack = data.hasZlibHeader ? stbi_zlib_decode_buffer : stbi_zlib_decode_noheader_buffer;
    return unpack(rows.data(), static_cast<int>(rows.size()), joined.data(), static_cast<int>(joined.size())) < 0 &&
           std::string_view(stbi_failure_reason()) == "output buffer limit";
}

/// A file whose header has been read.
class Encoded {
public:
    explicit Encoded(const std::string& filePath) : path(filePath), bytes(ReadFile(path, SensorFile)) {
        const Vector2Int declared = DeclaredPngSize(bytes);
        if (declared.x > MaxSide || declared.y > MaxSide) RefuseSize();
        // stb knows other kinds, which the lists may not name.
        if (!IsPngOrJpeg(bytes) || !stbi_info_from_memory(Data(), Length(), &size.x, &size.y, &channels)) {
            Refuse("expected a PNG or JPEG");
        }
        if (size.x > MaxSide || size.y > MaxSide) RefuseSize();
        if (const auto data = ReadPngData(bytes); data && UnpacksPastItsRows(*data)) Refuse(PastItsRows(size));
        if (const auto tooMany = TooManyScans(bytes)) Refuse(*tooMany);
    }

    [[nodiscard]] Vector2Int Size() const { return size; }

    void RequireGrey(const Vector2Int& expected, int bits) const {
        if (size != expected) {
            Refuse(fmt::format("expected {}x{} pixels, not {}x{}", expected.x, expected.y, size.x, size.y));
        }
        if (channels != 1 || (stbi_is_16_bit_from_memory(Data(), Length()) ? 16 : 8) != bits) {
            Refuse(fmt::format("expected {}-bit grey pixels", bits));
        }
    }

    /// `load` is the stb function whose channels make up a `Pixel`.
    template <class Pixel, class Load>
    std::vector<Pixel> Decode(Load load, int pixelChannels) const {
        Vector2Int decoded;
        const std::unique_ptr<void, void (*)(void*)> memory(
            load(Data(), Length(), &decoded.x, &decoded.y, nullptr, pixelChannels), stbi_image_free);
        if (!memory) Refuse("the image is damaged or cut short");
        const auto* pixels = static_cast<const Pixel*>(memory.get());
        return {pixels, pixels + static_cast<std::size_t>(size.x) * size.y};
    }

private:
    [[nodiscard]] const stbi_uc* Data() const { return reinterpret_cast<const stbi_uc*>(bytes.data()); }
    [[nodiscard]] int Length() const { return static_cast<int>(bytes.size()); }
    [[noreturn]] void Refuse(const std::string& problem) const { throw FileError(path, "", problem); }
    [[noreturn]] void RefuseSize() const { Refuse(fmt::format("expected at most {} pixels a side", MaxSide)); }

    std::string path;
    std::string bytes;
    Vector2Int size;
    int channels = 0;
};

}  // namespace

std::vector<std::uint16_t> LoadDepth(const std::string& path, const Vector2Int& size) {
    const Encoded file(path);
    file.RequireGrey(size, 16);
    return file.Decode<std::uint16_t>(stbi_load_16_from_memory, 1);
}

std::vector<std::uint8_t> LoadConfidence(const std::string& path, const Vector2Int& size) {
    const Encoded file(path);
    file.RequireGrey(size, 8);
    return file.Decode<std::uint8_t>(stbi_load_from_memory, 1);
}

Image LoadColor(const std::string& path) {
    const Encoded file(path);
    Image image;
    image.width = file.Size().x;
    image.height = file.Size().y;
    image.pixels = file.Decode<Color32>(stbi_load_from_memory, 4);
    return image;
}

}  // namespace ar::SensorFiles
