/*
 * Turns changes of flags into the calls that a component receives. Setters only record what is
 * wanted; `FollowActivation` compares that with what has been reported and makes up the
 * difference, so calling it again without a change does nothing.
 */
#include "engine/scene/Component.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::SetEnabled(bool value) {
    enabledFlag = value;
    FollowActivation();
}

bool Component::IsActiveAndEnabled() const {
    return enabledFlag && !isDying && owner->ActiveInHierarchy();
}

void Component::Destroy() {
    destroyAsked = true;
    Scene::Current().hasDoomed = true;
}

bool Component::IsDoomed() const {
    return destroyAsked || owner->IsDoomed();
}

void Component::StartRoutine(Routine routine) {
    Scene::Current().StartRoutine(*this, std::move(routine));
}

void Component::FollowActivation() {
    // Until then flags only gather; `Scene::Wake` catches up on them.
    if (!Scene::Current().isAwake) return;

    if (!hasWoken && !isDying && owner->ActiveInHierarchy()) {
        // Set before the call, so that an `Awake` which changes the enabled flag does not wake the
        // component again.
        hasWoken = true;
        Guarded([this] { Awake(); });
    }
    // Looks at the flags afresh, as `Awake` may just have changed them.
    if (isLive == IsActiveAndEnabled()) return;
    isLive = !isLive;
    Guarded([this] { isLive ? OnEnable() : OnDisable(); });
}

std::string ComponentName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // "engine::Camera" gives "Camera". Without a colon `rfind` gives npos, and npos + 1 is 0,
    // which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
