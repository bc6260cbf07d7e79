#pragma once

#include <memory>

namespace engine {

class Button;
class Label;
class Painter;
class ScrollView;
class Slider;
class UIDocument;
class UIElement;

/// Elements are shared, so one that has left its tree can still be written to.
using ButtonPtr = std::shared_ptr<Button>;
using LabelPtr = std::shared_ptr<Label>;
using ScrollViewPtr = std::shared_ptr<ScrollView>;
using SliderPtr = std::shared_ptr<Slider>;
using UIElementPtr = std::shared_ptr<UIElement>;

}  // namespace engine
