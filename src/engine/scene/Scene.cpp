/*
 * Drives the life of components and routines. Until `Wake`, components gather without being
 * called; from then on `RunFrame` walks one flat list of them phase by phase and resumes routines
 * after the updates and after drawing. Destruction is only asked for during a frame: at its end
 * `DestroyDoomed` has `Retire` make the last calls and then `Release` free the memory. The walks
 * rely on this, since the list may grow under them but does not shrink.
 */
#include "engine/scene/Scene.h"

#include <stdexcept>

#include "engine/core/BackgroundTasks.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Routine.h"

namespace engine {
namespace {

Scene* current = nullptr;

}  // namespace

// Holds its owner by reference, which is sound because `Release` drops the routines of dying
// components before it frees those.
struct Scene::RunningRoutine {
    Component& owner;
    Routine routine;
    Wait wait = Wait::NextFrame;
    long steppedInFrame = 0;
    bool hasEnded = false;
};

Scene::Scene(const engine::Ports& scenePorts) : ports(scenePorts), input(std::make_unique<engine::Input>()) {
    if (current) throw std::logic_error("only one scene can exist at a time");
    current = this;
}

Scene::~Scene() {
    // Repeats because an `OnDestroy` may create new objects.
    while (!objects.empty()) {
        for (const auto& object : objects) object->Destroy();
        DestroyDoomed();
    }
    BackgroundTasks::WaitForAll();
    // Cleared last, as components ask for the current scene while they are being destroyed.
    current = nullptr;
}

Scene& Scene::Current() {
    assert(current);
    return *current;
}

/// Also visits the components that are added on the way. None is removed before the frame's end.
template <class Visit>
void Scene::ForEachComponent(Visit visit) {
    // An index still holds when an added component makes the list move its storage; an iterator
    // would not.
    std::size_t next = 0;
    while (next < components.size()) visit(*components[next++]);
}

void Scene::Wake() {
    // Must come first: `FollowActivation` does nothing while this is false.
    isAwake = true;
    ForEachComponent([](Component& component) { component.FollowActivation(); });
}

void Scene::RunFrame(double deltaSeconds) {
    ++frame;
    frameSeconds = deltaSeconds;
    seconds += deltaSeconds;

    input->BeginFrame();
    ForEachComponent([](Component& component) {
        if (component.isLive) Guarded([&] { component.BeginFrame(); });
    });
    StartPending();
    RunPhase(&Component::Update);
    ResumeRoutines(Wait::NextFrame);
    RunPhase(&Component::Animate);
    RunPhase(&Component::LateUpdate);
    if (Camera* camera = Camera::Main()) BeforeRender.Raise(*camera);
    Drawing.Raise();
    ResumeRoutines(Wait::EndOfFrame);
    // `Component::Destroy` only sets flags, so a live component destroyed in its `Update` still
    // gets this frame's `LateUpdate`.
    DestroyDoomed();
}

void Scene::SetPaused(bool isPaused) {
    ForEachComponent([&](Component& component) {
        if (component.isLive) Guarded([&] { component.OnApplicationPause(isPaused); });
    });
}

// Tests each component once per type and remembers how far it got: with 10 examined and 2 added
// since, the next call tests just those 2. The list returned lasts at most until `Release` clears
// it.
const std::vector<Component*>& Scene::OfType(std::type_index type, bool (*isOfType)(Component*)) {
    auto index = std::find_if(typeIndices.begin(), typeIndices.end(), [&](auto& known) { return known.type == type; });
    if (index == typeIndices.end()) index = typeIndices.insert(index, {type});

    for (; index->examined < components.size(); ++index->examined) {
        if (isOfType(components[index->examined])) index->matches.push_back(components[index->examined]);
    }
    return index->matches;
}

void Scene::StartPending() {
    // A start may enable a component that the walk has already passed.
    for (bool startedAny = true; startedAny;) {
        startedAny = false;
        ForEachComponent([&](Component& component) {
            if (!component.isLive || component.hasStarted) return;
            // Set before the call, so a `Start` that throws is not repeated, and the outer loop
            // ends once nothing new has started.
            component.hasStarted = startedAny = true;
            Guarded([&] { component.Start(); });
        });
    }
}

void Scene::RunPhase(void (Component::*phase)()) {
    ForEachComponent([&](Component& component) {
        // A component that goes live after `StartPending` has not started yet, so it joins the
        // phases in the next frame.
        if (component.isLive && component.hasStarted) Guarded([&] { (component.*phase)(); });
    });
}

void Scene::StartRoutine(Component& owner, Routine routine) {
    // The first step runs at once, inside the caller's phase. A routine started from `OnDestroy`
    // is dropped without running.
    if (!owner.isDying) Step(*routines.emplace_back(new RunningRoutine{owner, std::move(routine)}));
}

void Scene::Step(RunningRoutine& running) const {
    running.steppedInFrame = frame;
    // An exception skips both assignments below, so a routine that throws stays marked as ended.
    running.hasEnded = true;
    Guarded([&] {
        running.wait = running.routine.Step();
        running.hasEnded = running.routine.IsDone();
    });
}

void Scene::ResumeRoutines(Wait wait) {
    // NOLINTNEXTLINE(modernize-loop-convert): a step may start more routines, and so move the list.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        // A routine started in the `Update` of frame 5 has already stepped in 5. If it waits for
        // the next frame, 5 < 5 fails and it goes on in 6; if it waits for the end of the frame,
        // it goes on still in 5. Whether the owner is enabled does not matter.
        const bool isDue = running.wait == wait && (wait == Wait::EndOfFrame || running.steppedInFrame < frame);
        if (isDue && !running.hasEnded) Step(running);
    }
    // Ended routines are removed only here, since removing them in `Step` would shift the list
    // during the loop.
    std::erase_if(routines, [](const auto& running) { return running->hasEnded; });
}

