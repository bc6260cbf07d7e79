#pragma once

#include "app/Prelude.h"

namespace app {

class SceneFile;
struct Machine;

/// Fills the current scene, which is not awake yet: the manager, both rigs and the HUD, and then the author's objects.
/// They wake in that order.
void Compose(SceneFile& file, Machine& machine);

}  // namespace app
