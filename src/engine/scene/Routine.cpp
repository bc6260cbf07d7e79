/*
 * Advances a chain of nested routines from the innermost outwards, one wait at a time.
 */
#include "engine/scene/Routine.h"

namespace engine {

Routine::~Routine() {
    if (handle) handle.destroy();
}

Wait Routine::Step() {
    promise_type& promise = handle.promise();
    do {
        if (promise.inner) {
            const Wait wait = promise.inner->Step();
            if (!promise.inner->IsDone()) return wait;
            // Cleared before resuming: the awaited routine dies as the outer one goes on, which
            // may then set another.
            promise.inner = nullptr;
        }
        handle.resume();
    } while (promise.inner);

    if (promise.exception) std::rethrow_exception(promise.exception);
    return promise.wait;
}

}  // namespace engine
