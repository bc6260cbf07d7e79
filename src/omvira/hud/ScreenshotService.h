#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

/// Saves pictures of the scene without the HUD.
class ScreenshotService final : public Component {
public:
    using VisibilityCallback = std::function<void(bool)>;
    using TextCallback = std::function<void(const std::string&)>;

    /// Takes the photo at the frame's end; a call before then is ignored. `onSaved` gets the file's path and
    /// `onFailed` the reason. Each callback may be missing.
    void Capture(VisibilityCallback setHudVisible, TextCallback onSaved, TextCallback onFailed);

private:
    Routine CaptureRoutine(VisibilityCallback setHudVisible, TextCallback onSaved, TextCallback onFailed);

    bool capturing = false;
};

}  // namespace omvira
