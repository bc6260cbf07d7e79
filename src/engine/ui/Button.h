#pragma once

#include "engine/ui/Label.h"

namespace engine {

/// Shows its text, or its children when it has none. A pointer that leaves it gives up the press.
class Button final : public Label {
public:
    static constexpr std::string_view Kind = "Button";

    /// `onClick` is held as long as the button lives.
    explicit Button(std::string_view caption = {}, std::function<void()> onClick = {}) : Label(caption) {
        if (onClick) ownClick = Clicked.Subscribe(std::move(onClick));
    }

    [[nodiscard]] std::string_view KindName() const override { return Kind; }

    Event<> Clicked;

private:
    [[nodiscard]] bool IsControl() const override { return true; }
    bool FollowPointer(const Vector2& panelPoint) override { return Box().Contains(panelPoint); }
    void OnClick() override { Clicked.Raise(); }

    Subscription ownClick;
};

}  // namespace engine
