/*
 * Draws a room's faces into a small buffer of reciprocal depths and then writes it out as a sensor
 * might have read it. `Measure` clears the buffer, lets `Draw` keep the nearest surface at each
 * pixel, and hands it to one of two writers. The raw writer needs all faces drawn first, because
 * it finds edges by comparing neighbouring pixels. The random generator comes by value, so the
 * caller's copy does not advance and the same one gives the same noise.
 */
#include "ar/simulated/DepthSensor.h"

namespace ar {
namespace {

constexpr int Width = DepthSensor::Optics.size.x;
constexpr int Height = DepthSensor::Optics.size.y;
constexpr float MinDepth = 0.05f;  ///< metres

constexpr float BaseNoise = 0.003f;            ///< metres, one standard deviation
constexpr float NoisePerSquareMeter = 0.002f;  ///< metres more
constexpr float ScaleError = 0.003f;           ///< of the depth, at most; one value an image
constexpr float HoleShare = 0.015f;
constexpr float EdgeHoleShare = 0.4f;
constexpr float EdgeBend = 0.04f;  ///< of a pixel's nearness: how far its neighbours may be out of line with it
constexpr float EdgeSmear = 0.1f;  ///< of the depth, at most
constexpr std::uint8_t EdgeConfidence = 48;
constexpr float ConfidenceLossPerMeter = 16.0f;

/// A face's outline in the image. Cutting one corner off a rectangle leaves five.
struct Outline {
    std::array<Vector2, 6> pixels;
    int count = 0;
};

Outline Project(const Face& face, const Pose& roomToSensor) {
    std::array<Vector3, 4> corners = face.Corners();
    for (Vector3& corner : corners) corner = roomToSensor.TransformPoint(corner);

    Outline outline;
    Vector3 from = corners.back();
    for (const Vector3& to : corners) {
        // The crossing goes in before the corner, which keeps the points in order around the
        // outline. An edge from z = 0.25 to z = -0.15 is cut halfway, at 0.05, so nothing at or
        // behind the sensor is projected.
        if ((from.z < MinDepth) != (to.z < MinDepth)) {
            outline.pixels[outline.count++] =
                DepthSensor::Optics.ToPixel(Lerp(from, to, InverseLerp(from.z, to.z, MinDepth)));
        }
        if (to.z >= MinDepth) outline.pixels[outline.count++] = DepthSensor::Optics.ToPixel(to);
        from = to;
    }
    return outline;
}

/// The pixels whose centres lie from `low` to `high`, as the first and one past the last.
std::pair<int, int> PixelsBetween(float low, float high, int size) {
    // From 2.3 to 5.5 this gives 2 and 6, since pixels 2 to 5 have their centres at 2.5 to 5.5.
    return {std::max(CeilToInt(low - 0.5f), 0), std::min(FloorToInt(high - 0.5f) + 1, size)};
}

std::pair<int, int> RowsOf(const Outline& outline) {
    const auto [low, high] = std::minmax_element(outline.pixels.begin(), outline.pixels.begin() + outline.count,
                                                 [](const Vector2& a, const Vector2& b) { return a.y < b.y; });
    return PixelsBetween(low->y, high->y, Height);
}

std::pair<int, int> ColumnsOf(const Outline& outline, float y) {
    float low = Infinity;
    float high = -Infinity;
    for (int i = 0; i < outline.count; ++i) {
        const Vector2& from = outline.pixels[i];
        const Vector2& to = outline.pixels[(i + 1) % outline.count];
        if ((from.y <= y) == (to.y <= y)) continue;
        const float x = Lerp(from.x, to.x, InverseLerp(from.y, to.y, y));
        low = std::min(low, x);
        high = std::max(high, x);
    }
    return PixelsBetween(low, high, Width);
}

std::uint16_t ToMillimeters(float meters) {
    // The added half rounds: 1.2346 m gives 1235. The clamp keeps the conversion to 16 bits
    // defined and turns a negative reading into 0, the value of a hole.
    return static_cast<std::uint16_t>(Clamp(meters * 1000.0f + 0.5f, 0.0f, 65535.0f));
}

}  // namespace

float DepthSensor::Noisy(float meters, Random& random) {
    constexpr float ToUnitDeviation = 2.45f;  // the sum of two even draws deviates by 1 / √6
    const float first = random.Value();
    const float bell = (first + random.Value() - 1.0f) * ToUnitDeviation;
    return meters + bell * (BaseNoise + NoisePerSquareMeter * Square(meters));
}

void DepthSensor::Measure(const RoomShape& shape, const Pose& sensorPose, DepthKind kind, Random random,
                          DepthBuffer& image) {
    nearness.assign(static_cast<std::size_t>(Width) * Height, 0.0f);
    const Pose roomToSensor = Inverse(sensorPose);
    for (const Face& face : shape.Faces()) Draw(face, roomToSensor);

    if (kind == DepthKind::Raw) {
        WriteRaw(random, image);
    } else {
        WriteSmoothed(random, image);
    }
}

void DepthSensor::Draw(const Face& face, const Pose& roomToSensor) {
    const Vector3 normal = roomToSensor.rotation * face.normal;
    const float offset = Dot(normal, roomToSensor.TransformPoint(face.pose.position));
    // The sensor is at the origin, so a face turned towards it has a negative offset. A face seen
    // edge-on has 0, which is left out too, as the lines below divide by it.
    if (!(offset < 0.0f)) return;
    const Outline outline = Project(face, roomToSensor);
    if (outline.count == 0) return;

    // On the face's plane, 1 / depth is the dot product of the normal and the pixel's direction
    // over the offset, so it changes by a fixed step from column to column. A wall straight ahead
    // at 2 m has 0.5 everywhere.
    const float perColumn = normal.x / Optics.focalLength.x / offset;
    const auto [firstRow, endRow] = RowsOf(outline);
    for (int y = firstRow; y < endRow; ++y) {
        const float centerY = static_cast<float>(y) + 0.5f;
        const float atFirstColumn = Dot(normal, Optics.ToDirection({0.5f, centerY})) / offset;
        const auto [first, end] = ColumnsOf(outline, centerY);
        float* row = &nearness[static_cast<std::size_t>(y) * Width];
        for (int x = first; x < end; ++x) row[x] = std::max(row[x], atFirstColumn + perColumn * static_cast<float>(x));
    }
}

void DepthSensor::WriteRaw(Random& random, DepthBuffer& image) const {
    const float scale = 1.0f + random.Range(-ScaleError, ScaleError);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const float near = nearness[y * Width + x];
            const bool isAtEdge = IsAtEdge(x, y);
            // A nearness below 1 / 6 means farther than 6 m or no surface at all, so the branches
            // below never divide by zero.
            if (near < 1.0f / MaxDepth || random.Value() < (isAtEdge ? EdgeHoleShare : HoleShare)) {
                image.Set(x, y, 0, 0);
            } else if (isAtEdge) {
                image.Set(x, y, ToMillimeters((scale + random.Range(-EdgeSmear, EdgeSmear)) / near), EdgeConfidence);
            } else {
                const float meters = scale / near;
                // A depth of 2 m gives 223. `meters` stays below 6.02 here, so the result is at
                // least 158 and fits a byte.
                const auto confidence = static_cast<std::uint8_t>(255.0f - ConfidenceLossPerMeter * meters);
                image.Set(x, y, ToMillimeters(Noisy(meters, random)), confidence);
            }
        }
    }
}

/// Smoothing fills the holes and evens out the grain, but leaves the error that a whole image shares.
void DepthSensor::WriteSmoothed(Random& random, DepthBuffer& image) const {
    const float scale = 1.0f + random.Range(-ScaleError, ScaleError);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const float near = nearness[y * Width + x];
            image.Set(x, y, near > 0.0f ? ToMillimeters(scale / near) : 0, near > 0.0f ? 255 : 0);
        }
    }
}

bool DepthSensor::IsAtEdge(int x, int y) const {
    const float* pixel = &nearness[y * Width + x];
    const auto bends = [&](int step) {
        // Nearness is linear across a face, so this is about 0 on a flat one, however slanted.
        // Neighbours of 0.5 and 0.25 around a pixel of 0.5 give 0.25, far above its limit of 0.02.
        return std::abs(pixel[-step] + pixel[step] - 2.0f * *pixel) > EdgeBend * *pixel;
    };
    // A border pixel is compared only along an axis where it has both neighbours, which keeps the
    // reads inside the buffer.
    return (x > 0 && x < Width - 1 && bends(1)) || (y > 0 && y < Height - 1 && bends(Width));
}

}  // namespace ar
