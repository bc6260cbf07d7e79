#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

/// The flat ring at the foot of a selected object.
class SelectionIndicator final : public Component {
public:
    static constexpr int Segments = 48;
    static constexpr float LineWidth = 0.008f;  ///< metres

    /// A hidden child of `target`, sized to its renderers.
    static SelectionIndicator& Create(SceneObject& target, MaterialPtr material, const Color& color);

    void SetVisible(bool visible);
};

}  // namespace omvira
