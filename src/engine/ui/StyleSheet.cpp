/*
 * Turns selector text into conditions and tests them against elements of the tree. Parsing cuts
 * the text at spaces into steps, outermost first, and each step into conditions that one element
 * must meet together. Matching starts at the element itself with the last step and then climbs its
 * ancestors for the rest. A style rule reads its selector from the `select` field and its style
 * from the same set of fields.
 */
#include "engine/ui/StyleSheet.h"

#include "engine/authoring/Fields.h"
#include "engine/ui/ElementKinds.h"
#include "engine/ui/UIElement.h"

namespace engine {

std::optional<Selector> Selector::TryParse(std::string_view text) {
    Selector selector;
    selector.steps.emplace_back();
    while (!text.empty()) {
        if (text.front() == ' ') {
            selector.steps.emplace_back();
            text.remove_prefix(1);
            continue;
        }
        // The search for the next marker starts at the second character, so a leading `#`, `.` or
        // `:` stays with its word: `Button.active:hover` yields `Button`, `.active` and `:hover`.
        const std::string_view piece = text.substr(0, text.find_first_of(" #.:", 1));
        const auto condition = TryParseCondition(piece);
        if (!condition) return std::nullopt;
        selector.steps.back().push_back(*condition);
        text.remove_prefix(piece.size());
    }
    // Leading, trailing and doubled spaces leave empty steps, which would match any element. Text
    // with nothing but spaces ends up without steps and is refused.
    std::erase_if(selector.steps, [](const Step& step) { return step.empty(); });
    return selector.steps.empty() ? std::nullopt : std::optional(selector);
}

std::optional<Selector::Condition> Selector::TryParseCondition(std::string_view text) {
    if (text == ":hover") return Condition{Test::Hover};
    if (text == ":pressed") return Condition{Test::Pressed};
    if (text == ":disabled") return Condition{Test::Disabled};
    if (text == ":portrait") return Condition{Test::Portrait};
    if (text.size() > 1 && text.front() == '#') return Condition{Test::Name, std::string(text.substr(1))};
    if (text.size() > 1 && text.front() == '.') return Condition{Test::Class, std::string(text.substr(1))};
    // A bare word must be a known kind, so a misspelt one makes the whole selector fail to parse.
    if (std::count(ElementKinds.begin(), ElementKinds.end(), text) > 0) return Condition{Test::Kind, std::string(text)};
    return std::nullopt;
}

bool Selector::Matches(const UIElement& element, bool isPortrait) const {
    if (steps.empty() || !Meets(element, steps.back(), isPortrait)) return false;
    auto step = std::next(steps.rbegin());
    for (const UIElement* ancestor = element.Parent(); ancestor && step != steps.rend();
         ancestor = ancestor->Parent()) {
        // Taking the nearest ancestor that fits is enough, because it leaves the most ancestors
        // for the outer steps. For `#a .b Button`, the closest `.b` is used up first, then `#a` is
        // sought above it.
        if (Meets(*ancestor, *step, isPortrait)) ++step;
    }
    return step == steps.rend();
}

bool Selector::Meets(const UIElement& element, const Step& step, bool isPortrait) {
    return std::all_of(step.begin(), step.end(), [&](const Condition& condition) {
        switch (condition.test) {
            case Test::Kind: return element.KindName() == condition.word;
            case Test::Name: return element.name == condition.word;
            case Test::Class: return element.HasClass(condition.word);
            case Test::Hover: return element.IsHovered();
            case Test::Pressed: return element.IsPressed();
            case Test::Disabled: return !element.Enabled();
            case Test::Portrait: return isPortrait;
        }
        return false;
    });
}

void StyleRule::ListFields(Fields& fields) {
    AuthoredValue& value = fields.Get("select");
    const auto parsed = Selector::TryParse(value.AsText());
    if (!parsed) value.Refuse("a selector such as \"#actions Button.active:hover\"");
    selector = *parsed;
    style.ListFields(fields);
}

}  // namespace engine
