/*
 * Turns a room into a flat list of one-sided rectangles and finds where a ray first meets one. The
 * constructor adds floor and ceiling, then walls, then furniture broken down into boxes, and
 * nothing changes the list afterwards. The face index in a hit therefore stays valid for Faces()
 * as long as the shape lives.
 */
#include "ar/simulated/RoomShape.h"

#include "engine/math/Bounds.h"

namespace ar {
namespace {

constexpr float TopThickness = 0.04f;  ///< metres
constexpr float LegWidth = 0.04f;      ///< metres
constexpr float LegInset = 0.05f;      ///< metres from the top's edge to a leg's centre
constexpr Color LegColor{0.3f, 0.33f, 0.37f, 1.0f};
constexpr Color CeilingColor{0.97f, 0.97f, 0.96f, 1.0f};

}  // namespace

// The three axes are copies taken from the pose, so a later change to the pose would leave them
// stale. They are initialised from the member, which must stay declared before them.
Face::Face(FaceKind faceKind, const Pose& facePose, const Vector2& size, const Color& faceColor)
    : kind(faceKind),
      pose(facePose),
      halfSize(size * 0.5f),
      color(faceColor),
      right(pose.Right()),
      normal(pose.Up()),
      top(pose.Forward()) {}

std::array<Vector3, 4> Face::Corners() const {
    return {PointAt(-halfSize), PointAt({-halfSize.x, halfSize.y}), PointAt(halfSize),
            PointAt({halfSize.x, -halfSize.y})};
}

RoomShape::RoomShape(const Room& room) {
    AddFloorAndCeiling(room);
    for (int wall = 0; wall < room.WallCount(); ++wall) {
        const Vector2 size(Length(room.WallVector(wall)), room.height);
        faces.emplace_back(FaceKind::Wall, room.PoseOf({wall, size * 0.5f}), size, room.wallColor);
    }
    for (const Furniture& piece : room.furniture) AddFurniture(piece);
}

std::optional<FaceHit> RoomShape::TryHit(const Ray& ray) const {
    std::optional<FaceHit> nearest;
    for (int i = 0; i < static_cast<int>(faces.size()); ++i) {
        const Face& face = faces[i];
        // How fast the ray closes in on the front of the plane, per unit of distance. Zero or less
        // means that it runs alongside or comes from behind, so faces let rays through from the
        // back. From 1.4 m above the floor, a direction with y = −0.5 gives 1.4 / 0.5 = 2.8.
        const float approach = -Dot(ray.direction, face.normal);
        if (!(approach > 0.0f)) continue;
        const float distance = Dot(ray.origin - face.pose.position, face.normal) / approach;
        // Skips the test of the extent for planes that cannot win; on a tie the earlier face
        // stays.
        if (!(distance > 0.0f) || (nearest && distance >= nearest->distance)) continue;

        const Vector3 point = ray.GetPoint(distance);
        const Vector2 offset = glm::abs(face.ToLocal(point));
        if (offset.x <= face.halfSize.x && offset.y <= face.halfSize.y) nearest = FaceHit{i, point, distance};
    }
    return nearest;
}

/// Both are the rectangle around the corners that lies square to the first wall; the walls hide what sticks out.
void RoomShape::AddFloorAndCeiling(const Room& room) {
    // The first corner is the origin and the first wall runs along z, which is also the direction
    // of the floorboards.
    const Pose frame{AtHeight(room.corners[0], 0.0f), LookRotation(AtHeight(room.WallVector(0), 0.0f))};
    Bounds bounds;
    for (const Vector2& corner : room.corners) bounds.Encapsulate(frame.InverseTransformPoint(AtHeight(corner, 0.0f)));

    const Pose floor = frame * Pose{bounds.Center()};
    // Half a turn about z points the normal down into the room and leaves the rectangle over the
    // same area.
    const Pose ceiling = floor * Pose{Axis::Up * room.height, Euler(0.0f, 0.0f, 180.0f)};
    faces.emplace_back(FaceKind::Floor, floor, XZ(bounds.Size()), room.floorColor);
    faces.emplace_back(FaceKind::Ceiling, ceiling, XZ(bounds.Size()), CeilingColor);
}

void RoomShape::AddFurniture(const Furniture& piece) {
    const Pose base{AtHeight(piece.position, 0.0f), YawRotation(piece.yaw)};
    if (piece.kind == FurnitureKind::Cupboard || piece.kind == FurnitureKind::Box) {
        return AddBox(base * Pose{Axis::Up * piece.size.y * 0.5f}, piece.size, piece.color);
    }

    // A table 0.75 m high gets legs of 0.71 m and a top centred at 0.73 m. The smallest authored
    // height, 0.1 m, still leaves legs of 6 cm.
    const float legHeight = piece.size.y - TopThickness;
    AddBox(base * Pose{Axis::Up * (legHeight + TopThickness * 0.5f)}, WithY(piece.size, TopThickness), piece.color);
    for (const Vector2& side : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
        const Vector3 center = AtHeight(side * (XZ(piece.size) * 0.5f - LegInset), legHeight * 0.5f);
        AddBox(base * Pose{center}, {LegWidth, legHeight, LegWidth}, LegColor);
    }
}

void RoomShape::AddBox(const Pose& center, const Vector3& size, const Color& color) {
    for (const Vector3& normal : {Axis::Up, Axis::Down, Axis::Left, Axis::Right, Axis::Back, Axis::Forward}) {
        // The forward direction must not be parallel to the normal, so upright sides use up and
        // the top and bottom use forward.
        const Quaternion rotation = LookRotation(normal.y == 0.0f ? Axis::Up : Axis::Forward, normal);
        // Turns the size into the face's own axes, where y is the depth and drops out. The right
        // side of a box of 1.2 by 0.7 by 0.4 m becomes 0.4 by 0.7 m.
        const Vector2 faceSize = XZ(glm::abs(Inverse(rotation) * size));
        faces.emplace_back(FaceKind::Furniture, center * Pose{normal * size * 0.5f, rotation}, faceSize, color);
    }
}

}  // namespace ar
