/*
 * Keeps a value within a range and shows it through the styles of its parts. Both the setters and
 * the pointer go through `SetValue`, but only the pointer raises `Changed`.
 */
#include "engine/ui/Slider.h"

namespace engine {

// `track` has to be declared before the other two, which are created inside it.
Slider::Slider(float lowValue, float highValue) : track(AddNew()), fill(track->AddNew()), thumb(track->AddNew()) {
    track->AddClass("slider-track");
    fill->AddClass("slider-fill");
    fill->style.Cover();
    thumb->AddClass("slider-thumb");
    thumb->style.absolute = true;
    thumb->style.translateX = Percent(-50.0f);
    SetRange(lowValue, highValue);
}

void Slider::SetRange(float lowValue, float highValue) {
    low = lowValue;
    high = highValue;
    SetValue(value);
}

void Slider::SetValue(float newValue) {
    value = Clamp(newValue, low, high);
    // In a range from 0 to 10, 2.5 puts the thumb at 25% and ends the fill 75% from the right.
    const float percent = InverseLerp(low, high, value) * 100.0f;
    fill->style.right = Percent(100.0f - percent);
    thumb->style.left = Percent(percent);
}

bool Slider::FollowPointer(const Vector2& panelPoint) {
    const float before = value;
    SetValue(Lerp(low, high, InverseLerp(track->Box().x, track->Box().Max().x, panelPoint.x)));
    if (value != before) Changed.Raise(value);
    return true;
}

}  // namespace engine
