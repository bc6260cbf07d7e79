/*
 * Builds a tree of UI elements from authored records. `ReadElements` hands each entry of a list to
 * `ReadElement`, which calls it again for nested children, so the tree is as deep as the data.
 */
#include "engine/ui/ElementReader.h"

#include "engine/authoring/Fields.h"
#include "engine/ui/ElementKinds.h"

namespace engine {
namespace {

UIElementPtr CreateElement(std::string_view kind) {
    if (kind == Label::Kind) return std::make_shared<Label>();
    if (kind == Button::Kind) return std::make_shared<Button>();
    if (kind == Slider::Kind) return std::make_shared<Slider>();
    if (kind == ScrollView::Kind) return std::make_shared<ScrollView>();
    return std::make_shared<UIElement>();
}

UIElementPtr ReadElement(Fields& fields) {
    AuthoredValue* kind = fields.Find("kind");
    // `AsChoice` gives an index into `ElementKinds`. A record without a kind becomes a plain
    // element.
    UIElementPtr element = CreateElement(kind ? ElementKinds[kind->AsChoice(ElementKinds)] : UIElement::Kind);

    std::vector<std::string> classes;
    fields("name", element->name);
    fields("classes", classes);
    fields("pickable", element->isPickable);
    fields("style", element->style);
    for (const std::string& styleClass : classes) element->AddClass(styleClass);

    // A button is a label too, so this sets its caption. Other kinds never look up "text".
    if (auto* label = dynamic_cast<Label*>(element.get())) {
        if (AuthoredValue* text = fields.Find("text")) label->SetText(text->AsShownText(TextMarkup::None));
    }
    if (AuthoredValue* children = fields.Find("children")) ReadElements(*children, *element);
    return element;
}

}  // namespace

void ReadElements(AuthoredValue& list, UIElement& parent) {
    list.AsList(
        [&](AuthoredValue& entry) { entry.AsRecord([&](Fields& fields) { parent.Add(ReadElement(fields)); }); });
}

}  // namespace engine
