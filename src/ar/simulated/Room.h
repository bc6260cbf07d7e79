#pragma once

#include <string>
#include <vector>

#include "ar/Prelude.h"
#include "engine/Forward.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Pose.h"

namespace ar {

/// How a phone is held: where, and which way it looks, in degrees.
struct Stance {
    Vector3 position{0.0f, 1.4f, 0.0f};
    float yaw = 0.0f;
    float pitch = 25.0f;

    [[nodiscard]] Pose CameraPose() const { return {position, Euler(pitch, yaw, 0.0f)}; }
};

struct PhoneSpec {
    Stance start;
    bool hasDepth = true;
    int seed = 1;

    void ListFields(Fields& fields);
};

/// Tables and seats stand on legs; a cupboard is a box with doors in its front, which faces its −z.
enum class FurnitureKind { Table, Seat, Cupboard, Box };
constexpr auto NamesOf(FurnitureKind) {
    return Names("Table", "Seat", "Cupboard", "Box");
}

struct Furniture {
    FurnitureKind kind = FurnitureKind::Box;
    Vector2 position;  ///< x and z of its centre
    Vector3 size;
    float yaw = 0.0f;
    Color color{0.8f, 0.68f, 0.5f, 1.0f};

    void ListFields(Fields& fields);
};

struct WallSpot {
    int wall = 0;
    Vector2 at;  ///< metres along the wall from its first corner, and above the floor

    void ListFields(Fields& fields, int wallCount);
};

/// Paint on a wall: a board, a window, a door. Later panels cover earlier ones.
struct Panel {
    WallSpot center;
    Vector2 size;
    Color color = Colors::White;

    void ListFields(Fields& fields, int wallCount);
};

/// A print that the phone recognises when the app looks for an image of that name.
struct Poster {
    std::string name;
    WallSpot center;
    float width = 0.42f;  ///< metres
    TexturePtr picture;

    /// The height follows from the picture; without one it is square.
    [[nodiscard]] Vector2 Size() const;

    void ListFields(Fields& fields, int wallCount);
};

/// What a room file says, in metres. The floor is at y = 0, and wall i runs from corner i to the next.
struct Room {
    PhoneSpec phone;
    std::vector<Vector2> corners;  ///< x and z; at least three, either way round
    float height = 2.7f;
    Color floorColor{0.76f, 0.62f, 0.45f, 1.0f};
    Color wallColor{0.93f, 0.91f, 0.85f, 1.0f};
    std::vector<Furniture> furniture;
    std::vector<Panel> panels;
    std::vector<Poster> posters;

    [[nodiscard]] int WallCount() const { return static_cast<int>(corners.size()); }
    [[nodiscard]] Vector2 WallVector(int wall) const { return corners[(wall + 1) % WallCount()] - corners[wall]; }

    /// Its y points into the room and its z up.
    [[nodiscard]] Pose PoseOf(const WallSpot& spot) const;

    void ListFields(Fields& fields);
};

}  // namespace ar
