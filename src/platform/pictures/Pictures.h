#pragma once

#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "platform/Prelude.h"

/// PNG and JPEG files. Whatever reads one throws a `FileError` when it is missing, damaged or of another kind.
namespace platform {

Image LoadPicture(const std::string& path);

/// `name` stands for the file in an error.
Image DecodePicture(std::string_view bytes, const std::string& name);

/// The bytes of a PNG file.
std::string EncodePng(const Image& image);

/// The bytes of a JPEG file, without the alpha channel. From 1 to 100: high enough that text stays sharp.
constexpr int JpegQuality = 90;
std::string EncodeJpeg(const Image& image);

}  // namespace platform
