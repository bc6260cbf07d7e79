#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "omvira/interaction/ITapHandler.h"

namespace omvira {

/// The tap handlers in the order in which they were pushed. One that is destroyed drops out by itself.
class TapHandlerStack {
public:
    /// Puts it on top, also when it is in the stack already.
    void Push(const Ref<ITapHandler>& handler);
    void Remove(const ITapHandler* handler);

    /// The top-most handler that wants taps now, or none.
    Ref<ITapHandler> TopWanting();

    [[nodiscard]] int Count() const { return static_cast<int>(handlers.size()); }

private:
    std::vector<Ref<ITapHandler>> handlers;
};

}  // namespace omvira
