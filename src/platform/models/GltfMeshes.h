#pragma once

#include "platform/models/GltfFile.h"
#include "platform/models/Model.h"

namespace platform {

/// The parts of each mesh, in the file's order. Points, lines and morph targets are left out.
std::vector<std::vector<Model::Part>> ReadMeshes(const GltfFile& file, const std::vector<MaterialPtr>& materials);

}  // namespace platform
