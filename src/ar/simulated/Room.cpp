#include "ar/simulated/Room.h"

#include <fmt/core.h>

#include "engine/authoring/Fields.h"
#include "engine/core/Strings.h"
#include "engine/render/Texture.h"

namespace ar {
namespace {

constexpr Limits Coordinates{-25.0f, 25.0f};  ///< metres
constexpr Limits Sizes{0.005f, 50.0f};        ///< metres
constexpr Limits FurnitureSizes{0.1f, 10.0f};
constexpr float ShortestWall = 0.05f;  ///< metres
/// A shipped room has 5 pieces; each costs some 150 KB and a millisecond a frame, so that 20 000 took 3 GB.
constexpr std::size_t MaxFurniture = 1000;

/// Positive when the corners run counter-clockwise seen from above.
float TwiceTheArea(const Room& room) {
    float sum = 0.0f;
    for (int wall = 0; wall < room.WallCount(); ++wall) sum += Cross(room.corners[wall], room.WallVector(wall));
    return sum;
}

/// Whether every corner lies within a wall's shortest length of the line from the first to the farthest from it.
bool IsOnOneLine(const Room& room) {
    const Vector2 first = room.corners.front();
    Vector2 farthest = first;
    for (const Vector2& corner : room.corners) {
        if (LengthSquared(corner - first) > LengthSquared(farthest - first)) farthest = corner;
    }
    const Vector2 along = Normalized(farthest - first);
    return std::all_of(room.corners.begin(), room.corners.end(),
                       [&](const Vector2& corner) { return std::abs(Cross(along, corner - first)) <= ShortestWall; });
}

/// A wall too short to be seen is told apart from a floor of no area, such as that of corners on one line, or of
/// walls that cross so that the floor on one side of the crossing cancels that on the other.
void RefuseNoFloor(Fields& fields, const Room& room) {
    AuthoredValue& corners = fields.Get("corners");
    if (room.WallCount() < 3) corners.Refuse("three or more different corners around a floor");
    for (int wall = 0; wall < room.WallCount(); ++wall) {
        const float length = Length(room.WallVector(wall));
        if (length >= ShortestWall) continue;
        corners.Refuse(fmt::format("walls of at least {} cm (wall {}, from corner {} to the next, is {} cm long)",
                                   FormatUpTo(ShortestWall * 100.0f, 1), wall, wall, FormatUpTo(length * 100.0f, 1)));
    }
    if (std::abs(TwiceTheArea(room)) > Square(ShortestWall)) return;
    if (IsOnOneLine(room)) corners.Refuse("three or more different corners around a floor");
    corners.Refuse("walls that enclose a floor, without crossing each other");
}

/// A centre beyond the end of its wall, or above it, hangs in the air outside the room.
void RefuseOffTheWall(Fields& fields, const WallSpot& spot, const Room& room) {
    const float length = Length(room.WallVector(spot.wall));
    if (spot.at.x <= length && spot.at.y <= room.height) return;
    fields.Get("at").Refuse(fmt::format("a place on wall {}: at most {} m along it and {} m up", spot.wall,
                                        FormatUpTo(length, 2), FormatUpTo(room.height, 2)));
}

template <class Hung>
void ListHung(Fields& fields, std::string_view name, std::vector<Hung>& list, const Room& room) {
    AuthoredValue* value = fields.Find(name);
    if (!value) return;
    value->AsList([&](AuthoredValue& entry) {
        Hung& hung = list.emplace_back();
        entry.AsRecord([&](Fields& entryFields) {
            hung.ListFields(entryFields, room.WallCount());
            RefuseOffTheWall(entryFields, hung.center, room);
        });
    });
}

}  // namespace

void PhoneSpec::ListFields(Fields& fields) {
    fields("position", start.position, Coordinates);
    fields("yaw", start.yaw);
    fields("pitch", start.pitch, {-90.0f, 90.0f});
    fields("depth", hasDepth);
    fields("seed", seed);
}

void Furniture::ListFields(Fields& fields) {
    fields("kind", kind);
    fields.Require("position", position, Coordinates);
    fields.Require("size", size, FurnitureSizes);
    fields("yaw", yaw);
    fields("color", color);
}

void WallSpot::ListFields(Fields& fields, int wallCount) {
    fields.Require("wall", wall, {0.0f, static_cast<float>(wallCount - 1)});
    fields.Require("at", at, {0.0f, Sizes.max});
}

void Panel::ListFields(Fields& fields, int wallCount) {
    center.ListFields(fields, wallCount);
    fields.Require("size", size, Sizes);
    fields("color", color);
}

Vector2 Poster::Size() const {
    const float aspect = picture ? static_cast<float>(picture->Height()) / static_cast<float>(picture->Width()) : 1.0f;
    return {width, width * aspect};
}

void Poster::ListFields(Fields& fields, int wallCount) {
    fields.Require("name", name);
    center.ListFields(fields, wallCount);
    fields("width", width, Sizes);
    fields("picture", picture);
}

Pose Room::PoseOf(const WallSpot& spot) const {
    const Vector2 along = Normalized(WallVector(spot.wall));
    const Vector2 inward = Vector2(-along.y, along.x) * std::copysign(1.0f, TwiceTheArea(*this));
    return {AtHeight(corners[spot.wall] + along * spot.at.x, spot.at.y),
            LookRotation(Axis::Up, AtHeight(inward, 0.0f))};
}

void Room::ListFields(Fields& fields) {
    fields("phone", phone);
    fields.Require("corners", corners, Coordinates);
    RefuseNoFloor(fields, *this);
    fields("height", height, {1.0f, 10.0f});
    fields("floorColor", floorColor);
    fields("wallColor", wallColor);
    fields("furniture", furniture);
    if (furniture.size() > MaxFurniture) fields.Get("furniture").Refuse(fmt::format("at most {} pieces", MaxFurniture));
    ListHung(fields, "panels", panels, *this);
    ListHung(fields, "posters", posters, *this);
}

}  // namespace ar
