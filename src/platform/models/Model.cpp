/*
 * Turns a model's flat list of nodes into a tree of scene objects. Build creates the objects from
 * the roots down, then adds renderers, and last hands the clips to an animator. The steps share a
 * table indexed like the nodes, with null where a node lies outside the scene.
 */
#include "platform/models/Model.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace platform {
namespace {

/// An instance's objects by node; none for a node outside the model's scene.
using Objects = std::vector<SceneObject*>;

// Recurses once per level, so the tree must be shallow and free of loops, which CheckTree in
// ModelFile.cpp has made sure of.
void CreateBranch(const Model& model, std::size_t index, SceneObject& parent, Objects& objects) {
    const Model::Node& node = model.nodes[index];
    SceneObject& object = SceneObject::Create(node.name, &parent);
    object.SetLocalPose(node.transform.pose);
    object.SetLocalScale(node.transform.scale);
    objects[index] = &object;
    for (const std::size_t child : node.children) CreateBranch(model, child, object, objects);
}

void AddRenderers(const Model::Node& node, SceneObject& object, const Objects& objects) {
    std::vector<SkinnedMeshRenderer::Joint> joints;
    for (const Model::Joint& joint : node.joints) joints.push_back({objects[joint.node], joint.meshToJoint});

    for (const Model::Part& part : node.parts) {
        // A part with weights on a node without a skin is drawn unskinned.
        if (part.weights && !joints.empty()) {
            object.AddComponent<SkinnedMeshRenderer>(part.mesh, part.weights, joints).material = part.material;
        } else {
            object.AddComponent<MeshRenderer>(part.mesh, part.material);
        }
    }
}

/// Only these are the animator's, so that others are free to move the rest.
Objects AnimatedOnly(const Objects& objects, const std::vector<AnimationClip>& clips) {
    Objects animated(objects.size());
    for (const AnimationClip& clip : clips) {
        for (const AnimationChannel& channel : clip.channels) animated[channel.node] = objects[channel.node];
    }
    return animated;
}

}  // namespace

void Model::Build(SceneObject& object) const {
    Objects objects(nodes.size());
    for (const std::size_t root : roots) CreateBranch(*this, root, object, objects);
    // Needs the whole tree first, since a joint may lie in any branch.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (objects[i]) AddRenderers(nodes[i], *objects[i], objects);
    }
    if (!clips->empty()) object.GetOrAddComponent<Animator>().SetModel(clips, AnimatedOnly(objects, *clips));
}

}  // namespace platform
