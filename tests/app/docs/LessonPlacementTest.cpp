#include <array>
#include <filesystem>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ShippedTours.h"
#include "app/Machine.h"
#include "app/tour/ObjectAim.h"
#include "ar/simulated/RoomShape.h"
#include "ar/simulated/SimulatedPhone.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextRenderer.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/geometry/PolygonMath.h"
#include "omvira/modules/portal/PortalController.h"

namespace app {
namespace {

namespace fs = std::filesystem;

/// How far a thing may reach into a wall or a piece of furniture: what a room's measure is never sure of, in metres.
constexpr float Slack = 0.005f;

std::vector<std::string> ShippedLessons() {
    std::vector<std::string> names;
    for (const auto& folder : fs::directory_iterator(OMVIRA_SOURCE_DIR "/scenes")) {
        if (fs::exists(folder.path() / "scene.json")) names.push_back(folder.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// The corners of what a renderer draws, in the world. A turned mesh keeps its own shape, so that a thing that stands
/// along a turned wall is not taken to cross it; a text keeps its box in the world.
struct Solid {
    std::array<Vector3, 8> corners;
    std::array<Vector3, 3> edges;  ///< the directions of its sides

    [[nodiscard]] float Lowest() const {
        return std::min_element(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
    }
    [[nodiscard]] float Highest() const {
        return std::max_element(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
    }
};

Solid SolidOf(const Renderer& renderer) {
    Bounds local = renderer.WorldBounds();
    Matrix4x4 toWorld(1.0f);
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer); mesh && mesh->mesh) {
        std::tie(local, toWorld) = std::pair(mesh->mesh->LocalBounds(), renderer.Object().LocalToWorld());
    }
    Solid solid;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                            corner & 4 ? local.max.z : local.min.z};
        solid.corners[corner] = MultiplyPoint(toWorld, point);
    }
    solid.edges = {solid.corners[1] - solid.corners[0], solid.corners[2] - solid.corners[0],
                   solid.corners[4] - solid.corners[0]};
    return solid;
}

std::array<Vector2, 4> FootprintOf(const ar::Furniture& piece) {
    const Quaternion yaw = YawRotation(piece.yaw);
    const Vector2 across = XZ(yaw * Axis::Right) * (piece.size.x * 0.5f);
    const Vector2 along = XZ(yaw * Axis::Forward) * (piece.size.z * 0.5f);
    return {piece.position - across - along, piece.position + across - along, piece.position + across + along,
            piece.position - across + along};
}

/// How deep the solid reaches into the piece's footprint, seen from above, along the axis on which it reaches least;
/// not above zero when they are apart. The sides of both, seen from above, are the only axes that can part them.
float OverlapOf(const Solid& solid, const ar::Furniture& piece) {
    const std::array<Vector2, 4> footprint = FootprintOf(piece);
    std::vector<Vector2> axes{footprint[1] - footprint[0], footprint[3] - footprint[0]};
    for (const Vector3& edge : solid.edges) axes.push_back(XZ(edge));

    float least = Infinity;
    for (const Vector2& side : axes) {
        if (LengthSquared(side) < 1e-8f) continue;
        const Vector2 axis = Normalized(side);
        float solidMin = Infinity, solidMax = -Infinity, pieceMin = Infinity, pieceMax = -Infinity;
        for (const Vector3& corner : solid.corners) {
            solidMin = std::min(solidMin, Dot(XZ(corner), axis));
            solidMax = std::max(solidMax, Dot(XZ(corner), axis));
        }
        for (const Vector2& corner : footprint) {
            pieceMin = std::min(pieceMin, Dot(corner, axis));
            pieceMax = std::max(pieceMax, Dot(corner, axis));
        }
        least = std::min(least, std::min(solidMax, pieceMax) - std::max(solidMin, pieceMin));
    }
    return least;
}

/// A portal's world is seen through its doorway only, and so stands in no room: its authored world, and the shell and
/// sky round it behind the door.
bool IsBeyondADoor(const Renderer& renderer) {
    constexpr float FrameDepth = 0.15f;  ///< metres behind the door
    for (const SceneObject* above = &renderer.Object(); above; above = above->Parent()) {
        const auto* portal = above->GetComponent<omvira::PortalController>();
        if (!portal) continue;
        return (portal->InsideWorld() && renderer.Object().IsWithin(*portal->InsideWorld())) ||
               above->InverseTransformPoint(renderer.WorldBounds().Center()).z < -FrameDepth;
    }
    return false;
}

/// A text, a thing to tap or a character: what a learner must see or tap.
bool MustBeSeen(const Renderer& renderer) {
    if (dynamic_cast<const TextRenderer*>(&renderer)) return true;
    for (const SceneObject* above = &renderer.Object(); above; above = above->Parent()) {
        const Collider* collider = above->GetComponent<Collider>();
        if ((collider && collider->Enabled()) || above->GetComponent<Animator>()) return true;
    }
    return false;
}

std::string Describe(const Vector2& point) {
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

/// Names the wall that the solid's farthest corner outside the room lies beyond.
void ExpectInsideTheWalls(const ar::Room& room, const Solid& solid, const std::string& name) {
    int wall = 0;
    float depth = 0.0f;
    Vector2 deepest;
    for (const Vector3& corner : solid.corners) {
        if (omvira::PolygonMath::Contains(room.corners, XZ(corner))) continue;
        int nearest = 0;
        float distance = Infinity;
        for (int candidate = 0; candidate < room.WallCount(); ++candidate) {
            const Vector2& a = room.corners[candidate];
            const float toWall = omvira::PolygonMath::DistanceToSegment(XZ(corner), a, a + room.WallVector(candidate));
            if (toWall < distance) std::tie(nearest, distance) = std::pair(candidate, toWall);
        }
        if (distance > depth) std::tie(wall, depth, deepest) = std::tuple(nearest, distance, XZ(corner));
    }
    EXPECT_LE(depth, Slack) << name << " reaches " << fmt::format("{:.2f}", depth) << " m through wall " << wall
                            << ", from " << Describe(room.corners[wall]) << " to "
                            << Describe(room.corners[(wall + 1) % room.WallCount()]) << ", at " << Describe(deepest);
}

void ExpectClearOfFurniture(const ar::Room& room, const Solid& solid, const std::string& name) {
    for (const ar::Furniture& piece : room.furniture) {
        const float depth = OverlapOf(solid, piece);
        const bool isUnderTheTop = solid.Lowest() < piece.size.y - Slack;
        EXPECT_FALSE(depth > Slack && isUnderTheTop)
            << name << " stands " << fmt::format("{:.2f}", depth) << " m into the " << NameOf(piece.kind) << " at "
            << Describe(piece.position) << ", " << fmt::format("{:.2f}", piece.size.y) << " m high, from y "
            << fmt::format("{:.2f}", solid.Lowest()) << " to " << fmt::format("{:.2f}", solid.Highest());
    }
}

/// No piece of furniture stands between the eye and the solid's middle.
void ExpectInSight(const ar::RoomShape& shape, const Vector3& eye, const Solid& solid, const std::string& name) {
    Vector3 middle;
    for (const Vector3& corner : solid.corners) middle += corner / 8.0f;
    const std::optional<ar::FaceHit> hit = shape.TryHit({eye, middle - eye});
    const bool isHidden =
        hit && shape.Faces()[hit->face].kind == ar::FaceKind::Furniture && hit->distance < Length(middle - eye) - Slack;
    EXPECT_FALSE(isHidden) << name << " is hidden by furniture at " << Describe(XZ(hit ? hit->point : eye)) << ", "
                           << fmt::format("{:.2f}", hit ? hit->point.y : 0.0f) << " m high, from where the tour starts";
}

class InTheClassroom : public testing::TestWithParam<std::string> {};

/// The room is the truth that the phone measures, and the world's origin is the room's: where the phone starts. What a
/// learner must see, the tour's opening view sees past the furniture.
TEST_P(InTheClassroom, NothingCrossesAWallOrStandsInOrUnderFurnitureAndFurnitureHidesNothingToSee) {
    const std::string& lesson = GetParam();
    TestApp app(lesson, OptionsFor("ar.tour", {1280, 720}));
    app.Play(Opening(fs::path(OMVIRA_SOURCE_DIR "/scenes") / lesson / "ar.tour"));
    const ar::Room& room = dynamic_cast<ar::SimulatedPhone&>(*app.Application().Machine().arProvider).Truth();
    const SceneObject& origin = *app.Manager().OriginObject();
    const ar::RoomShape shape(room);
    const Vector3 eye = Camera::Main()->Object().Position();

    for (const Renderer* renderer : app.Application().Scene().FindAll<Renderer>()) {
        if (renderer->Object().IsWithin(origin) || !renderer->IsSolid() || renderer->forceOff ||
            IsBeyondADoor(*renderer))
            continue;
        const std::string name = fmt::format("{}: \"{}\"", lesson, FullPath(renderer->Object()));
        const Solid solid = SolidOf(*renderer);
        ExpectInsideTheWalls(room, solid, name);
        ExpectClearOfFurniture(room, solid, name);
        if (MustBeSeen(*renderer)) ExpectInSight(shape, eye, solid, name);
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLessons, InTheClassroom, testing::ValuesIn(ShippedLessons()), [](const auto& lesson) {
    std::string name = lesson.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

}  // namespace
}  // namespace app
