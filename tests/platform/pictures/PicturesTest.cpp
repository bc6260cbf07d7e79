#include <stb/stb_image.h>

#include "engine/core/FileError.h"
#include "platform/pictures/Pictures.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

TEST(PicturesTest, APngKeepsEveryPixelAndIsStoredTopRowFirst) {
    Image image(3, 2, {0, 0, 0, 128});
    image.At(0, 1) = {255, 255, 255, 255};
    const TempFolder folder;
    const std::string path = folder.Write("corner.png", EncodePng(image));

    EXPECT_EQ(LoadPicture(path).pixels, image.pixels);
    int side = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> stored(stbi_load(path.c_str(), &side, &side, nullptr, 1),
                                                           stbi_image_free);
    EXPECT_EQ(*stored, 255);
}

TEST(PicturesTest, WhatIsMissingCutShortOrOfAnotherKindIsRefused) {
    const TempFolder folder;
    const std::string png = EncodePng(Image(64, 64));
    EXPECT_THROW(LoadPicture(folder.PathOf("gone.png")), FileError);
    EXPECT_THROW(LoadPicture(folder.Write("short.png", png.substr(0, png.size() / 2))), FileError);
    EXPECT_THROW(LoadPicture(folder.Write("text.png", "not a picture")), FileError);
}

}  // namespace
}  // namespace platform
