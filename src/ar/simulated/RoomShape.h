#pragma once

#include <array>
#include <optional>

#include "ar/simulated/Room.h"
#include "engine/math/Ray.h"

namespace ar {

enum class FaceKind { Floor, Ceiling, Wall, Furniture };

/// A rectangle with one side, around `center`.
struct Face {
    /// The pose's y is the normal; the size lies along its x and z.
    Face(FaceKind faceKind, const Pose& facePose, const Vector2& size, const Color& faceColor);

    [[nodiscard]] Vector3 PointAt(const Vector2& local) const {
        return pose.position + right * local.x + top * local.y;
    }
    [[nodiscard]] Vector2 ToLocal(const Vector3& point) const {
        return {Dot(point - pose.position, right), Dot(point - pose.position, top)};
    }

    /// Clockwise from the front.
    [[nodiscard]] std::array<Vector3, 4> Corners() const;

    FaceKind kind;
    Pose pose;
    Vector2 halfSize;
    Color color;
    Vector3 right;
    Vector3 normal;
    Vector3 top;
};

struct FaceHit {
    int face = 0;
    Vector3 point;
    float distance = 0.0f;
};

/// The solid surfaces of a room: the truth that a simulated phone measures.
class RoomShape {
public:
    explicit RoomShape(const Room& room);

    [[nodiscard]] const std::vector<Face>& Faces() const { return faces; }

    /// The nearest.
    [[nodiscard]] std::optional<FaceHit> TryHit(const Ray& ray) const;

private:
    void AddFloorAndCeiling(const Room& room);
    void AddFurniture(const Furniture& piece);
    void AddBox(const Pose& center, const Vector3& size, const Color& color);

    std::vector<Face> faces;
};

}  // namespace ar
