#include <fstream>
#include <functional>
#include <iostream>

#include <stb/stb_image.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/FileError.h"
#include "engine/render/PngHeader.h"
#include "platform/pictures/Pictures.h"
#include "support/DepthPng.h"
#include "support/JpegScans.h"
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

/// stb would unpack a PNG's data past its rows however far it reaches, and decode a JPEG's scans however many.
TEST(PicturesTest, APictureHoldsNoMoreDataThanItsPixelsTakeAndAJpegAtMostItsScans) {
    const std::string rows(24 * (1 + 2 * 32), '\0');
    EXPECT_EQ(DecodePicture(GreyPng(32, 24, rows), "rows.png").pixels.size(), 32u * 24);
    try {
        DecodePicture(GreyPng(32, 24, rows + '\0'), "past.png");
        ADD_FAILURE() << "a PNG whose data unpacks past its rows is taken";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Problem(), "expected as much data as its 32 by 24 pixels take, but it unpacks to more");
    }

    const std::string jpeg = EncodeJpeg(Image(16, 16, {90, 120, 200, 255}));
    EXPECT_EQ(DecodePicture(WithScans(jpeg, MaxJpegScans), "most.jpg").pixels.size(), 16u * 16);
    try {
        DecodePicture(WithScans(jpeg, MaxJpegScans + 1), "many.jpg");
        ADD_FAILURE() << "a JPEG of too many scans is taken";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Problem(), "expected a JPEG of at most 100 scans, found 101");
    }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool IsAddressSanitized = true;
#elif defined(__has_feature)
constexpr bool IsAddressSanitized = __has_feature(address_sanitizer);
#else
constexpr bool IsAddressSanitized = false;
#endif

/// Works with room for a quarter of the picture's own size, and ends with 0 and the message that it got.
[[noreturn]] void WithLittleMemory(const Image& image, const std::function<void()>& work) {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    const rlim_t spare = image.pixels.size();
    const rlimit limit{pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + spare, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    try {
        work();
    } catch (const std::runtime_error& error) {
        std::cerr << error.what();
        std::_Exit(0);
    }
    std::_Exit(1);
}

/// The encoders ask for a few times the picture's own size, which a large window's picture may not find; the decoder
/// as much for a valid file, which is not to blame.
TEST(PicturesTest, APictureThatFindsNoMemoryToBeEncodedOrDecodedSaysSo) {
    if (IsAddressSanitized) GTEST_SKIP() << "AddressSanitizer reserves more address space than a limit allows";
    const Image image(4096, 4096);
    for (const auto encode : {EncodePng, EncodeJpeg}) {
        EXPECT_EXIT(WithLittleMemory(image, [&] { encode(image); }), testing::ExitedWithCode(0),
                    "memory ran out while encoding the picture of 4096 by 4096 pixels");
    }
    const std::string png = EncodePng(image);
    EXPECT_EXIT(WithLittleMemory(image, [&] { DecodePicture(png, "big.png"); }), testing::ExitedWithCode(0),
                "big.png: memory ran out while decoding the picture of 4096 by 4096 pixels");
}

}  // namespace
}  // namespace platform
