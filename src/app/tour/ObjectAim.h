#pragma once

#include <string>
#include <string_view>

#include "app/Prelude.h"
#include "engine/Forward.h"
#include "engine/math/Vector.h"

namespace app {

/// The newest active object of that name, or whose path ends so ("Lamp/Bulb"); none when there is no such object.
SceneObject* FindObject(std::string_view path);

/// The object's path from the top of the scene, as a message names it.
std::string FullPath(const SceneObject& object);

/// Where a user would tap that object, in pixels: the middle of what it draws, or else of a part that takes the tap.
/// Throws a `std::runtime_error` when there is no such object, or that point is off the screen.
Vector2 ScreenPointOfObject(std::string_view path);

}  // namespace app
