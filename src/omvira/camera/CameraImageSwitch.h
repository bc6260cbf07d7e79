#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "omvira/Prelude.h"

namespace omvira {

class OmviraManager;

/// Takes the real world out of the view for modules that need it gone: it hides the camera picture behind a sky
/// colour, and pauses occlusion for as long as anybody holds a key, unless a room scan runs.
class CameraImageSwitch {
public:
    /// The manager owns the switch.
    explicit CameraImageSwitch(OmviraManager& omviraManager);

    /// Also pauses occlusion. Before the mode is known it only warns.
    void Hide(const Color& sky);
    void Show();
    void Toggle(const Color& sky) { IsHidden() ? Show() : Hide(sky); }
    [[nodiscard]] bool IsHidden() const { return hiddenOn != nullptr; }
    [[nodiscard]] const Color& SkyColor() const { return skyColor; }

    /// The key is any address, as a rule the caller's own; it is only compared.
    void PauseOcclusion(const void* by);
    void ResumeOcclusion(const void* by);
    /// Somebody holds a key.
    [[nodiscard]] bool IsOcclusionPaused() const { return !occlusionPausers.empty(); }

    /// Carries whether the picture is now hidden.
    Event<bool> Changed;

private:
    void SetPictureHidden(Camera& camera, bool hidden);
    void ApplyOcclusion();

    OmviraManager& manager;
    std::vector<const void*> occlusionPausers;
    Ref<Camera> hiddenOn;
    Color savedColor;
    Color skyColor = Colors::Black;
    bool occlusionPaused = false;
    bool occlusionWasEnabled = false;  ///< when the pause began
    bool warnedUndetermined = false;
    Subscription scanningChanges;
};

}  // namespace omvira
