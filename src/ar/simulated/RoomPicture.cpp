/*
 * Bakes a room once into meshes whose vertex colours already hold the light, then adds them to a
 * draw list on each Submit. The faces of the RoomShape are cut into cells so that shade can vary
 * across them; skirting, panels and cupboard doors follow in the same mesh as flat coats of paint.
 * Each poster has a mesh and material of its own, for its texture. Coat numbers set how far paint
 * stands off its surface, so their order decides what covers what.
 */
#include "ar/simulated/RoomPicture.h"

#include "engine/math/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

namespace ar {
namespace {

constexpr std::string_view RoomShader = "AR Room";

constexpr float CellSize = 0.16f;  ///< metres between baked colours, and the width of a floorboard
constexpr int CellsInABoard = 8;
constexpr float BoardVariety = 0.045f;  ///< of the floor's brightness

constexpr Vector3 TowardsLight{-0.35f, 0.85f, -0.3f};
constexpr float AmbientLight = 0.9f;
constexpr float DirectLight = 0.12f;
constexpr float CornerShade = 0.15f;
constexpr float CornerReach = 0.55f;  ///< metres
constexpr float FurnitureShade = 0.24f;
constexpr float FurnitureReach = 0.25f;  ///< metres either side of its outline

constexpr float PaintThickness = 0.0002f;  ///< metres: enough for the depth test to tell two coats apart
constexpr float SkirtingHeight = 0.09f;    ///< metres
constexpr Color SkirtingColor{0.98f, 0.98f, 0.97f, 1.0f};
constexpr float DoorMargin = 0.03f;  ///< metres
constexpr Vector2 HandleSize{0.02f, 0.14f};
constexpr Color HandleColor{0.25f, 0.26f, 0.28f, 1.0f};

Color Lit(const Color& color, float light) {
    return (color * light).WithAlpha(1.0f);
}

/// The share of light that reaches a point past the walls, floor and ceiling that meet its face.
float LightInCorners(const Room& room, const Face& face, const Vector3& point) {
    const auto past = [](float distance) { return SmoothStep(1.0f - CornerShade, 1.0f, distance / CornerReach); };
    const Vector2 toEdge = face.halfSize - glm::abs(face.ToLocal(point));
    // Furniture is shaded by height alone, and the added quarter of the reach keeps its foot
    // lighter than a full corner. Walls darken towards their side edges and the ceiling, but not
    // towards the floor.
    if (face.kind == FaceKind::Furniture) return past(point.y + CornerReach / 4.0f);
    return past(toEdge.x) * past(face.kind == FaceKind::Wall ? room.height - point.y : toEdge.y);
}

float LightPastFurniture(const Room& room, const Vector3& point) {
    float light = 1.0f;
    for (const Furniture& piece : room.furniture) {
        const Vector3 local = YawRotation(-piece.yaw) * (point - AtHeight(piece.position, 0.0f));
        const Vector3 beyond = WithY(glm::abs(local) - piece.size * 0.5f, local.y - piece.size.y);
        // A signed distance: negative within the outline and below the top, so the floor under a
        // table counts as inside. A floor point 0.1 m in from the nearest edge gives −0.1, which
        // is 0.3 of the way from full shade to none, before smoothing.
        const float distance = Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.z), 0.0f);
        light *= SmoothStep(1.0f - FurnitureShade, 1.0f, InverseLerp(-FurnitureReach, FurnitureReach, distance));
    }
    return light;
}

float LightAt(const Room& room, const Face& face, const Vector3& point) {
    const float light =
        (AmbientLight + DirectLight * Dot(face.normal, TowardsLight)) * LightInCorners(room, face, point);
    // Furniture is left out because a piece's own faces lie at its outline and would darken
    // themselves.
    return face.kind == FaceKind::Floor || face.kind == FaceKind::Wall ? light * LightPastFurniture(room, point)
                                                                       : light;
}

/// Each row of floorboards has its joints elsewhere.
float BoardTone(const Vector2Int& cell) {
    // The row's number seeds the offset of its joints, so every bake gives the same floor. With an
    // offset of 3, cells 0 to 4 share one board and cells 5 to 12 the next.
    const int board = (cell.y + Random(cell.x).Below(CellsInABoard)) / CellsInABoard;
    return 1.0f + Random(static_cast<std::uint64_t>(cell.x) << 32 | board).Range(-BoardVariety, BoardVariety);
}

