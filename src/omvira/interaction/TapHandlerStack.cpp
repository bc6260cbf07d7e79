/*
 * Keeps handlers in a vector whose back is the top, and searches it from there for one that wants
 * the tap.
 */
#include "omvira/interaction/TapHandlerStack.h"

namespace omvira {

void TapHandlerStack::Push(const Ref<ITapHandler>& handler) {
    if (!handler) return;

    // Removing it first keeps a handler from being listed twice and moves a repeated one to the
    // top.
    Remove(handler);
    handlers.push_back(handler);
}

void TapHandlerStack::Remove(const ITapHandler* handler) {
    std::erase_if(handlers, [&](const Ref<ITapHandler>& entry) { return entry.Get() == handler; });
}

Ref<ITapHandler> TapHandlerStack::TopWanting() {
    // Destroyed handlers must go first, since the search below dereferences each entry it visits.
    std::erase_if(handlers, [](const Ref<ITapHandler>& entry) { return !entry; });
    const auto top =
        std::find_if(handlers.rbegin(), handlers.rend(), [](const auto& entry) { return entry->WantsTap(); });
    return top == handlers.rend() ? nullptr : *top;
}

}  // namespace omvira
