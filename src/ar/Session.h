#pragma once

#include "ar/Provider.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace ar {

/// Runs the provider while it is active and enabled. It stands before the origin in the scene, so that the managers
/// find a fresh frame.
class Session final : public Component {
public:
    /// Without a provider AR is unsupported. The provider outlives the scene.
    explicit Session(ar::Provider* sessionProvider) : provider(sessionProvider) {}

    /// The scene's session, active or not; none when it has none.
    static Session* Current();

    /// `None` in a scene without a session.
    static SessionState State();
    static bool IsTracking() { return State() == SessionState::Tracking; }
    static NotTrackingReason Reason();

    /// Ends when the state is past the check. It needs no active session, and ends at once without a provider.
    static Routine CheckAvailability();

    /// The provider once it has given a frame, for as long as the session runs; else none.
    static ar::Provider* Running();

    [[nodiscard]] const CameraFrame& Frame() const { return frame; }

    Event<SessionState> StateChanged;

private:
    void BeginFrame() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDisable() override;

    void PollAvailability();
    void SetState(SessionState value);

    ar::Provider* provider;
    SessionState state = SessionState::None;
    CameraFrame frame;
};

}  // namespace ar
