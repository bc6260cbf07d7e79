/*
 * Turns a list of points into a flat ribbon that faces the camera, rebuilt at each submission
 * because its shape depends on where the eye is. The points are first moved into the world and
 * cleared of repeats, then each gets a left and a right vertex, and neighbouring pairs are joined
 * by two triangles. The component keeps one mesh and refills it, so the pointer in the draw list
 * stays good after `Submit` returns.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float MaxMitre = 2.0f;  ///< how far a sharp corner may stick out, in half widths

/// In the world, without repeats.
std::vector<Vector3> WorldPath(const std::vector<Vector3>& points, const SceneObject& object, bool loop) {
    std::vector<Vector3> path;
    for (const Vector3& point : points) path.push_back(object.TransformPoint(point));
    // Two equal neighbours would leave a segment without a direction. Only adjacent repeats go, so
    // a path may still cross itself.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (loop && path.size() > 1 && path.front() == path.back()) path.pop_back();
    return path;
}

/// From a point of the path to the ribbon's right edge as the eye sees it, for a half width of 1.
Vector3 EdgeOffset(const Vector3& previous, const Vector3& point, const Vector3& next, const Vector3& eye) {
    const Vector3 view = Normalized(point - eye);
    const Vector3 before = Normalized(Cross(Normalized(point - previous), view));
    const Vector3 after = Normalized(Cross(Normalized(next - point), view));
    const Vector3 mitre = Normalized(before + after);
    // The product is the cosine of half the turn, so dividing by it keeps the ribbon's width
    // through a corner: a right angle seen head on gives 1 / 0.71 = 1.41. From a turn of 120° the
    // floor of 0.5 holds the length at 2.
    return mitre / std::max({Dot(mitre, before), Dot(mitre, after), 1.0f / MaxMitre});
}

// Needs at least two points, since both the texture step and the segment count use `count - 1`.
MeshData BuildRibbon(const std::vector<Vector3>& path, bool loop, float width, const Vector3& eye) {
    MeshData data;
    const std::size_t count = path.size();
    for (std::size_t i = 0; i < count; ++i) {
        // At an open end the point stands in for the neighbour it lacks.
        const Vector3& previous = i > 0 || loop ? path[(i + count - 1) % count] : path[i];
        const Vector3& next = i + 1 < count || loop ? path[(i + 1) % count] : path[i];
        const Vector3 offset = EdgeOffset(previous, path[i], next, eye) * (width * 0.5f);
        const float along = static_cast<float>(i) / static_cast<float>(count - 1);
        data.vertices.insert(data.vertices.end(), {path[i] - offset, path[i] + offset});
        data.normals.insert(data.normals.end(), 2, Normalized(eye - path[i]));
        data.uvs.insert(data.uvs.end(), {{along, 1.0f}, {along, 0.0f}});
    }
    for (std::size_t i = 0; i < (loop ? count : count - 1); ++i) {
        const auto from = static_cast<std::uint32_t>(2 * i);
        // The last segment of a loop returns to the first pair. Otherwise segment 0 joins vertices
        // 0 and 1 to 2 and 3, as (0, 2, 3) and (0, 3, 1).
        const auto to = i + 1 < count ? from + 2 : 0;
        data.triangles.insert(data.triangles.end(), {from, to, to + 1, from, to + 1, from + 1});
    }
    return data;
}

}  // namespace

void LineRenderer::Submit(DrawList& list) {
    if (forceOff || !material || !list.camera) return;
    const std::vector<Vector3> path = WorldPath(points, Object(), loop);
    if (path.size() < 2) return;

    // Two points cannot enclose anything, so a loop of two is drawn as one open segment.
    MeshData data = BuildRibbon(path, loop && path.size() > 2, width, list.camera->Object().Position());
    data.colors.assign(data.vertices.size(), color);
    if (!ribbon) ribbon = std::make_shared<Mesh>("Line");
    ribbon->SetData(data);
    list.items.push_back({ribbon.get(), material.get(), &overrides});
}

Bounds LineRenderer::WorldBounds() const {
    const Vector3 first = Object().TransformPoint(points.empty() ? Vector3() : points.front());
    Bounds bounds{first, first};
    for (const Vector3& point : points) bounds.Encapsulate(Object().TransformPoint(point));
    // Adds half the width on each side.
    return Bounds::FromCenterAndSize(bounds.Center(), bounds.Size() + width);
}

}  // namespace engine
