/*
 * Keeps a plane's object in step with the data reported for it. `Apply` stores the data first,
 * because the size, the shape and the visibility are all derived from it. The fill and the outline
 * are each optional.
 */
#include "ar/Plane.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace ar {
namespace {

Vector2 SizeAround(const std::vector<Vector2>& points) {
    if (points.empty()) return {};
    // Starting from a real point and not from zero matters when the origin lies outside: x from 2
    // to 5 gives a width of 3, not 5.
    Vector2 min = points.front();
    Vector2 max = min;
    for (const Vector2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return max - min;
}

MeshData FanOver(const std::vector<Vector2>& boundary) {
    MeshData fan;
    for (const Vector2& point : boundary) fan.vertices.push_back(AtHeight(point, 0.0f));
    // Four corners give the triangles (0, 1, 2) and (0, 2, 3), which cover the shape only because
    // it is convex. Fewer than three corners give none.
    for (std::uint32_t i = 2; i < fan.vertices.size(); ++i) fan.triangles.insert(fan.triangles.end(), {0, i - 1, i});
    return fan;
}

}  // namespace

Vector3 Plane::Normal() const {
    return Object().Up();
}

void Plane::SetVisibilityThreshold(TrackingState threshold) {
    visibilityThreshold = threshold;
    RefreshVisibility();
}

void Plane::Apply(const PlaneData& newData) {
    data = newData;
    size = SizeAround(data.boundary);
    Object().SetLocalPose(data.pose);
    RefreshShape();
    RefreshVisibility();
}

void Plane::RefreshShape() {
    if (auto* fill = Object().GetComponent<MeshRenderer>()) fill->mesh->SetData(FanOver(data.boundary));
    if (auto* outline = Object().GetComponent<LineRenderer>()) {
        outline->points.clear();
        for (const Vector2& point : data.boundary) outline->points.push_back(AtHeight(point, 0.0f));
    }
}

void Plane::RefreshVisibility() {
    // The comparison relies on `TrackingState` listing its values from worst to best. A plane that
    // was merged into another stays hidden whatever its state.
    const bool isShown = data.state >= visibilityThreshold && data.subsumedBy == TrackableId::Invalid;
    if (auto* fill = Object().GetComponent<MeshRenderer>()) fill->SetEnabled(isShown);
    if (auto* outline = Object().GetComponent<LineRenderer>()) outline->SetEnabled(isShown);
}

}  // namespace ar
