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

/// What a model's accessors declare, which is what reading and holding it costs however few bytes declare it. It is
/// counted before any accessor is read. A skin's joints count for each node that it moves, as many as its list names or
/// its inverse bind matrices declare, whichever is more.
struct ModelData {
    std::int64_t vertices = 0;  ///< of the meshes' triangles
    std::int64_t indices = 0;
    std::int64_t keyframes = 0;  ///< of the channels that move a node
    std::int64_t joints = 0;
};

/// Of all the models that a scene holds, and so of each. The largest model that a lesson ships has 3 828 vertices,
/// 9 240 indices and 84 keyframes, and of the sample models the largest have 11 652 indices, 2 646 keyframes and 24
/// joints.
constexpr ModelData MaxModelData{.vertices = 1 << 21, .indices = 1 << 23, .keyframes = 1 << 20, .joints = 1 << 16};

/// A model's prefab, and what its instances cost: each adds the nodes of the model's scene, and all share the pictures.
struct CountedModel {
    PrefabPtr prefab;
    int nodeCount = 0;
    std::int64_t pixelCount = 0;
};

/// The same, counted before any instance is made. `spent` is what the scene's other models declare, and grows by this
/// one's; the model is refused at the accessor that would make more than `limits`, before it is read.
CountedModel LoadCountedModel(const std::string& path, ModelData& spent, const ModelData& limits = MaxModelData);

}  // namespace platform
