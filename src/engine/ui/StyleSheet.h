#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Forward.h"
#include "engine/ui/Style.h"

namespace engine {

/// Says which elements a rule is for: a kind (`Button`), `#name`, `.class` and the states `:hover`, `:pressed`,
/// `:disabled` and `:portrait`, written together. A space means "somewhere inside": `#actions Button:hover`.
class Selector {
public:
    static std::optional<Selector> TryParse(std::string_view text);

    [[nodiscard]] bool Matches(const UIElement& element, bool isPortrait) const;

private:
    enum class Test { Kind, Name, Class, Hover, Pressed, Disabled, Portrait };

    struct Condition {
        Test test;
        std::string word;
    };

    /// All that one element must meet.
    using Step = std::vector<Condition>;

    static std::optional<Condition> TryParseCondition(std::string_view text);
    static bool Meets(const UIElement& element, const Step& step, bool isPortrait);

    std::vector<Step> steps;  ///< outermost first
};

struct StyleRule {
    void ListFields(Fields& fields);

    Selector selector;
    Style style;
};

/// A later rule wins over an earlier one, and an element's own style over both.
using StyleSheet = std::vector<StyleRule>;

}  // namespace engine
