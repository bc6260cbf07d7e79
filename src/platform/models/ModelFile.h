#pragma once

#include <cstdint>
#include <string>

#include "engine/Forward.h"
#include "platform/Prelude.h"

namespace platform {

/// Reads a glTF 2.0 model (`.glb` or `.gltf`), with the current scene's shaders. Throws a `FileError` for a bad file.
///
/// The prefab is named after the file. It leaves its own object's pose and scale alone and adds the model's nodes as
/// children, facing +z; a model that has clips also gives the object an `Animator`. It brings no collider.
PrefabPtr LoadModel(const std::string& path);

/// A model's prefab, and what its instances cost: each adds the nodes of the model's scene, and all share the pictures.
struct CountedModel {
    PrefabPtr prefab;
    int nodeCount = 0;
    std::int64_t pixelCount = 0;
};

/// The same, counted before any instance is made.
CountedModel LoadCountedModel(const std::string& path);

}  // namespace platform
