#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/device/Ports.h"
#include "engine/render/Environment.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Input;
enum class Wait;

/// Owns all objects and runs their frames. One scene exists at a time, and the engine's free functions work on it.
class Scene {
public:
    /// Nothing wakes before `Wake`, so that a scene can be loaded and wired whole. The ports outlive the scene.
    explicit Scene(const engine::Ports& scenePorts = {});
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    static Scene& Current();

    /// Wakes and enables the components in the order in which they were added.
    void Wake();

    void RunFrame(double deltaSeconds);

    /// Tells the components that the app has gone to the background, or come back.
    void SetPaused(bool isPaused);

    /// Moves the clock on without a frame, as time passes while the app is in the background.
    void SkipTime(double skippedSeconds) { seconds += skippedSeconds; }

    /// Components of a type in the order in which they were added; `ActiveOnly` means active and enabled.
    template <class T>
    [[nodiscard]] std::vector<T*> FindAll(Lookup lookup = Lookup::ActiveOnly) {
        std::vector<T*> matches;
        for (Component* component : OfType<T>()) {
            if (Passes(*component, lookup)) matches.push_back(static_cast<T*>(component));
        }
        return matches;
    }

    template <class T>
    [[nodiscard]] T* Find(Lookup lookup = Lookup::ActiveOnly) {
        for (Component* component : OfType<T>()) {
            if (Passes(*component, lookup)) return static_cast<T*>(component);
        }
        return nullptr;
    }

    /// In the order of their creation.
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects; }

    [[nodiscard]] const engine::Ports& Ports() const { return ports; }
    [[nodiscard]] engine::Input& Input() { return *input; }
    [[nodiscard]] engine::Environment& Environment() { return environment; }

    [[nodiscard]] double Seconds() const { return seconds; }
    [[nodiscard]] double FrameSeconds() const { return frameSeconds; }

    /// Raised for the camera after the frame's updates, also when nothing is drawn.
    Event<Camera&> BeforeRender;

    /// Raised when the frame is ready to be drawn. Whoever shows the scene draws it then.
    Event<> Drawing;

private:
    friend class Component;
    friend class SceneObject;

    struct RunningRoutine;

    /// The components of one type among the first `examined` of the scene.
    struct TypeIndex {
        std::type_index type;
        std::size_t examined = 0;
        std::vector<Component*> matches;
    };

    template <class T>
    const std::vector<Component*>& OfType() {
        return OfType(typeid(T), [](Component* component) { return dynamic_cast<T*>(component) != nullptr; });
    }
    const std::vector<Component*>& OfType(std::type_index type, bool (*isOfType)(Component*));

    static bool Passes(const Component& component, Lookup lookup) {
        return lookup == Lookup::IncludeInactive || component.IsActiveAndEnabled();
    }

    template <class Visit>
    void ForEachComponent(Visit visit);
    void StartPending();
    void RunPhase(void (Component::*phase)());

    void StartRoutine(Component& owner, Routine routine);
    void Step(RunningRoutine& running) const;
    void ResumeRoutines(Wait wait);

    void DestroyDoomed();
    void Retire(const std::vector<Component*>& doomed);
    void Release();

    engine::Ports ports;
    std::unique_ptr<engine::Input> input;
    engine::Environment environment;
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Component*> components;
    std::vector<TypeIndex> typeIndices;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    double seconds = 0.0;
    double frameSeconds = 0.0;
    long frame = 0;
    bool isAwake = false;
    bool hasDoomed = false;
};

}  // namespace engine
