#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/render/Image.h"
#include "platform/Prelude.h"

/// PNG and JPEG files. Whatever reads one throws a `FileError` when it is missing, damaged or of another kind.
namespace platform {

/// A picture costs four bytes a pixel while it is drawn, however small its file: 64 MB at most. The largest that a
/// lesson ships is 560 by 480 pixels, and a phone's photograph of 12 megapixels still fits.
constexpr std::int64_t MaxPicturePixels = 4096 * 4096;
/// Of all the pictures that a scene or a model holds: 256 MB.
constexpr std::int64_t MaxPixelsInAll = 4 * MaxPicturePixels;
constexpr std::int64_t PixelsPerMegapixel = 1 << 20;

Image LoadPicture(const std::string& path);

/// `name` stands for the file in an error. A decoder that finds no memory for the picture throws a
/// `std::runtime_error` that says so, since the file is not to blame.
Image DecodePicture(std::string_view bytes, const std::string& name);

/// Throws a `FileError` for a picture or a video's pictures (`kind`) too large for the limits above.
void RequirePictureSize(const Vector2Int& size, const std::string& name, std::string_view kind);

/// The bytes of a PNG file.
std::string EncodePng(const Image& image);

/// The bytes of a JPEG file, without the alpha channel. From 1 to 100: high enough that text stays sharp.
constexpr int JpegQuality = 90;
std::string EncodeJpeg(const Image& image);

}  // namespace platform
