#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Matrix.h"
#include "omvira/scan/ScanLimits.h"

namespace omvira {

/// One observation of the room. A source fills it in world space, and `Transform` moves it into map space.
/// It is meant to be reused: it keeps its capacity.
class ScanFrame {
public:
    static constexpr std::uint8_t FullConfidence = 255;

    /// Empties the frame and returns its rotation, weight, time and carving permission to their defaults.
    void Reset(const Vector3& cameraPosition, bool withNormals);

    /// A point that is not finite, or absurdly far away, is dropped.
    void Add(const Vector3& point, bool facesUp, std::uint8_t pointConfidence = FullConfidence) {
        if (ScanLimits::IsPlausible(point)) points.push_back({point, facesUp, pointConfidence});
    }

    /// `matrix` is a rigid motion, such as the map frame's world-to-map matrix.
    void Transform(const Matrix4x4& matrix);

    [[nodiscard]] int Count() const { return static_cast<int>(points.size()); }
    [[nodiscard]] const Vector3& PointAt(int index) const { return points[index].position; }
    [[nodiscard]] std::uint8_t ConfidenceAt(int index) const { return points[index].confidence; }

    /// Only meaningful when the frame has normals.
    [[nodiscard]] bool IsUpFacing(int index) const { return points[index].upFacing; }

    /// Where the camera was.
    [[nodiscard]] const Vector3& Origin() const { return origin; }
    [[nodiscard]] bool HasNormals() const { return hasNormals; }

    [[nodiscard]] const Quaternion& Rotation() const { return rotation; }
    void SetRotation(const Quaternion& value) { rotation = value; }

    /// How much the frame counts in the map: 1 for a new view, less for a repeated one.
    [[nodiscard]] float Weight() const { return weight; }
    void SetWeight(float value) { weight = value; }

    /// In seconds; 0 when the source gives none.
    [[nodiscard]] double Time() const { return time; }
    void SetTime(double seconds) { time = seconds; }

    /// Whether the frame's rays may clear evidence as well as add it.
    [[nodiscard]] bool AllowCarving() const { return allowCarving; }
    void SetAllowCarving(bool value) { allowCarving = value; }

private:
    struct Point {
        Vector3 position;
        bool upFacing = false;
        std::uint8_t confidence = FullConfidence;
    };

    std::vector<Point> points;
    Vector3 origin;
    Quaternion rotation;
    bool hasNormals = false;
    float weight = 1.0f;
    double time = 0.0;
    bool allowCarving = true;
};

}  // namespace omvira
