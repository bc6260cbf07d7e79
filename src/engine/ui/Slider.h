#pragma once

#include "engine/ui/UIElement.h"

namespace engine {

/// A horizontal slider. A style sheet dresses its parts: "slider-track", "slider-fill" and "slider-thumb".
class Slider final : public UIElement {
public:
    static constexpr std::string_view Kind = "Slider";

    explicit Slider(float lowValue = 0.0f, float highValue = 1.0f);

    [[nodiscard]] std::string_view KindName() const override { return Kind; }

    [[nodiscard]] float Value() const { return value; }

    /// Both keep the value within the range, and neither raises `Changed`.
    void SetRange(float lowValue, float highValue);
    void SetValue(float newValue);

    /// The user has moved it.
    Event<float> Changed;

private:
    [[nodiscard]] bool IsControl() const override { return true; }
    bool FollowPointer(const Vector2& panelPoint) override;

    UIElementPtr track;
    UIElementPtr fill;
    UIElementPtr thumb;
    float low = 0.0f;
    float high = 1.0f;
    float value = 0.0f;
};

}  // namespace engine
