#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

class InfoLabel;
struct OmviraTheme;
struct RouteStop;

/// The arrow and the label that show the way on from a found stop. They come and go with the image's content.
class RouteStopView final : public Component {
public:
    static constexpr const char* ObjectName = "Route Arrow";
    static constexpr float ArrowLengthOfImage = 0.5f;  ///< of its width
    static constexpr float MinArrowLength = 0.08f;     ///< metres
    static constexpr float HeightAboveImage = 0.05f;   ///< metres

    /// Content that has a view already keeps it.
    static RouteStopView& Attach(SceneObject& content, const RouteStop& stop, const Vector2& imageSize,
                                 const OmviraTheme* theme);

private:
    void OnEnable() override { ShowLabel(true); }
    void OnDisable() override { ShowLabel(false); }
    void OnDestroy() override;

    void ShowLabel(bool isShown) const;

    Ref<InfoLabel> label;  ///< a root object, so it does not follow this one by itself
};

}  // namespace omvira
