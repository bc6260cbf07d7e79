#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/math/Pose.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Lookup { ActiveOnly, IncludeInactive };

/// A named node of the scene with a transform and components. The scene owns it; others hold it by a `Ref`.
class SceneObject final : public Referable {
public:
    /// An active object with the identity as its local pose, in the current scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// Takes effect at the frame's end, takes the children along, and may be asked twice.
    void Destroy();

    /// It, or an ancestor, will be destroyed at the frame's end.
    [[nodiscard]] bool IsDoomed() const { return destroyAsked || (parent && parent->IsDoomed()); }

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    [[nodiscard]] bool ActiveSelf() const { return activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Wakes, enables or disables the components of the whole branch inside the call.
    void SetActive(bool value);

    [[nodiscard]] SceneObject* Parent() const { return parent; }
    [[nodiscard]] const std::vector<SceneObject*>& Children() const { return children; }
    /// Keeps the pose and scale in the world. None makes it a root.
    void SetParent(SceneObject* newParent);
    /// The first direct child of that name, active or not.
    [[nodiscard]] SceneObject* FindChild(std::string_view childName) const;
    /// It is `ancestor`, or lies under it.
    [[nodiscard]] bool IsWithin(const SceneObject& ancestor) const;

    [[nodiscard]] const Vector3& LocalPosition() const { return localPose.position; }
    [[nodiscard]] const Quaternion& LocalRotation() const { return localPose.rotation; }
    [[nodiscard]] const Pose& LocalPose() const { return localPose; }
    [[nodiscard]] const Vector3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Vector3& position) { SetLocalPose({position, localPose.rotation}); }
    void SetLocalRotation(const Quaternion& rotation) { SetLocalPose({localPose.position, rotation}); }
    void SetLocalPose(const Pose& pose);
    void SetLocalScale(const Vector3& scale);

    [[nodiscard]] Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    [[nodiscard]] Quaternion Rotation() const;
    [[nodiscard]] Pose WorldPose() const { return {Position(), Rotation()}; }
    /// The scale in the world along the object's own axes, as far as a skewed one can be told.
    [[nodiscard]] Vector3 LossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetWorldPose(const Pose& pose);

    [[nodiscard]] Vector3 Right() const { return Rotation() * Axis::Right; }
    [[nodiscard]] Vector3 Up() const { return Rotation() * Axis::Up; }
    [[nodiscard]] Vector3 Forward() const { return Rotation() * Axis::Forward; }

    [[nodiscard]] const Matrix4x4& LocalToWorld() const;
    /// An axis that is scaled to nothing maps to 0.
    [[nodiscard]] Matrix4x4 WorldToLocal() const;
    [[nodiscard]] Vector3 TransformPoint(const Vector3& local) const { return MultiplyPoint(LocalToWorld(), local); }
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& world) const {
        return MultiplyPoint(WorldToLocal(), world);
    }

    /// On an active object the component wakes and is enabled inside the call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }

    /// On this object and under it, depth first. `ActiveOnly` passes over the branches below that are switched off.
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(Lookup lookup = Lookup::ActiveOnly) const {
        std::vector<T*> matches;
        Collect(matches, lookup);
        return matches;
    }

    template <class T>
    [[nodiscard]] T* GetComponentInChildren(Lookup lookup = Lookup::ActiveOnly) const {
        const std::vector<T*> matches = GetComponentsInChildren<T>(lookup);
        return matches.empty() ? nullptr : matches.front();
    }

private:
    friend class Scene;

    SceneObject() = default;

    template <class T>
    void Collect(std::vector<T*>& matches, Lookup lookup) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        for (const SceneObject* child : children) {
            if (child->activeSelf || lookup == Lookup::IncludeInactive) child->Collect(matches, lookup);
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    void Link(SceneObject* newParent);
    void RefreshActivation();
    void RefreshActiveFlags();
    void NotifyComponents();
    void InvalidateMatrix();

    std::string name;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    Pose localPose;
    Vector3 localScale{1.0f};
    mutable Matrix4x4 localToWorld;
    mutable bool isMatrixStale = true;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyAsked = false;
};

}  // namespace engine
