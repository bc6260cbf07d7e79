#pragma once

#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "platform/models/GltfFile.h"

namespace platform {

/// In the file's order. The base colour with its texture, the emission, alpha and sidedness are kept.
/// Each is none when the scene has no shaders.
std::vector<MaterialPtr> ReadMaterials(const GltfFile& file);

/// glTF gives colours in linear values.
Color ColorOfLinear(const Vector4& linear);

}  // namespace platform
