#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

struct InfoLabelData;
struct OmviraTheme;

/// A title and a text that float above an object, turned to the camera. The label is a root object of its own, so
/// that it keeps its size; it removes itself when its target is gone.
class InfoLabel final : public Component {
public:
    /// Large enough to be read from a step or two away, as a character's words are.
    static constexpr float WidthMeters = 0.52f;
    static constexpr float FontSize = 0.04f;  ///< metres
    static constexpr float PaddingMeters = 0.015f;
    static constexpr float VerticalGap = 0.05f;  ///< metres above the target's top

    /// Shown at once when `data` says so.
    static InfoLabel& Create(SceneObject& target, const InfoLabelData& data, const OmviraTheme* theme);

    /// The label's rich text.
    static std::string FormatText(const InfoLabelData& data, const Color& titleColor);

    [[nodiscard]] bool IsVisible() const;
    void SetVisible(bool visible);

private:
    void LateUpdate() override;

    /// Returns the size of the text's box, in metres.
    Vector2 CreateText(const InfoLabelData& data, const OmviraTheme* theme);
    void CreateBackground(const Vector2& textSize, MaterialPtr material);
    void FollowTarget();

    Ref<SceneObject> target;
};

}  // namespace omvira
