/*
 * Reads small test films through the media classes and checks which picture comes at which time,
 * which way up it is, and how bad files are refused. A clip opens a stream, and TryAdvance on the
 * stream gives a picture only if a new one is due at that time. Reading goes on in a thread of its
 * own, so its errors reach the caller through TryAdvance. Files that cannot be used must give an
 * error whose text starts with their path.
 */
#include <future>

#include "engine/core/FileError.h"
#include "engine/core/Files.h"
#include "engine/media/AudioClip.h"
#include "engine/media/VideoClip.h"
#include "platform/media/FFmpegCameras.h"
#include "platform/media/ReadAheadStream.h"
#include "platform/media/SoundFile.h"
#include "platform/media/VideoFile.h"
#include "support/Media.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

int CounterFrame(const std::optional<VideoFrame>& frame) {
    // The green value of a picture tells its number: 20 for the first and 10 more for each one
    // after, so 50 is picture 3. Rounding absorbs small errors from compression. An empty frame
    // makes value() throw.
    return RoundToInt(static_cast<float>(frame.value().image.At(8, 8).g - 20) / 10.0f);
}

TEST(VideoThread, GivesEachPictureOnceWhenItIsDueAndStartsOver) {
    const VideoClipPtr clip = LoadVideoClip(TestClip("counter.mp4"), VideoPacing::Exact);
    EXPECT_NEAR(clip->seconds, 2.0, 0.001);
    EXPECT_NEAR(clip->soundTrack->Seconds(), 2.0, 0.1);

    const auto stream = clip->open();
    EXPECT_EQ(CounterFrame(stream->TryAdvance(0.0)), 0);
    // The pictures are 0.1 s apart, so at 0.05 s the first one is still current and has already
    // been given out.
    EXPECT_FALSE(stream->TryAdvance(0.05));
    EXPECT_EQ(CounterFrame(stream->TryAdvance(0.15)), 1);
    EXPECT_EQ(CounterFrame(stream->TryAdvance(1.95)), 19);
    // The clip lasts 2 s, so 4.35 s is 0.35 s into the third round, which is picture 3.
    EXPECT_EQ(CounterFrame(stream->TryAdvance(4.35)), 3);
}

TEST(VideoThread, AFrameInAWindowDoesNotWaitForAStalledSource) {
    // The reading thread uses this by reference, so it is declared before the stream and outlives
    // it.
    std::promise<void> release;
    ReadAheadStream stream(
        [&](const std::stop_token&, const ReadAheadStream::Deliver& deliver) {
            release.get_future().wait();
            deliver(0.0, {Image(4, 4)});
            throw std::runtime_error("unplugged");
        },
        VideoPacing::NeverWait);
    // The source is held until the release below, so a call that waited here would never return.
    EXPECT_FALSE(stream.TryAdvance(1.0));

    release.set_value();
    while (!stream.TryAdvance(1.0)) std::this_thread::yield();
    // The picture delivered before the failure is still handed out. The error thrown in the
    // reading thread then comes out of a later TryAdvance.
    const auto readOn = [&] {
        while (!stream.TryAdvance(1.0)) std::this_thread::yield();
    };
    EXPECT_THAT(readOn, ThrowsMessage<std::runtime_error>("unplugged"));
}

TEST(VideoFile, StandsUprightHoweverItIsStored) {
    for (const char* name : {"quadrants.mp4", "sideways.mp4"}) {
        SCOPED_TRACE(name);
        const Image image = LoadVideoClip(TestClip(name), VideoPacing::Exact)->open()->TryAdvance(0.0).value().image;
        EXPECT_EQ(Vector2Int(image.width, image.height), Vector2Int(256, 144));
        // Three corners of different colours are enough to tell any turn or mirroring from the
        // upright picture.
        EXPECT_THAT(Probe(image, 0.1f, 0.9f), IsColor({1.0f, 0.0f, 0.0f}, 5));
        EXPECT_THAT(Probe(image, 0.9f, 0.9f), IsColor({0.0f, 1.0f, 0.0f}, 5));
        EXPECT_THAT(Probe(image, 0.1f, 0.1f), IsColor({0.0f, 0.0f, 1.0f}, 5));
    }
}

TEST(MediaFiles, AnythingButOneIntactLocalFileIsRefusedByName) {
    const TempFolder folder;
    const std::string intact = ReadFile(TestClip("counter.mp4"));
    // The lists below name this file. It exists and plays, so they are refused for being lists and
    // not for a missing target.
    folder.Write("intact.mp4", intact);
    const std::vector<std::string> paths{
        folder.PathOf("missing.mp4"),
        folder.Path(),
        "http://127.0.0.1:9/film.mp4",
        "concat:" + TestClip("counter.mp4"),
        folder.Write("empty.mp4", ""),
        folder.Write("words.mp4", "not a film"),
        folder.Write("cut.mp4", intact.substr(0, intact.size() / 2)),
        folder.Write("list.mp4", "ffconcat version 1.0\nfile intact.mp4\n"),
        folder.Write("list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\nintact.mp4\n#EXT-X-ENDLIST\n"),
    };
    for (const std::string& path : paths) {
        const auto isRefused = ThrowsMessage<FileError>(AllOf(StartsWith(path), HasSubstr("expected")));
        EXPECT_THAT([&] { LoadVideoClip(path, VideoPacing::Exact); }, isRefused);
        EXPECT_THAT([&] { LoadAudioClip(path); }, isRefused);
    }
    // The same film opens as video above, but it gives no audio clip.
    EXPECT_THROW(LoadAudioClip(TestClip("quadrants.mp4")), FileError);
}

TEST(MediaFiles, DamageAnywherePlaysOrNamesTheFile) {
    const TempFolder folder;
    const std::string intact = ReadFile(TestClip("counter.mp4"));
    constexpr std::size_t Stretch = 24;
    for (std::size_t at = 0; at + Stretch < intact.size(); at += 61) {
        // Each round damages a new copy, so a file has one bad stretch of 24 bytes, and the
        // stretches begin 61 bytes apart.
        const std::string path = folder.Write("damaged.mp4", std::string(intact).replace(at, Stretch, Stretch, '\xA5'));
        try {
            // 2.5 s lies past the end of the 2 s clip, so the stream has to read through the
            // damage and start over.
            LoadVideoClip(path, VideoPacing::Exact)->open()->TryAdvance(2.5);
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), StartsWith(path));
        }
    }
}

TEST(FFmpegCameras, TellsNamesakesApartAndReportsHowAPictureLies) {
    FFmpegCameras cameras(false);
    EXPECT_TRUE(cameras.List().empty());

    cameras.AddClip(TestClip("sideways.mp4"), VideoPacing::Exact);
    cameras.AddClip(TestClip("sideways.mp4"), VideoPacing::Exact);
    EXPECT_EQ(cameras.List().at(1).name, "sideways.mp4 (2)");

    const VideoFrame frame = cameras.Open("sideways.mp4 (2)", {})->TryAdvance(0.0).value();
    // A camera hands out the picture as it is stored, 144 wide, and reports the turn beside it.
    // The video clip test above gets the same file already upright.
    EXPECT_EQ(frame.image.width, 144);
    EXPECT_EQ(frame.orientation.rotationAngle, 90);
    EXPECT_THROW(cameras.Open("another", {}), std::runtime_error);
}

}  // namespace
}  // namespace platform
