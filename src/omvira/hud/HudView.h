#pragma once

#include <optional>
#include <span>
#include <stdexcept>

#include "engine/ui/UIElement.h"
#include "omvira/Prelude.h"

namespace omvira {

/// The elements that every HUD document must have.
struct HudView {
    static constexpr std::string_view HiddenClass = "hidden";
    static constexpr std::string_view VisibleClass = "visible";
    static constexpr std::string_view SelectedClass = "selected";
    static constexpr std::string_view PlaceableButtonClass = "placeable-button";

    /// Its message is the kind and the name: "Button 'help-close'".
    class MissingElementException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// An element that a part of the HUD looks up by its kind and name.
    template <class T>
    struct Named {
        std::string_view name;
    };

    /// One of the elements that a panel cannot do without, in the list that both the panel and the check read.
    struct Required {
        template <class T>
        constexpr Required(Named<T> element)  // NOLINT(google-explicit-constructor): a list of them reads as names
            : name(element.name),
              require([](const UIElement& root, std::string_view wanted) { HudView::Require<T>(root, wanted); }) {}

        std::string_view name;
        /// Throws as `Require` does.
        void (*require)(const UIElement& root, std::string_view name);
    };

    /// Logs the first element that is missing, and then gives none.
    static std::unique_ptr<HudView> TryBind(const UIElementPtr& root);
    /// The first element that the document lacks, of the HUD or of one of its panels, as the exception names it;
    /// none when it has them all.
    static std::optional<std::string> FirstMissing(const UIElementPtr& root);

    static void SetShown(UIElement& element, bool shown) { element.SetClass(HiddenClass, !shown); }

    template <class T>
    static std::shared_ptr<T> Require(const UIElement& root, std::string_view name) {
        if (auto element = root.Find<T>(name)) return element;
        throw MissingElementException(std::string(T::Kind) + " '" + std::string(name) + "'");
    }
    template <class T>
    static std::shared_ptr<T> Require(const UIElement& root, Named<T> element) {
        return Require<T>(root, element.name);
    }

    UIElementPtr root;
    UIElementPtr safeArea;
    LabelPtr status;
    ButtonPtr planesButton;
    ButtonPtr cameraButton;
    ButtonPtr clearButton;
    ButtonPtr photoButton;
    ButtonPtr helpButton;
    LabelPtr toast;
    ScrollViewPtr placeables;
    UIElementPtr helpPanel;
    LabelPtr helpText;
    ButtonPtr helpClose;
};

}  // namespace omvira
