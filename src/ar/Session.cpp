/*
 * Drives the provider through the session's states and answers static queries about the scene's
 * session. `BeginFrame` polls until availability is decided, then updates the provider each frame
 * and derives the state from the frame it returns. `Running` is the gate through which the
 * managers reach the provider, and it rests on the order of `SessionState`.
 */
#include "ar/Session.h"

#include "ar/PlaneManager.h"
#include "ar/TrackedImageManager.h"
#include "engine/device/Device.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace ar {
namespace {

bool IsUndecided(SessionState state) {
    return state == SessionState::None || state == SessionState::CheckingAvailability;
}

FrameRequest RequestOfManagers() {
    Scene& scene = Scene::Current();
    FrameRequest request{scene.FrameSeconds(), ScreenSize()};
    if (const auto* planes = scene.Find<PlaneManager>()) request.planeDetection = planes->requestedDetection;
    if (const auto* images = scene.Find<TrackedImageManager>()) request.imageLibrary = &images->library;
    return request;
}

}  // namespace

Session* Session::Current() {
    return Scene::Current().Find<Session>(Lookup::IncludeInactive);
}

SessionState Session::State() {
    const Session* session = Current();
    return session ? session->state : SessionState::None;
}

NotTrackingReason Session::Reason() {
    if (State() == SessionState::Unsupported) return NotTrackingReason::Unsupported;
    return Running() ? Current()->frame.notTracking : NotTrackingReason::None;
}

Routine Session::CheckAvailability() {
    // Tested again after each wait, as the session may be gone by then.
    const Ref session = Current();
    while (session && IsUndecided(session->state)) {
        session->PollAvailability();
        // The second check lets a decision end the routine at once instead of a frame later.
        if (IsUndecided(session->state)) {
            co_await Wait::NextFrame;
        }
    }
}

Provider* Session::Running() {
    // Only `Initializing` and `Tracking` lie above `Ready`, so a new state must be placed in the
    // enum with this comparison in mind.
    return State() > SessionState::Ready ? Current()->provider : nullptr;
}

void Session::BeginFrame() {
    if (IsUndecided(state)) PollAvailability();
    // A poll that has just reached `Ready` goes on to the first update in the same frame. `Ready`
    // is set only after a provider has answered, so the pointer is not null below.
    if (state < SessionState::Ready) return;

    frame = provider->Update(RequestOfManagers());
    SetState(frame.notTracking == NotTrackingReason::None ? SessionState::Tracking : SessionState::Initializing);
}

void Session::OnApplicationPause(bool isPaused) {
    if (Running()) provider->SetPaused(isPaused);
}

void Session::OnDisable() {
    // `Running` gives none from here on. Availability stays decided, so the next `BeginFrame`
    // updates without another poll.
    if (state > SessionState::Ready) state = SessionState::Ready;
}

void Session::PollAvailability() {
    switch (provider ? provider->CheckAvailability() : Support::Unsupported) {
        case Support::Undecided: return SetState(SessionState::CheckingAvailability);
        case Support::Unsupported: return SetState(SessionState::Unsupported);
        case Support::Supported: return SetState(SessionState::Ready);
    }
}

void Session::SetState(SessionState value) {
    if (state == value) return;
    state = value;
    StateChanged.Raise(value);
}

}  // namespace ar