void Scene::DestroyDoomed() {
    if (!hasDoomed) return;

    // What dies may doom more; nothing is freed before all of it has had its last call.
    for (;;) {
        std::vector<Component*> doomed;
        for (Component* component : components) {
            if (!component->isDying && component->IsDoomed()) doomed.push_back(component);
        }
        // A doomed object without components adds nothing to this list, but `Release` still finds
        // it.
        if (doomed.empty()) break;
        Retire(doomed);
    }
    // Reset only after the rounds, as the last calls may have set it again.
    hasDoomed = false;
    Release();
}

// Two passes, so that everything in the round is disabled before the first `OnDestroy` runs.
void Scene::Retire(const std::vector<Component*>& doomed) {
    for (Component* component : doomed) {
        // Makes `IsActiveAndEnabled` false, so the next call disables what is live, and keeps a
        // component that never woke from waking now.
        component->isDying = true;
        component->FollowActivation();
    }
    for (Component* component : doomed) {
        if (component->hasWoken) Guarded([&] { component->OnDestroy(); });
    }
}

void Scene::Release() {
    std::erase_if(routines, [](const auto& running) { return running->owner.isDying; });
    std::erase_if(components, [](const Component* component) { return component->isDying; });
    // The indices hold pointers to the dead and positions that the removal above has shifted;
    // `OfType` builds them anew.
    typeIndices.clear();

    // Destructors run last, when the scene is in order again and every `Ref` to the dead reads as none.
    std::vector<std::unique_ptr<SceneObject>> deadObjects;
    // Declared after the objects and so destroyed before them: a component's destructor runs while
    // its object still exists.
    std::vector<std::unique_ptr<Component>> deadComponents;
    for (auto& object : objects) {
        for (auto& component : object->components) {
            if (!component->isDying) continue;
            component->ExpireRefs();
            // Leaves a null in the object's list, which is swept out after the loop so that the
            // walk is not disturbed.
            deadComponents.push_back(std::move(component));
        }
        std::erase(object->components, nullptr);
        if (object->IsDoomed()) deadObjects.push_back(std::move(object));
    }
    std::erase(objects, nullptr);
    for (const auto& object : deadObjects) {
        object->ExpireRefs();
        object->Link(nullptr);
    }
}

}  // namespace engine
