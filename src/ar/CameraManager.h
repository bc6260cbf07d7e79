#pragma once

#include <cstdint>
#include <optional>

#include "ar/Prelude.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/math/Matrix.h"
#include "engine/scene/Component.h"

namespace ar {

/// When the camera picture is drawn.
enum class BackgroundMode { Any, BeforeOpaque };
constexpr auto NamesOf(BackgroundMode) {
    return Names("Any", "BeforeOpaque");
}

struct CameraFrameEvent {
    std::optional<Matrix4x4> displayMatrix;  ///< viewport to depth image
    std::optional<std::int64_t> timestampNs;
};

/// Gives the camera on its object the pose and the lens of the phone's camera.
class CameraManager final : public Component {
public:
    /// `Any` until the first frame has come.
    [[nodiscard]] BackgroundMode CurrentBackgroundMode() const { return currentBackgroundMode; }

    BackgroundMode requestedBackgroundMode = BackgroundMode::Any;

    Event<const CameraFrameEvent&> FrameReceived;

private:
    void BeginFrame() override;

    BackgroundMode currentBackgroundMode = BackgroundMode::Any;
};

}  // namespace ar
