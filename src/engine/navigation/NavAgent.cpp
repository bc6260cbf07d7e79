/*
 * Ties an object to a walker in a mesh's area: the area moves the walker, and FollowWalker copies
 * its position to the object and turns it. Disabling removes the walker but keeps mesh, gait and
 * target, from which OnEnable adds a new walker and sends it on.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float LeastProgress = 0.02f;   ///< metres
constexpr float GiveUpSeconds = 3.0f;    ///< without that much progress
constexpr float LeastTurnSpeed = 0.05f;  ///< m/s; a slower agent keeps its heading

}  // namespace

void NavAgent::Warp(NavMesh& navMesh, const Vector3& point, const WalkerGait& walkerGait) {
    // Must come before `mesh` changes, as the walker's number belongs to the old mesh's area.
    OnDisable();
    mesh = &navMesh;
    gait = walkerGait;
    target.reset();
    Object().SetPosition(point);
    if (IsActiveAndEnabled()) OnEnable();
}

NavMesh* NavAgent::Mesh() const {
    return walker && mesh && !mesh->IsDoomed() ? mesh.Get() : nullptr;
}

void NavAgent::SetDestination(const Vector3& point) {
    SetTarget(point);
}

void NavAgent::Stop() {
    SetTarget(std::nullopt);
}

float NavAgent::RemainingDistance() const {
    return Mesh() && target ? mesh->Area().StateOf(*walker).remainingDistance : 0.0f;
}

float NavAgent::Speed() const {
    return Mesh() ? Length(mesh->Area().StateOf(*walker).velocity) : 0.0f;
}

void NavAgent::OnEnable() {
    // If there is no room, `walker` stays empty, Mesh() gives null, and SetTarget only stores the
    // target.
    if (mesh) walker = mesh->Area().TryAddWalker(Object().Position(), gait);
    SetTarget(target);
}

void NavAgent::OnDisable() {
    if (mesh && walker) mesh->Area().RemoveWalker(*walker);
    walker.reset();
}

void NavAgent::FollowWalker() {
    const WalkerState state = mesh->Area().StateOf(*walker);
    Object().SetPosition(state.position);
    if (!target) return;

    if (Length(state.velocity) > LeastTurnSpeed) {
        const Quaternion heading = YawRotation(YawOf(state.velocity));
        Object().SetRotation(RotateTowards(Object().Rotation(), heading, gait.angularSpeed * Time::Delta()));
    }

    secondsWithoutProgress += Time::Delta();
    // Progress is measured from the last mark: after 5 m, only less than 4.98 m restarts the
    // clock, so small jitter does not count. While the path is sought the distance is infinite and
    // the clock runs on, so a long search also ends in Stop.
    if (state.remainingDistance < leastRemaining - LeastProgress) {
        leastRemaining = state.remainingDistance;
        secondsWithoutProgress = 0.0f;
    }
    if (state.remainingDistance <= gait.stoppingDistance || secondsWithoutProgress > GiveUpSeconds) Stop();
}

void NavAgent::SetTarget(const std::optional<Vector3>& point) {
    target = point;
    leastRemaining = Infinity;
    secondsWithoutProgress = 0.0f;
    if (Mesh()) mesh->Area().SetTarget(*walker, target);
}

}  // namespace engine
