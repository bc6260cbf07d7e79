/*
 * Keeps a tree of objects whose world transforms and active flags derive from their parents. A
 * change of local pose, scale or parent only marks the branch's matrices stale, and `LocalToWorld`
 * rebuilds them on demand. A change of activity or parent settles the flags of the whole branch
 * before its components are told. Objects and components are registered with the current scene,
 * which is also left to carry out destruction.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

// An axis scaled to nothing gives 0 instead of infinity: (2, 0, 4) becomes (0.5, 0, 0.25).
Vector3 Reciprocal(const Vector3& scale) {
    const auto reciprocal = [](float value) { return std::abs(value) < 1e-9f ? 0.0f : 1.0f / value; };
    return {reciprocal(scale.x), reciprocal(scale.y), reciprocal(scale.z)};
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = *Scene::Current().objects.emplace_back(new SceneObject());
    object.name = std::move(name);
    object.Link(parent);
    // The flag starts out true, so under an inactive parent it must be cleared here. There are no
    // components to tell yet.
    object.RefreshActiveFlags();
    return object;
}

void SceneObject::Destroy() {
    destroyAsked = true;
    Scene::Current().hasDoomed = true;
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActivation();
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (newParent == parent) return;
    if (newParent && newParent->IsWithin(*this)) throw std::invalid_argument("'" + name + "' cannot lie under itself");

    // Both are read before `Link`, which changes what they derive from.
    const Pose pose = WorldPose();
    const Vector3 scale = LossyScale();
    Link(newParent);
    SetWorldPose(pose);
    // With a local scale of 1, `LossyScale` measures what the ancestors contribute along the axes
    // just set. A world scale of 6 under a parent scaled by 2 gives 6 * 0.5 = 3.
    SetLocalScale(Vector3(1.0f));
    SetLocalScale(scale * Reciprocal(LossyScale()));
    RefreshActivation();
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* child : children) {
        if (child->name == childName) return child;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetLocalPose(const Pose& pose) {
    // Turns that are applied frame after frame would otherwise drift from unit length.
    const bool hasDrifted = std::abs(glm::dot(pose.rotation, pose.rotation) - 1.0f) > 1e-6f;
    localPose = {pose.position, hasDrifted ? glm::normalize(pose.rotation) : pose.rotation};
    InvalidateMatrix();
}

void SceneObject::SetLocalScale(const Vector3& scale) {
    localScale = scale;
    InvalidateMatrix();
}

Quaternion SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localPose.rotation : localPose.rotation;
}

Vector3 SceneObject::LossyScale() const {
    if (!parent) return localScale;
    const Matrix4x4& matrix = LocalToWorld();
    // The columns are the object's scaled axes, so projecting them on the unit axes keeps a
    // mirrored axis negative.
    return {Dot(Vector3(matrix[0]), Right()), Dot(Vector3(matrix[1]), Up()), Dot(Vector3(matrix[2]), Forward())};
}

void SceneObject::SetPosition(const Vector3& position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetWorldPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

const Matrix4x4& SceneObject::LocalToWorld() const {
    if (isMatrixStale) {
        const Matrix4x4 local = ComposeMatrix(localPose.position, localPose.rotation, localScale);
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        isMatrixStale = false;
    }
    return localToWorld;
}

Matrix4x4 SceneObject::WorldToLocal() const {
    // Undoes the scale last, the reverse of `LocalToWorld`. Building it from parts avoids
    // inverting a matrix that a zero scale makes singular.
    const Matrix4x4 local = ComposeMatrix({}, {}, Reciprocal(localScale)) * ToMatrix(Inverse(localPose));
    return parent ? local * parent->WorldToLocal() : local;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    // Owner and listing are in place before `FollowActivation`, whose callbacks may rely on them.
    Scene::Current().components.push_back(&added);
    added.FollowActivation();
    return added;
}

void SceneObject::Link(SceneObject* newParent) {
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    InvalidateMatrix();
}

void SceneObject::RefreshActivation() {
    const bool wasActive = activeInHierarchy;
    RefreshActiveFlags();
    if (activeInHierarchy != wasActive) NotifyComponents();
}

void SceneObject::RefreshActiveFlags() {
    // When the result is unchanged, the flags below still hold and the walk ends.
    const bool isActive = activeSelf && (!parent || parent->activeInHierarchy);
    if (isActive == activeInHierarchy) return;
    activeInHierarchy = isActive;
    for (SceneObject* child : children) child->RefreshActiveFlags();
}

// Branches switched off by their own flag are passed over, as they were inactive before and stay
// so.
void SceneObject::NotifyComponents() {
    // A copy, since the callbacks may add components and move objects.
    for (Component* component : GetComponentsInChildren<Component>()) component->FollowActivation();
}

void SceneObject::InvalidateMatrix() {
    // Whatever lies under a stale object is stale too, since `LocalToWorld` refreshes the
    // ancestors first.
    if (isMatrixStale) return;
    isMatrixStale = true;
    for (SceneObject* child : children) child->InvalidateMatrix();
}

}  // namespace engine
