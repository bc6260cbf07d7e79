#pragma once

#include <string>
#include <typeinfo>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace engine {

class Routine;

/// A behaviour of a scene object, which owns it. Made by `SceneObject::AddComponent`; others hold it by a `Ref`.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Not yet known in the constructor.
    [[nodiscard]] SceneObject& Object() const { return *owner; }

    [[nodiscard]] bool Enabled() const { return enabledFlag; }
    void SetEnabled(bool value);

    /// Enabled, on an object that is active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const;

    /// Takes effect at the frame's end, and may be asked twice.
    void Destroy();

    /// It, or its object, will be destroyed at the frame's end.
    [[nodiscard]] bool IsDoomed() const;

    /// Runs the routine up to its first wait. It dies with this component.
    void StartRoutine(Routine routine);

    /// Names the fields that a scene file may set.
    virtual void ListFields(Fields&) {}

protected:
    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void Start() {}

    /// The phases of a frame, in their order, while active and enabled. Input and AR events are raised in
    /// `BeginFrame`, which also runs before `Start`; animation and agents move in `Animate`.
    virtual void BeginFrame() {}
    virtual void Update() {}
    virtual void Animate() {}
    virtual void LateUpdate() {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}

    virtual void OnDisable() {}
    /// Only for a component that woke; its object and `Ref`s to it still stand.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    /// Makes the calls that the flags of the component and its object now ask for.
    void FollowActivation();

    SceneObject* owner = nullptr;
    bool enabledFlag = true;
    bool hasWoken = false;
    bool hasStarted = false;
    bool isLive = false;  ///< between `OnEnable` and `OnDisable`
    bool destroyAsked = false;
    bool isDying = false;
};

/// A component type's name as authors write it, without its namespace.
std::string ComponentName(const std::type_info& type);

}  // namespace engine
