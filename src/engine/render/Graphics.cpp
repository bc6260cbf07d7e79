/*
 * Collects the current scene afresh, draws it and reads it back at once, since `ReadBack` gives
 * whatever was drawn last.
 */
#include "engine/render/Graphics.h"

#include <stdexcept>

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"

namespace engine {

Image CaptureScreen() {
    Graphics* graphics = Scene::Current().Ports().graphics;
    if (!graphics) throw std::runtime_error("nothing can be drawn on this device");
    graphics->Draw(DrawList::Collect());
    return graphics->ReadBack();
}

}  // namespace engine
