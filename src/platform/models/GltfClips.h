#pragma once

#include "engine/animation/AnimationClip.h"
#include "platform/models/GltfFile.h"

namespace platform {

/// In the file's order; one without a name is called "Clip 1", "Clip 2" and so on. Morph weights are left out.
std::vector<AnimationClip> ReadClips(const GltfFile& file);

}  // namespace platform
