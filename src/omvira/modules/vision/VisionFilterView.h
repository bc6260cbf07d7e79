#pragma once

#include "engine/scene/Component.h"
#include "omvira/modules/vision/VisionFilter.h"

namespace omvira {

/// Draws a filter over all that a camera sees. Its small quad hangs before the camera; the shader spreads it over
/// the view.
class VisionFilterView final : public Component {
public:
    /// Draws with a copy of `source`. None when either is missing.
    static VisionFilterView* Create(Camera* camera, const MaterialPtr& source);

    [[nodiscard]] VisionFilterKind Kind() const { return kind; }
    /// Normal vision costs nothing: it is not drawn.
    [[nodiscard]] bool IsDrawing() const;
    void Apply(VisionFilterKind value);

    /// Lets go of the camera at once, so that a view that is made later in this frame keeps its picture.
    void Remove();

private:
    void OnEnable() override { RequestPicture(IsDrawing()); }
    void OnDisable() override { RequestPicture(false); }

    void RequestPicture(bool isWanted) const;

    Ref<Camera> target;
    Ref<MeshRenderer> quadRenderer;
    VisionFilterKind kind = VisionFilterKind::Normal;
};

}  // namespace omvira
