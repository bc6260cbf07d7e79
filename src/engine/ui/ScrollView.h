#pragma once

#include "engine/ui/UIElement.h"

namespace engine {

/// A row that cuts off what does not fit, and is moved sideways by dragging or with the wheel.
class ScrollView final : public UIElement {
public:
    static constexpr std::string_view Kind = "ScrollView";

    ScrollView() { style.direction = FlexDirection::Row; }

    [[nodiscard]] std::string_view KindName() const override { return Kind; }

    [[nodiscard]] bool CanScroll() const { return overflow > 0.0f; }

    void ScrollBy(float distance) {
        offset = Clamp(offset + distance, 0.0f, overflow);
        InvalidateLayout();
    }

private:
    friend class FlexLayout;

    float offset = 0.0f;  ///< UI pixels by which the content lies to the left
    float overflow = 0.0f;
};

}  // namespace engine
