/*
 * Reads the current scene's clock, narrowed to float except in `PreciseNow`.
 */
#include "engine/scene/Time.h"

#include "engine/scene/Scene.h"

namespace engine::Time {

float Now() {
    return static_cast<float>(PreciseNow());
}

double PreciseNow() {
    return Scene::Current().Seconds();
}

float Delta() {
    // A frame of 2 s moves things by 0.333 s.
    return std::min(UnscaledDelta(), 1.0f / 3.0f);
}

float UnscaledDelta() {
    return static_cast<float>(Scene::Current().FrameSeconds());
}

}  // namespace engine::Time