void AppendBaked(MeshData& mesh, const Room& room, const Face& face) {
    // Rounded up, then stretched to fit: a side of 1 m gets 7 cells of about 14 cm, and the last
    // one ends at the face's edge.
    const Vector2Int cells = glm::ceil(face.halfSize * 2.0f / CellSize);
    const auto pointAt = [&](int x, int y) {
        return face.PointAt((Vector2(x, y) / Vector2(cells) * 2.0f - 1.0f) * face.halfSize);
    };
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x) {
            const std::array quad{pointAt(x, y), pointAt(x, y + 1), pointAt(x + 1, y + 1), pointAt(x + 1, y)};
            const float tone = face.kind == FaceKind::Floor ? BoardTone({x, y}) : 1.0f;
            mesh.AppendQuad(quad[0], quad[1], quad[2], quad[3]);
            // In the order of the quad's corners. Neighbouring cells add their own corners, so two
            // boards can meet with a sharp change of tone.
            for (const Vector3& point : quad) mesh.colors.push_back(Lit(face.color, tone * LightAt(room, face, point)));
        }
    }
}

/// A flat rectangle, `coat` coats of paint above the surface on which `pose` lies.
void AppendPaint(MeshData& mesh, const Pose& pose, const Vector2& size, const Color& color, int coat) {
    const Face face(FaceKind::Wall, pose * Pose{Axis::Up * PaintThickness * static_cast<float>(coat)}, size, color);
    const auto corners = face.Corners();
    mesh.AppendQuad(corners[0], corners[1], corners[2], corners[3]);
    mesh.colors.insert(mesh.colors.end(), 4, Lit(color, AmbientLight + DirectLight * Dot(face.normal, TowardsLight)));
}

void AppendDoors(MeshData& mesh, const Furniture& cupboard) {
    const Pose base{AtHeight(cupboard.position, 0.0f), YawRotation(cupboard.yaw)};
    const Pose front = base * Pose{Vector3(0.0f, 0.5f, -0.5f) * cupboard.size, LookRotation(Axis::Up, Axis::Back)};
    // A cupboard 1 m wide and 2 m high gets doors of 0.47 by 1.94 m, centred 0.2425 m either side
    // of the middle. That leaves 1.5 cm between them and 2.25 cm at the outer edges.
    const Vector2 door = Vector2(cupboard.size.x * 0.5f, cupboard.size.y) - DoorMargin * Vector2(1.0f, 2.0f);
    for (const float side : {-1.0f, 1.0f}) {
        const Pose center = front * Pose{Axis::Right * side * (door.x + DoorMargin / 2.0f) * 0.5f};
        AppendPaint(mesh, center, door, Lerp(cupboard.color, Colors::White, 0.25f), 1);
        AppendPaint(mesh, front * Pose{Axis::Right * side * 2.0f * DoorMargin}, HandleSize, HandleColor, 2);
    }
}

MeshData BakeRoom(const Room& room, const RoomShape& shape) {
    MeshData mesh;
    for (const Face& face : shape.Faces()) AppendBaked(mesh, room, face);
    for (int wall = 0; wall < room.WallCount(); ++wall) {
        const Vector2 size(Length(room.WallVector(wall)), SkirtingHeight);
        AppendPaint(mesh, room.PoseOf({wall, size * 0.5f}), size, SkirtingColor, 1);
    }
    // The skirting has coat 1, so the first panel gets 2, and a panel that reaches the floor hides
    // the skirting behind it.
    int coat = 1;
    for (const Panel& panel : room.panels) {
        AppendPaint(mesh, room.PoseOf(panel.center), panel.size, panel.color, ++coat);
    }
    for (const Furniture& piece : room.furniture) {
        if (piece.kind == FurnitureKind::Cupboard) AppendDoors(mesh, piece);
    }
    return mesh;
}

MeshData BakePoster(const Room& room, const Poster& poster) {
    MeshData mesh;
    // One coat above the last panel: with 3 panels on coats 2 to 4, posters get 5. White leaves
    // nothing but light in the vertex colours.
    AppendPaint(mesh, room.PoseOf(poster.center), poster.Size(), Colors::White,
                static_cast<int>(room.panels.size()) + 2);
    // Must match the order of Face::Corners: lower left, upper left, upper right, lower right.
    mesh.uvs = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    return mesh;
}

}  // namespace

RoomPicture::RoomPicture(const Room& room, const RoomShape& shape) {
    const MaterialPtr plain = Material::Create(Shader::Find(RoomShader));
    // Without a material there are no parts, and Submit adds nothing.
    if (!plain) return;

    parts.push_back({std::make_shared<Mesh>("Room", BakeRoom(room, shape)), plain});
    for (const Poster& poster : room.posters) {
        parts.push_back({std::make_shared<Mesh>(poster.name, BakePoster(room, poster)), plain->Copy(poster.name)});
        parts.back().material->SetMainTexture(poster.picture);
    }
}

void RoomPicture::Submit(DrawList& list, const Matrix4x4& roomToWorld) const {
    // The list gets bare pointers, so this picture has to outlive the list's use of them.
    for (const Part& part : parts) list.items.push_back({part.mesh.get(), part.material.get(), nullptr, roomToWorld});
}

}  // namespace ar
