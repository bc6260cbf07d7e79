#include <array>
#include <filesystem>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ShippedTours.h"
#include "app/Machine.h"
#include "ar/simulated/SimulatedPhone.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextRenderer.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/geometry/PolygonMath.h"
#include "omvira/modules/portal/PortalController.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Quad = std::array<Vector2, 4>;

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

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

/// The box's outline on the floor, in x and z.
Quad FootprintOf(const Bounds& box) {
    return {Vector2(box.min.x, box.min.z), Vector2(box.max.x, box.min.z), Vector2(box.max.x, box.max.z),
            Vector2(box.min.x, box.max.z)};
}

Quad FootprintOf(const ar::Furniture& piece) {
    const Quaternion yaw = YawRotation(piece.yaw);
    const Vector3 right = yaw * Axis::Right * (piece.size.x * 0.5f);
    const Vector3 ahead = yaw * Axis::Forward * (piece.size.z * 0.5f);
    const Vector2 across(right.x, right.z);
    const Vector2 along(ahead.x, ahead.z);
    return {piece.position - across - along, piece.position + across - along, piece.position + across + along,
            piece.position - across + along};
}

/// How deep two rectangles overlap, along the axis on which they overlap least; not above zero when they are apart.
float OverlapOf(const Quad& a, const Quad& b) {
    float least = Infinity;
    for (const Quad* quad : {&a, &b}) {
        for (int edge = 0; edge < 2; ++edge) {
            const Vector2 side = (*quad)[edge + 1] - (*quad)[edge];
            const Vector2 axis = Normalized(Vector2(-side.y, side.x));
            const auto [aMin, aMax] = std::minmax({Dot(a[0], axis), Dot(a[1], axis), Dot(a[2], axis), Dot(a[3], axis)});
            const auto [bMin, bMax] = std::minmax({Dot(b[0], axis), Dot(b[1], axis), Dot(b[2], axis), Dot(b[3], axis)});
            least = std::min(least, std::min(aMax, bMax) - std::max(aMin, bMin));
        }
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

/// A text, a thing to tap or a character: what a learner must see or tap. The rest is scenery, and may stand beside a
/// table's legs.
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

void ExpectInsideTheWalls(const ar::Room& room, const Renderer& renderer, const std::string& name) {
    for (const Vector2& corner : FootprintOf(renderer.WorldBounds())) {
        if (omvira::PolygonMath::Contains(room.corners, corner)) continue;
        int wall = 0;
        float depth = Infinity;
        for (int candidate = 0; candidate < room.WallCount(); ++candidate) {
            const Vector2& a = room.corners[candidate];
            const float distance = omvira::PolygonMath::DistanceToSegment(corner, a, a + room.WallVector(candidate));
            if (distance < depth) std::tie(wall, depth) = std::pair(candidate, distance);
        }
        EXPECT_LE(depth, Slack) << name << " reaches " << fmt::format("{:.2f}", depth) << " m through wall " << wall
                                << ", from " << Describe(room.corners[wall]) << " to "
                                << Describe(room.corners[(wall + 1) % room.WallCount()]) << ", at " << Describe(corner);
        return;
    }
}

void ExpectClearOfFurniture(const ar::Room& room, const Renderer& renderer, const std::string& name) {
    const Bounds box = renderer.WorldBounds();
    for (const ar::Furniture& piece : room.furniture) {
        const float depth = OverlapOf(FootprintOf(box), FootprintOf(piece));
        const bool isUnderTheTop = box.min.y < piece.size.y - Slack;
        EXPECT_FALSE(depth > Slack && isUnderTheTop)
            << name << " stands " << fmt::format("{:.2f}", depth) << " m into the " << NameOf(piece.kind) << " at "
            << Describe(piece.position) << ", " << fmt::format("{:.2f}", piece.size.y) << " m high, from y "
            << fmt::format("{:.2f}", box.min.y) << " to " << fmt::format("{:.2f}", box.max.y);
    }
}

class InTheClassroom : public testing::TestWithParam<std::string> {};

/// The room is the truth that the phone measures, and the world's origin is the room's: where the phone starts.
TEST_P(InTheClassroom, NothingCrossesAWallAndNothingToSeeOrTapStandsInOrUnderFurniture) {
    const std::string& lesson = GetParam();
    TestApp app(lesson, OptionsFor("ar.tour", {1280, 720}));
    app.Play(Opening(fs::path(OMVIRA_SOURCE_DIR "/scenes") / lesson / "ar.tour"));
    const ar::Room& room = dynamic_cast<ar::SimulatedPhone&>(*app.Application().Machine().arProvider).Truth();
    const SceneObject& origin = *app.Manager().OriginObject();

    for (const Renderer* renderer : app.Application().Scene().FindAll<Renderer>()) {
        if (renderer->Object().IsWithin(origin) || !renderer->IsSolid() || renderer->forceOff ||
            IsBeyondADoor(*renderer))
            continue;
        const std::string name = fmt::format("{}: \"{}\"", lesson, PathOf(renderer->Object()));
        ExpectInsideTheWalls(room, *renderer, name);
        if (MustBeSeen(*renderer)) ExpectClearOfFurniture(room, *renderer, name);
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLessons, InTheClassroom, testing::ValuesIn(ShippedLessons()), [](const auto& lesson) {
    std::string name = lesson.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

}  // namespace
}  // namespace app
