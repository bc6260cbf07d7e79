/*
 * Turns a folder's list files into a `Recording` and tells where the sensor was at a given time.
 * `Load` reads the lens first, since the depth and confidence images must have its size, then the
 * depth list, since the poses must reach its last time. Images are decoded here only to prove that
 * they can be; the result keeps their paths and times. `PoseAt` relies on the order of times that
 * `CheckTimes` enforces.
 */
#include "ar/recorded/Recording.h"

#include <filesystem>
#include <functional>
#include <set>
#include <unordered_set>

#include "ar/recorded/ListFile.h"
#include "ar/recorded/SensorFiles.h"
#include "engine/core/FileError.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace ar {
namespace {

constexpr float MaxImageSide = 8192.0f;      ///< pixels
constexpr float MaxCoordinate = 100000.0f;   ///< metres
constexpr float UnitLengthTolerance = 0.1f;  ///< of a rotation's quaternion
constexpr double MaxUnposedSeconds = 1.0;    ///< by which the depth images may outlast the poses

template <int N>
VectorN<N> NumbersAt(const ListLine& line, int firstWord) {
    // Converting a double that is out of a float's range is undefined, so 1e300 becomes the
    // largest float first.
    constexpr double Largest = std::numeric_limits<float>::max();
    VectorN<N> numbers;
    for (int i = 0; i < N; ++i) numbers[i] = static_cast<float>(Clamp(line.Number(firstWord + i), -Largest, Largest));
    return numbers;
}

Lens ReadLens(const std::string& path) {
    const ListFile list(path, "fx fy cx cy width height");
    const ListLine& line = list.Lines().front();
    const Vector2 focalLength = NumbersAt<2>(line, 0);
    const Vector2 principalPoint = NumbersAt<2>(line, 2) + 0.5f;  // the file counts from the first pixel's centre
    const Vector2 size = NumbersAt<2>(line, 4);

    for (int axis = 0; axis < 2; ++axis) {
        // One comparison refuses both fractions and sizes outside 1 to 8192: 640.3 rounds to 640,
        // 9000 is clamped to 8192, and neither equals what was read.
        if (size[axis] != Round(Clamp(size[axis], 1.0f, MaxImageSide))) line.Refuse("expected a size in whole pixels");
        if (focalLength[axis] < 1.0f) line.Refuse("expected focal lengths of a pixel or more");
        if (principalPoint[axis] <= 0.0f || principalPoint[axis] >= size[axis]) {
            line.Refuse("expected a principal point inside the image");
        }
    }
    return {size, focalLength, principalPoint};
}

void CheckTimes(const ListFile& list) {
    double previous = list.Lines().front().Number(0);
    for (const ListLine& line : list.Lines()) {
        // Equal times pass. `PoseAt` copes with them, as `LatestAt` picks the last of several
        // equal entries.
        if (line.Number(0) < previous) line.Refuse("the time is out of order: expected one after the line before");
        previous = line.Number(0);
    }
}

/// The recording's world is right-handed with z up, and its camera has y down.
Pose ReadPose(const ListLine& line) {
    // Swapping y and z turns z-up into y-up and also mirrors, which changes the handedness: (1, 2,
    // 3) becomes (1, 3, 2).
    const auto converted = [](const Vector3& v) { return Vector3(v.x, v.z, v.y); };
    const Vector3 position = NumbersAt<3>(line, 1);
    const Vector4 q = NumbersAt<4>(line, 4);
    if (Length(position) > MaxCoordinate) line.Refuse("expected a position in metres");
    if (std::abs(Length(q) - 1.0f) > UnitLengthTolerance) line.Refuse("expected a quaternion of length 1");

    const Quaternion rotation = glm::normalize(Quaternion(q.w, q.x, q.y, q.z));
    // The rotation is rebuilt from two converted directions, which avoids converting the
    // quaternion itself between the two handednesses. The camera's y points down, so its up is
    // `Axis::Down`.
    return {converted(position), LookRotation(converted(rotation * Axis::Forward), converted(rotation * Axis::Down))};
}

std::vector<Recording::TimedPose> ReadPoses(const std::string& path, double lastDepthTime) {
    const ListFile list(path, "seconds tx ty tz qx qy qz qw");
    CheckTimes(list);
    std::vector<Recording::TimedPose> poses;
    poses.reserve(list.Lines().size());
    for (const ListLine& line : list.Lines()) poses.push_back({line.Number(0), ReadPose(line)});
    // With the last depth image at 30 s, poses that end at 29.2 s pass and hold still for the
    // rest, while an end at 28.9 s is refused.
    if (poses.back().time + MaxUnposedSeconds < lastDepthTime) {
        list.Lines().back().Refuse("the poses end here, before the depth images do");
    }
    return poses;
}

/// An image that several lines name is tried once, however each spells its path.
std::vector<Recording::TimedFile> ReadImageList(const std::filesystem::path& path,
                                                const std::function<void(const std::string&)>& tryImage) {
    const ListFile list(path, "seconds path");
    CheckTimes(list);
    std::vector<Recording::TimedFile> files;
    files.reserve(list.Lines().size());
    std::unordered_set<std::string_view> spellings;
    std::set<FileIdentity> tried;
    for (const ListLine& line : list.Lines()) {
        // The system would end the name at the NUL, and read another file than the one named.
        if (line.Word(1).find('\0') != std::string_view::npos) {
            line.Refuse("expected a file name without a NUL byte, found \"" + Shown(line.Word(1)) + "\"");
        }
        // Added before the checks for duplicates, so a repeated image keeps an entry for each of
        // its times. A relative path starts at the list's folder.
        files.push_back({line.Number(0), path.parent_path() / line.Word(1)});
        if (!spellings.insert(line.Word(1)).second) continue;
        if (const auto identity = TryIdentify(files.back().path); identity && !tried.insert(*identity).second) continue;
        try {
            tryImage(files.back().path);
        } catch (const FileError& error) {
            // The path comes from the list, and the error quotes it short, as the list's other words are.
            line.Refuse(error.what());
        }
    }
    return files;
}

}  // namespace

Recording Recording::Load(const std::string& folder) {
    const std::filesystem::path root(folder);
    Recording recording{ReadLens(root / "camera.txt")};
    const Vector2Int size = recording.lens.size;

    recording.depth = ReadImageList(root / "depth.txt", [&](auto& path) { SensorFiles::LoadDepth(path, size); });
    recording.poses = ReadPoses(root / "groundtruth.txt", recording.depth.back().time);
    if (const auto list = root / "confidence.txt"; exists(list)) {
        recording.confidence = ReadImageList(list, [&](auto& path) { SensorFiles::LoadConfidence(path, size); });
    }
    if (const auto list = root / "rgb.txt"; exists(list)) recording.color = ReadImageList(list, SensorFiles::LoadColor);
    return recording;
}

Pose Recording::PoseAt(double time) const {
    const TimedPose& from = LatestAt(poses, time);
    // Covers both ends, as `LatestAt` returns the first pose for an earlier time. Past this line a
    // next pose exists and is later than `from`, so the division below is never by zero.
    if (&from == &poses.back() || time <= from.time) return from.pose;

    const TimedPose& to = *(&from + 1);
    // Poses at 2.0 s and 2.5 s give 0.2 at 2.1 s. Subtracting in doubles keeps the fractions of
    // large clock values.
    const auto t = static_cast<float>((time - from.time) / (to.time - from.time));
    return Lerp(from.pose, to.pose, t);
}

}  // namespace ar
