#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "platform/Prelude.h"

/// PNG and JPEG files. Whatever reads one throws a `FileError` when it is missing, damaged or of another kind.
namespace platform {

/// One value a pixel, **top row first**, as depth recordings hold them.
template <class Value>
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<Value> values;
};

Image LoadPicture(const std::string& path);

/// `name` stands for the file in an error.
Image DecodePicture(std::string_view bytes, const std::string& name);

GreyImage<std::uint8_t> LoadGrey8(const std::string& path);

/// The file must have 16 bits a value.
GreyImage<std::uint16_t> LoadGrey16(const std::string& path);

/// The bytes of a PNG file.
std::string EncodePng(const Image& image);

}  // namespace platform
