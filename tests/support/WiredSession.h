#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/LogRecorder.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "support/Near.h"
#include "support/ScriptedDevice.h"
#include "support/ScriptedProvider.h"

namespace omvira {

class OmviraObject;

/// A template of a box that stands on its origin.
PrefabPtr BoxPrefab(const Vector3& size = Vector3(0.2f));

/// The manager, the interaction controller and both rigs, without a HUD, files or a GPU. A test sets `config`,
/// `device` and `provider`, then calls `Start`. The placeables are a floor box and a wall box.
class WiredSession : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 32.0f;  ///< adds up exactly

    WiredSession();

    /// Wires and wakes a fresh scene.
    void Wake();
    /// Also runs the first frames.
    void Start();
    void StartOnPhone();
    void TearDown() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds) { RunFrames(CeilToInt(seconds / FrameSeconds)); }

    /// Each runs one frame.
    void Send(const InputEvent& event);
    void PressAt(const Vector2& point, MouseButton button = MouseButton::Left);
    void ReleaseAt(const Vector2& point, MouseButton button = MouseButton::Left);

    void Tap(const Vector2& point);
    void Drag(const Vector2& from, const Vector2& to, MouseButton button = MouseButton::Left);
    void HoldKey(Key key, float seconds = FrameSeconds);

    [[nodiscard]] Vector2 OnScreen(const Vector3& worldPoint) const;

    /// Taps there, and returns the newest placed object.
    OmviraObject& PlaceAt(const Vector3& worldPoint);
    [[nodiscard]] int PlacedCount() const;

    std::shared_ptr<OmviraConfig> config = std::make_shared<OmviraConfig>();
    std::shared_ptr<OmviraTheme> theme = std::make_shared<OmviraTheme>();
    ScriptedDevice device;
    ScriptedProvider provider;
    bool hasProvider = true;

    app::LogRecorder log;
    std::vector<std::string> notices;
    Subscriptions subscriptions;
    std::optional<Scene> scene;
    OmviraManager* manager = nullptr;
    InteractionController* interaction = nullptr;
};

}  // namespace omvira
