#pragma once

#include <map>

#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "platform/models/GltfFile.h"

namespace platform {

struct ModelMaterials {
    /// In the file's order. The base colour with its texture, the emission, alpha and sidedness are kept.
    /// Each is none when the scene has no shaders.
    std::vector<MaterialPtr> materials;
    /// The index of the image of each texture that the materials show.
    std::map<const Texture*, int> imageOf;
};

/// Decodes each image that a material names once, and refuses a model whose pictures hold more than a scene's may.
ModelMaterials ReadMaterials(const GltfFile& file);

/// glTF gives colours in linear values.
Color ColorOfLinear(const Vector4& linear);

}  // namespace platform
