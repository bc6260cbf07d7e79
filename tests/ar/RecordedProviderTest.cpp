/*
 * Writes small recordings of text lists and PNG images into a temporary folder and checks how they
 * load and play back. The fixture's constructor lays down a complete recording, and a test then
 * overwrites just the files it is about, which has to happen before the recording is loaded.
 * Playback tests hand a RecordedProvider to an ArScene, advance its time and read the camera,
 * depth and ray casts. Tests of list length, repeated images and bad files call Recording::Load
 * directly, without a scene.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "ar/recorded/ListFile.h"
#include "ar/recorded/RecordedProvider.h"
#include "engine/core/FileError.h"
#include "support/ArScene.h"
#include "support/DepthPng.h"
#include "support/Near.h"
#include "support/TempFolder.h"

namespace ar {
namespace {

/// Two seconds on a calendar clock, in which an upright camera looks along the world's y and walks 1 m along its x.
class Recorded : public testing::Test {
protected:
    Recorded() { WriteSoundFiles(); }

    // The parts have to agree: both images have the 32 by 24 pixels that camera.txt declares, and
    // the poses span the times of both images. Neither rgb.txt nor confidence.txt is written, so a
    // test that needs one adds it.
    void WriteSoundFiles() {
        folder.Write("camera.txt", "# fx fy cx cy width height\n20 20 15.5 11.5 32 24\n");
        folder.Write("depth.txt", "1700000000.0 a.png\n1700000002.0 b.png\n");
        folder.Write("a.png", DepthPng(32, 24));
        folder.Write("b.png", DepthPng(32, 24));
        WritePoses("-0.7071068 0 0 0.7071068");
    }

    // The rotation is a quaternion in the order x y z w. These files have z up and the engine has
    // y up, so the position 0 3 1.5 becomes (0, 1.5, 3).
    void WritePoses(const std::string& rotation) {
        folder.Write("groundtruth.txt", "1700000000.0 0 3 1.5 " + rotation + "\n1700000002.0 1 3 1.5 " + rotation);
    }

    TempFolder folder;
};

TEST_F(Recorded, InterpolatesConvertedPosesAndHoldsTheLast) {
    // Declared before the scene that gets its address, so that it is destroyed after it.
    RecordedProvider provider(folder.Path());
    ArScene ar(&provider);
    ar.Step();
    // One second is half of the recording, so x is halfway between 0 and 1.
    ar.Run(1.0f);
    EXPECT_THAT(ar.rig.camera.Object().Position(), IsNear(Vector3(0.5f, 1.5f, 3.0f)));
    EXPECT_THAT(ar.rig.camera.Object().Rotation(), IsNear(Quaternion(), 0.1f));
    EXPECT_FALSE(provider.HasEnded());

    // Three seconds have now run, one more than was recorded, so the pose and the depth image are
    // the last ones.
    ar.Run(2.0f);
    EXPECT_TRUE(provider.HasEnded());
    EXPECT_THAT(ar.rig.camera.Object().Position(), IsNear(Vector3(1.0f, 1.5f, 3.0f)));
    EXPECT_EQ(ar.occlusion.TryAcquireRawDepth().value().timestamp, 1700000002.0);
    // Without a confidence.txt the confidence reads 255, the most a byte can hold.
    EXPECT_EQ(ar.occlusion.TryAcquireConfidence().value().bytes[0], 255);
}

TEST_F(Recorded, ShowsTheImageUprightAndItsRayCastsAgreeWithItsDisplayMatrix) {
    // Where the near quarter of the depth image appears on the portrait screen, in fractions with
    // y upwards. In the second case the image is turned a quarter clockwise, so its top left
    // quarter moves to the top right.
    const std::pair<std::string, Vector2> nearQuarterByRotation[] = {
        {"-0.7071068 0 0 0.7071068", {0.25f, 0.75f}},
        {"-0.5 0.5 0.5 0.5", {0.75f, 0.75f}},  // the image's right points down
    };
    for (const auto& [rotation, nearQuarter] : nearQuarterByRotation) {
        WritePoses(rotation);
        RecordedProvider provider(folder.Path());
        ArScene ar(&provider, {720, 1280});
        ar.Step();
        EXPECT_THAT(ar.rig.camera.Object().Up(), IsNear(Axis::Up));

        for (const Vector2& point : {Vector2(0.25f, 0.25f), {0.25f, 0.75f}, {0.75f, 0.25f}, {0.75f, 0.75f}}) {
            const Vector3 hit = ar.Cast(point, RaycastTarget::Depth).at(0).pose.position;
            // The camera stands at z = 3 and looks along z, so hits at 4 and 5 mean depths of 1 m
            // and 2 m.
            EXPECT_NEAR(hit.z, point == nearQuarter ? 4.0f : 5.0f, 0.001f) << rotation;
            EXPECT_THAT(ar.TryUnproject(point).value(), IsNear(hit, 0.001f));
        }
    }
}

/// With a byte-order mark, CR LF or CR alone, as an editor may save the lists.
TEST_F(Recorded, ReadsListsAsAnEditorSavesThem) {
    folder.Write("camera.txt", "\xEF\xBB\xBF# fx fy cx cy width height\r\n20 20 15.5 11.5 32 24\r\n");
    // A reader that broke lines at LF alone would take this whole list for one line.
    folder.Write("depth.txt", "1700000000.0 a.png\r1700000002.0 b.png\r");
    RecordedProvider provider(folder.Path());
    ArScene ar(&provider);
    ar.Step();
    ar.Run(1.0f);
    EXPECT_THAT(ar.rig.camera.Object().Position(), IsNear(Vector3(0.5f, 1.5f, 3.0f)));
}

/// Each line names the same image, which is tried once. The last line needs no line break.
TEST_F(Recorded, ReadsAListOfAsManyLinesAsOneMayHold) {
    std::string lines;
    // Equal times count as in order, so the same line may repeat.
    for (std::size_t i = 0; i < ListFile::MaxLines; ++i) lines += "1700000000.0 a.png\n";
    for (const std::string& text : {lines, lines.substr(0, lines.size() - 1)}) {
        folder.Write("depth.txt", text);
        EXPECT_EQ(Recording::Load(folder.Path()).depth.size(), ListFile::MaxLines);
    }
}

/// The bytes that this process has read from files so far.
std::size_t BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::size_t bytes = 0;
    // Stops right after the pair named rchar, so that its value is left in bytes. It counts what
    // read calls returned, even from the page cache.
    while (io >> key >> bytes && key != "rchar:") {
    }
    return bytes;
}

/// A depth image of the largest side takes seconds to check, and one list may name it in many ways.
TEST_F(Recorded, ChecksAnImageOnceHoweverItsPathIsSpelt) {
    // The folder has to exist, or the system could not resolve the x/.. in the spellings.
    std::filesystem::create_directory(folder.PathOf("x"));
    std::string lines;
    for (int i = 0; i < 1000; ++i) {
        std::string spelling = "a.png";
        // Remainder and quotient by 30 make all 1000 spellings differ: i = 61 gives one ./ and two
        // x/../, so x/../x/.././a.png.
        for (int k = 0; k < i % 30; ++k) spelling.insert(0, "./");
        for (int k = 0; k < i / 30; ++k) spelling.insert(0, "x/../");
        lines += "1700000000.0 " + spelling + "\n";
    }
    folder.Write("depth.txt", lines);
    const std::size_t before = BytesRead();
    EXPECT_EQ(Recording::Load(folder.Path()).depth.size(), 1000u);
    // Reading the image for each line would take 1000 times its size. The bound allows for the
    // list once and ten images' worth of other reading.
    EXPECT_LT(BytesRead() - before, lines.size() + 10 * DepthPng(32, 24).size());
}

TEST_F(Recorded, RefusesBadFilesNamingTheFileAndTheLine) {
    // A header that declares 60000 pixels a side, which stb takes for no picture at all.
    std::string vast = DepthPng(32, 24);
    // In a PNG the width and the height take four bytes each, from byte 16 on.
    vast.replace(16, 8, BigEndian(60000, 4) + BigEndian(60000, 4));
    // Pictures that stb would decode, though the lists take PNG and JPEG alone; the depth image is 16-bit grey.
    folder.Write("c.hdr", "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 1\n\x80\x80\x80\x81");
    // The length is given because a string built from the pointer alone would end at the first
    // NUL, after seven bytes.
    folder.Write("c.gif", std::string("GIF89a\1\0\1\0\x80\0\0\xFF\xFF\xFF\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;", 35));
    // Two bytes for each of 32 by 24 pixels, the size camera.txt declares, so the format is the
    // one thing to refuse.
    folder.Write("c.pgm", "P5 32 24 65535\n" + std::string(32 * 24 * 2, '\x10'));
    // Each case is a file, its new content and a part of the expected message. For the image that
    // unpacks to more, a row is one filter byte and 32 pixels of two bytes, so 24 rows take 1560
    // bytes and the case supplies 1561.
    const std::array<std::string, 3> cases[] = {
        {"camera.txt", "20 20 15.5 11.5 32", "camera.txt: line 1: expected \"fx fy cx cy width height\""},
        {"camera.txt", "0 20 15.5 11.5 32 24", "camera.txt: line 1: expected focal lengths"},
        {"camera.txt", "20 0.5 15.5 11.5 32 24", "camera.txt: line 1: expected focal lengths"},
        {"camera.txt", "20 20 15.5 11.5 32.5 24", "camera.txt: line 1: expected a size in whole pixels"},
        {"camera.txt", "20 20 15.5 11.5 32 0", "camera.txt: line 1: expected a size in whole pixels"},
        {"camera.txt", "20 20 -0.5 11.5 32 24", "camera.txt: line 1: expected a principal point inside the image"},
        {"camera.txt", "20 20 15.5 23.5 32 24", "camera.txt: line 1: expected a principal point inside the image"},
        {"depth.txt", "# nothing\n", "depth.txt: line 2: "},
        {"depth.txt", "2 a.png\n1 b.png", "depth.txt: line 2: the time is out of order"},
        {"depth.txt", "1 a.png\n2 gone.png", "depth.txt: line 2: " + folder.PathOf("gone.png")},
        {"b.png", DepthPng(16, 24), "depth.txt: line 2: " + folder.PathOf("b.png") + ": expected 32x24 pixels"},
        {"b.png", DepthPng(32, 24).substr(0, 200), "b.png: the image is damaged or cut short"},
        {"b.png", GreyPng(32, 24, std::string(24 * (1 + 2 * 32) + 1, '\0')),
         "b.png: expected as much data as its 32 by 24 pixels take, but it unpacks to more"},
        {"b.png", vast, "b.png: expected at most 8192 pixels a side"},
        {"depth.txt", "1 a.png\n2 " + std::string(5000, 'x'),
         "x…" + std::string(60, 'x') + ": expected a file that can be read"},
        {"depth.txt", std::string("1 a.png\n2 b.png\0x", 17),
         R"(depth.txt: line 2: expected a file name without a NUL byte, found "b.png\x00x")"},
        {"groundtruth.txt", "1700000002 0 nan 0 0 0 0 1", "groundtruth.txt: line 1: expected a number"},
        {"groundtruth.txt", "1700000002 0 0 0 0 0 0 0", "groundtruth.txt: line 1: expected a quaternion"},
        {"groundtruth.txt", "1700000000 0 0 0 0 0 0 1", "groundtruth.txt: line 1: the poses end here"},
        {"rgb.txt", "1700000000 c.hdr", "rgb.txt: line 1: " + folder.PathOf("c.hdr") + ": expected a PNG or JPEG"},
        {"rgb.txt", "1700000000 c.gif", "c.gif: expected a PNG or JPEG"},
        {"depth.txt", "1700000000 c.pgm", "c.pgm: expected a PNG or JPEG"},
        {"confidence.txt", "1700000000 a.png", "a.png: expected 8-bit grey pixels"},
    };
    for (const auto& [file, content, message] : cases) {
        // Undoes the previous case, except that an rgb.txt stays. The last two cases therefore run
        // beside a bad rgb.txt, and their own faults have to be reported ahead of it.
        WriteSoundFiles();
        folder.Write(file, content);
        EXPECT_THAT([&] { Recording::Load(folder.Path()); },
                    testing::ThrowsMessage<FileError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace ar
