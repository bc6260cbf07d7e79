#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "platform/Prelude.h"

namespace platform {

/// A model in the engine's own terms, checked throughout. All its instances share its meshes, materials and clips.
struct Model {
    /// What one material draws of a mesh.
    struct Part {
        MeshPtr mesh;
        MaterialPtr material;
        std::shared_ptr<const std::vector<SkinWeights>> weights;  ///< only where it can be skinned
    };

    struct Joint {
        std::size_t node = 0;
        Matrix4x4 meshToJoint;
    };

    struct Node {
        std::string name;
        NodePose transform;
        std::vector<Part> parts;
        std::vector<Joint> joints;  ///< none without a skin
        std::vector<std::size_t> children;
    };

    /// Adds the nodes under the object, and an animator to it when there are clips.
    void Build(SceneObject& object) const;

    std::vector<Node> nodes;
    std::vector<std::size_t> roots;
    Animator::Clips clips;
};

}  // namespace platform
