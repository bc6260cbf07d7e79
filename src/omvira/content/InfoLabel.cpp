/*
 * Builds a label from rich text and an optional background quad, and keeps it above its target.
 * `Create` makes the text first, because its measured size determines that of the background.
 * After that `LateUpdate` follows the target, or destroys the label once the target is gone.
 */
#include "omvira/content/InfoLabel.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextRenderer.h"
#include "omvira/core/config/InfoLabelData.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "omvira/core/utility/ObjectUtility.h"
#include "omvira/interaction/ManipulationMath.h"

namespace omvira {
namespace {

constexpr float BackgroundDepth = 0.002f;  ///< metres behind the text

}  // namespace

InfoLabel& InfoLabel::Create(SceneObject& target, const InfoLabelData& data, const OmviraTheme* theme) {
    auto& label = SceneObject::Create("Info Label - " + target.Name()).AddComponent<InfoLabel>();
    label.target = &target;

    const Vector2 textSize = label.CreateText(data, theme);
    if (theme && theme->labelBackgroundMaterial) label.CreateBackground(textSize, theme->labelBackgroundMaterial);
    label.FollowTarget();
    label.SetVisible(data.showOnStart);
    return label;
}

std::string InfoLabel::FormatText(const InfoLabelData& data, const Color& titleColor) {
    std::string body = Trimmed(data.body);
    if (IsBlank(data.title)) return body;

    const Color32 color = ToColor32(titleColor);
    // Alpha is left out of the colour: pure red is written as FF0000.
    const std::string title = fmt::format("<b><color=#{:02X}{:02X}{:02X}><size=125%>{}</size></color></b>", color.r,
                                          color.g, color.b, Trimmed(data.title));
    return body.empty() ? title : title + "\n" + body;
}

bool InfoLabel::IsVisible() const {
    return Object().ActiveSelf();
}

void InfoLabel::SetVisible(bool visible) {
    Object().SetActive(visible);
    // Placed at once, so that a label shown after its target has moved does not first appear at
    // the old spot.
    if (visible) FollowTarget();
}

void InfoLabel::LateUpdate() {
    target ? FollowTarget() : Object().Destroy();
}

Vector2 InfoLabel::CreateText(const InfoLabelData& data, const OmviraTheme* theme) {
    SceneObject& textObject = SceneObject::Create("Text", &Object());
    textObject.SetLocalPosition({0.0f, PaddingMeters, 0.0f});

    auto& text = textObject.AddComponent<TextRenderer>();
    text.text = FormatText(data, theme ? theme->labelTitleColor : OmviraTheme::FallbackAccent);
    text.size = FontSize / TextRenderer::MetersPerSizeUnit;
    text.width = WidthMeters;
    // The pivot is at the bottom centre, so longer text grows upwards, away from the target.
    text.pivot = {0.5f, 0.0f};
    if (theme) {
        text.font = theme->labelFont;
        text.color = theme->labelTextColor;
    }
    // At least one `FontSize` high, so the background keeps a usable height when the text is
    // empty.
    return {WidthMeters, std::max(text.PreferredHeight(), FontSize)};
}

void InfoLabel::CreateBackground(const Vector2& textSize, MaterialPtr material) {
    // Padding counts on both sides: text of 0.52 x 0.04 gives a quad of 0.55 x 0.07. Centred at
    // half its height, its lower edge lies on the label's origin, and the text starts one padding
    // above that.
    const Vector2 size = textSize + 2.0f * PaddingMeters;
    SceneObject& background = CreateQuad("Background", &Object(), std::move(material)).Object();
    background.SetLocalScale({size, 1.0f});
    background.SetLocalPosition({0.0f, size.y * 0.5f, BackgroundDepth});
}

void InfoLabel::FollowTarget() {
    if (!target) return;

    const Bounds bounds = ObjectUtility::GetRendererBounds(*target);
    Object().SetPosition(WithY(bounds.Center(), bounds.max.y + VerticalGap));
    if (const Camera* camera = Camera::Main()) {
        // Needs the position set just above, since the turn is worked out from where the label now
        // stands.
        Object().SetRotation(ManipulationMath::YawTowards(camera->Object().Position(), Object().Position()));
    }
}

}  // namespace omvira
