#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// What a routine waits for: `co_await Wait::NextFrame`.
enum class Wait {
    NextFrame,   ///< goes on after the next frame's updates
    EndOfFrame,  ///< goes on when the frame has been drawn
};

/// Work that waits across frames, for `Component::StartRoutine`. It may `co_await` a `Wait`, or another routine, which
/// it then runs to its end. Take arguments by value, and objects as `Ref`s: the caller is gone when it goes on.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs to the next wait and returns it; call only until `IsDone`. An exception of the routine comes out here.
    Wait Step();
    [[nodiscard]] bool IsDone() const { return handle.done(); }

private:
    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

// The language fixes these names.
struct Routine::promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }

    /// The awaited routine is a temporary of the waiting one, so it lives as long as the wait.
    std::suspend_always await_transform(Routine&& routine) {
        inner = &routine;
        return {};
    }

    Wait wait = Wait::NextFrame;
    Routine* inner = nullptr;
    std::exception_ptr exception;
};

}  // namespace engine
