#include "omvira/modules/portal/PortalMeshes.h"

#include "engine/math/Bounds.h"
#include "engine/render/Mesh.h"

namespace omvira::PortalMeshes {
namespace {

constexpr float DoorSurround = 0.2f;  ///< metres by which the shell is at least wider and higher than the door
constexpr float MinDepth = 0.5f;
constexpr float SkyInset = 0.02f;

/// The sky reaches below the floor so as to leave no gap, and the shell as far so as to hide all of it.
constexpr float Bottom = -0.05f;

/// An upright quad between two (x, z) points.
void AppendWall(MeshData& data, const Vector2& from, const Vector2& to, float bottom, float top) {
    data.AppendQuad(AtHeight(from, bottom), AtHeight(from, top), AtHeight(to, top), AtHeight(to, bottom));
}

void AppendBackSidesAndTop(MeshData& data, const Bounds& box) {
    const Vector2 frontLeft{box.min.x, box.max.z};
    const Vector2 frontRight = XZ(box.max);
    const Vector2 backLeft = XZ(box.min);
    const Vector2 backRight{box.max.x, box.min.z};
    const float top = box.max.y;

    AppendWall(data, backLeft, backRight, box.min.y, top);
    AppendWall(data, frontLeft, backLeft, box.min.y, top);
    AppendWall(data, backRight, frontRight, box.min.y, top);
    data.AppendQuad(AtHeight(frontLeft, top), AtHeight(backLeft, top), AtHeight(backRight, top),
                    AtHeight(frontRight, top));
}

MeshPtr ToMesh(std::string name, MeshData& data) {
    data.RecalculateNormals();
    return std::make_shared<Mesh>(std::move(name), data);
}

}  // namespace

MeshPtr Shell(float doorWidth, float doorHeight, const Vector3& worldSize) {
    const float halfWidth = std::max(worldSize.x, doorWidth + DoorSurround) / 2.0f;
    const float halfDoor = doorWidth / 2.0f;
    const float height = std::max(worldSize.y, doorHeight + DoorSurround);
    const float depth = std::max(MinDepth, worldSize.z);

    MeshData data;
    AppendWall(data, {-halfWidth, 0.0f}, {-halfDoor, 0.0f}, Bottom, height);
    AppendWall(data, {halfDoor, 0.0f}, {halfWidth, 0.0f}, Bottom, height);
    AppendWall(data, {-halfDoor, 0.0f}, {halfDoor, 0.0f}, doorHeight, height);
    AppendBackSidesAndTop(data, {{-halfWidth, Bottom, -depth}, {halfWidth, height, 0.0f}});
    return ToMesh("Portal Shell", data);
}

MeshPtr Doorway(float doorWidth, float doorHeight) {
    MeshData data;
    AppendWall(data, {-doorWidth / 2.0f, 0.0f}, {doorWidth / 2.0f, 0.0f}, 0.0f, doorHeight);
    return ToMesh("Portal Doorway", data);
}

MeshPtr Sky(const Vector3& worldSize) {
    const float halfWidth = worldSize.x / 2.0f - SkyInset;
    MeshData data;
    AppendBackSidesAndTop(
        data, {{-halfWidth, Bottom, SkyInset - worldSize.z}, {halfWidth, worldSize.y - SkyInset, -SkyInset}});
    return ToMesh("Portal Sky", data);
}

}  // namespace omvira::PortalMeshes
