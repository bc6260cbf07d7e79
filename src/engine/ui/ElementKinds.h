#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace engine {

/// The words by which a document file names the kinds of element.
inline constexpr std::array ElementKinds{UIElement::Kind, Label::Kind, Button::Kind, Slider::Kind, ScrollView::Kind};

}  // namespace engine
