/*
 * Turns a screen point into a world ray and tests it against the managed planes or the provider's
 * depth. `Raycast` checks the origin, its camera and the tracking state first, and the two casts
 * rely on that. Both report distances along the world ray.
 */
#include "ar/RaycastManager.h"

#include "ar/ConvexPolygon.h"
#include "ar/Origin.h"
#include "ar/PlaneManager.h"
#include "ar/Session.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace ar {
namespace {

/// Only a plane's front can be hit.
std::optional<Hit> TryHit(const Ray& worldRay, Plane& plane) {
    if (plane.State() != TrackingState::Tracking || plane.SubsumedBy()) return std::nullopt;

    const Pose pose = plane.Object().WorldPose();
    const float approach = -Dot(worldRay.direction, pose.Up());
    const float height = Dot(worldRay.origin - pose.position, pose.Up());
    // An approach of zero is a ray along the plane, a negative one leads away from its front.
    // Refusing both here also keeps the division below from dividing by zero.
    if (approach <= 0.0f || height <= 0.0f) return std::nullopt;

    // From 1.5 above the plane, a ray that sinks 0.5 per unit of length meets it at 1.5 / 0.5 = 3.
    const float distance = height / approach;
    const Vector3 point = worldRay.GetPoint(distance);
    if (!ConvexPolygon::Contains(plane.Boundary(), XZ(pose.InverseTransformPoint(point)))) return std::nullopt;
    return Hit{{point, pose.rotation}, distance, &plane};
}

}  // namespace

bool RaycastManager::Raycast(const Vector2& screenPoint, RaycastTarget target, std::vector<Hit>& hits) const {
    hits.clear();
    const auto* origin = Object().GetComponent<Origin>();
    if (!origin || !origin->Camera() || !Session::IsTracking()) return false;

    const Ray worldRay = origin->Camera()->ScreenPointToRay(screenPoint);
    if (target == RaycastTarget::PlanePolygons) {
        CastAtPlanes(worldRay, hits);
    } else {
        CastAtDepth(worldRay, hits);
    }
    return !hits.empty();
}

void RaycastManager::CastAtPlanes(const Ray& worldRay, std::vector<Hit>& hits) const {
    const auto* planes = Object().GetComponent<PlaneManager>();
    if (!planes) return;

    const auto isNearer = [](const Hit& a, const Hit& b) { return a.distance < b.distance; };
    for (Plane* plane : planes->Planes()) {
        if (const auto hit = TryHit(worldRay, *plane)) {
            // Planes at the same distance stay in the manager's order, because `upper_bound`
            // inserts behind equals.
            hits.insert(std::upper_bound(hits.begin(), hits.end(), *hit, isNearer), *hit);
        }
    }
}

void RaycastManager::CastAtDepth(const Ray& worldRay, std::vector<Hit>& hits) const {
    const Ray sessionRay = Inverse(SessionSpace(Object()).WorldPose()).TransformRay(worldRay);
    // `Running` gives a provider here because `Raycast` has seen the session tracking. The
    // distance holds for the world ray as well, since a pose only turns and moves.
    if (const auto distance = Session::Running()->TryRaycastDepth(sessionRay)) {
        hits.push_back({{worldRay.GetPoint(*distance)}, *distance});
    }
}

}  // namespace ar
