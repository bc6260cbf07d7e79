#pragma once

#include "engine/ui/UIElement.h"

namespace engine {

/// Plain text that wraps where it lacks room, centred in the height of its box.
class Label : public UIElement {
public:
    static constexpr std::string_view Kind = "Label";

    explicit Label(std::string_view labelText = {}) : text(labelText) {}

    [[nodiscard]] std::string_view KindName() const override { return Kind; }

    [[nodiscard]] const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    /// The text in its resolved style.
    [[nodiscard]] TextBlock Block(float wrapWidth) const;

private:
    std::string text;
};

}  // namespace engine
