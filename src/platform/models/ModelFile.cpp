/*
 * Loads a glTF file into a prefab whose instances are all built from one Model. The declared sizes
 * are added up first, so that a file over the limits is refused before its accessors are read.
 * Materials, nodes with their meshes and skins, roots and clips follow, then a check of the node
 * tree and a count of pixels. Nodes keep the file's order, because children, joints and roots
 * refer to them by index. Code after a call to Refuse relies on it not returning.
 */
#include "platform/models/ModelFile.h"

#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"
#include "platform/models/GltfClips.h"
#include "platform/models/GltfMaterials.h"
#include "platform/models/GltfMeshes.h"
#include "platform/models/Handedness.h"

namespace platform {
namespace {

// CreateBranch recurses once per level, so this also bounds the stack that building an instance
// needs.
constexpr int MaxDepth = 256;  ///< of the tree of nodes

/// A mirroring goes into the scale's x.
NodePose Decompose(const Matrix4x4& matrix) {
    const Vector3 right(matrix[0]);
    const Vector3 up(matrix[1]);
    const Vector3 forward(matrix[2]);
    // The product is negative when the axes are mirrored. Columns (-2,0,0), (0,1,0) and (0,0,1)
    // give -2, hence the scale (-2,1,1) and no turn. The rotation comes from forward and up alone,
    // so only the scale can hold the mirroring.
    const float side = Dot(right, Cross(up, forward)) < 0.0f ? -1.0f : 1.0f;
    const Vector3 scale(side * Length(right), Length(up), Length(forward));
    // Without a length there is no direction to divide out, so such a matrix gets no turn. A zero
    // x needs no such case, as right plays no part in the rotation.
    const bool isFlat = scale.y == 0.0f || scale.z == 0.0f;
    return {{Vector3(matrix[3]), isFlat ? Quaternion() : LookRotation(forward / scale.z, up / scale.y)}, scale};
}

// A matrix, when given, takes the place of translation, rotation and scale. Otherwise each of the
// three that is absent keeps its default.
NodePose ReadTransform(const GltfFile& file, const tinygltf::Node& node, const std::string& place) {
    const auto isGiven = [&](const std::vector<double>& numbers, std::size_t count, const char* name) {
        // NaN fails this comparison too, so what passes is finite and fits a float.
        const auto isFloat = [](double number) { return std::abs(number) <= std::numeric_limits<float>::max(); };
        if (!numbers.empty() && (numbers.size() != count || !std::all_of(numbers.begin(), numbers.end(), isFloat))) {
            file.Refuse(place + "." + name, std::to_string(count) + " numbers");
        }
        return !numbers.empty();
    };
    if (isGiven(node.matrix, 16, "matrix")) return Decompose(Handedness::Convert(node.matrix));

    NodePose transform;
    if (const auto& t = node.translation; isGiven(t, 3, "translation")) {
        transform.pose.position = Vector3(t[0], t[1], t[2]) * Vector3(Handedness::OfVector);
    }
    if (const auto& r = node.rotation; isGiven(r, 4, "rotation")) {
        // The file stores x, y, z, w, while the quaternion's constructor takes w first. Mirroring
        // x reverses turns about y and z and leaves those about x.
        const Vector4 turn = Vector4(r[0], r[1], r[2], r[3]) * Handedness::OfRotation;
        transform.pose.rotation = glm::normalize(Quaternion(turn.w, turn.x, turn.y, turn.z));
    }
    // Scale needs no change of hand: the sign of x would be applied twice and cancel out.
    if (const auto& s = node.scale; isGiven(s, 3, "scale")) transform.scale = Vector3(s[0], s[1], s[2]);
    return transform;
}

std::vector<std::size_t> ReadNodeIndices(const GltfFile& file, const std::vector<int>& list, const std::string& place) {
    // Checked before the conversion to std::size_t, which would turn -1 into a huge index.
    for (const int index : list) file.At(file.Content().nodes, index, place, "a node");
    return {list.begin(), list.end()};
}

std::vector<Model::Joint> ReadSkin(const GltfFile& file, int index, const std::string& nodePlace) {
    const tinygltf::Skin& skin = file.At(file.Content().skins, index, nodePlace, "a skin");
    const std::string place = Place("skins", index);
    std::vector<Model::Joint> joints;
    for (const std::size_t node : ReadNodeIndices(file, skin.joints, place)) joints.push_back({node});
    if (skin.inverseBindMatrices < 0) return joints;

    const std::vector<double> numbers = file.Numbers(skin.inverseBindMatrices, TINYGLTF_TYPE_MAT4, place);
    // The loop below takes sixteen numbers for each joint, so two joints need 32 and the second
    // uses numbers 16 to 31. Surplus matrices are ignored.
    if (numbers.size() < 16 * joints.size()) file.Refuse(place, "an inverse bind matrix for each joint");
    for (std::size_t i = 0; i < joints.size(); ++i) joints[i].meshToJoint = Handedness::Convert({&numbers[16 * i], 16});
    return joints;
}

// Runs for each node with a skin, because the same mesh may be used with skins of different
// lengths. Nodes without a skin need no check, as AddRenderers ignores their weights.
void CheckWeights(const GltfFile& file, const Model::Node& node, const std::string& place) {
    for (const Model::Part& part : node.parts) {
        if (!part.weights) continue;
        for (const auto& [joints, weights] : *part.weights) {
            for (int k = 0; k < 4; ++k) {
                // Slots with no weight may hold any joint number. In a skin of 20 joints, a
                // weighted 19 passes and a weighted 20 is refused.
                if (weights[k] > 0.0f && joints[k] >= node.joints.size()) {
                    file.Refuse(place, "a mesh that names only its skin's joints");
                }
            }
        }
    }
}

std::vector<Model::Node> ReadNodes(const GltfFile& file, const std::vector<MaterialPtr>& materials) {
    const auto meshes = ReadMeshes(file, materials);
    // Each skin is read once, however many nodes it moves.
    std::map<int, std::vector<Model::Joint>> skins;
    std::vector<Model::Node> nodes;
    for (const tinygltf::Node& source : file.Content().nodes) {
        // The count so far is also this node's index in the file, so no source node may be skipped
        // in this loop.
        const std::string place = Place("nodes", nodes.size());
        Model::Node node{.name = source.name.empty() ? "Node " + std::to_string(nodes.size()) : source.name,
                         .transform = ReadTransform(file, source, place),
                         .children = ReadNodeIndices(file, source.children, place)};
        if (source.mesh >= 0) node.parts = file.At(meshes, source.mesh, place, "a mesh");
        if (source.skin >= 0) {
            auto [skin, isNew] = skins.try_emplace(source.skin);
            if (isNew) skin->second = ReadSkin(file, source.skin, place);
            node.joints = skin->second;
            CheckWeights(file, node, place);
        }
        nodes.push_back(std::move(node));
    }
    return nodes;
}

std::vector<std::size_t> ReadRoots(const GltfFile& file) {
    // The default scene is negative when the file names none, and the first scene then stands in.
    // A file without scenes is refused.
    const int index = std::max(file.Content().defaultScene, 0);
    return ReadNodeIndices(file, file.At(file.Content().scenes, index, "scene", "a scene").nodes,
                           Place("scenes", index));
}

/// Returns the number of nodes in the tree.
int CheckTree(const GltfFile& file, const Model& model) {
    // Goes down level by level from the roots. As a node is expanded at most once, the walk ends
    // even when the file holds a loop. Nodes that no root leads to are neither checked nor
    // counted, and CreateBranch does not reach them either.
    int count = 0;
    std::vector<bool> isReached(model.nodes.size());
    std::vector<std::size_t> level = model.roots;
    for (int depth = 0; !level.empty(); ++depth) {
        std::vector<std::size_t> below;
        for (const std::size_t node : level) {
            // A second visit means two parents, a root that is also a child, a repeated entry or a
            // loop. Each would make CreateBranch build the node twice or never end.
            if (isReached[node]) file.Refuse(Place("nodes", node), "a node with one parent, and not under itself");
            // Roots are at depth 0, so 256 levels pass and a node at depth 256 is refused.
            if (depth >= MaxDepth) {
                file.Refuse(Place("nodes", node), "at most " + std::to_string(MaxDepth) + " levels of nodes");
            }
            isReached[node] = true;
            ++count;
            below.insert(below.end(), model.nodes[node].children.begin(), model.nodes[node].children.end());
        }
        level = std::move(below);
    }
    return count;
}

/// Of the images that the model's parts show, each counted once: a model's other pictures are not kept.
std::int64_t CountPixels(const Model& model, const std::map<const Texture*, int>& imageOf) {
    // Keyed by image rather than texture, so two textures made from one image count once.
    std::map<int, std::int64_t> images;
    for (const Model::Node& node : model.nodes) {
        for (const Model::Part& part : node.parts) {
            const Texture* texture = part.material ? part.material->Get<TexturePtr>(Property::BaseMap).get() : nullptr;
            // Widened before multiplying, as 65 536 by 65 536 pixels would overflow an int. A base
            // map that is missing from imageOf makes at throw.
            if (texture) images[imageOf.at(texture)] = std::int64_t{texture->Pixels().width} * texture->Pixels().height;
        }
    }
    std::int64_t pixels = 0;
    for (const auto& [image, count] : images) pixels += count;
    return pixels;
}

/// Adds what each accessor declares to a scene's count, in the order in which they are read.
class Spending {
public:
    Spending(const GltfFile& gltfFile, const ModelData& spentBefore, const ModelData& allowed)
        : file(gltfFile), spent(spentBefore), limits(allowed) {}

    [[nodiscard]] const ModelData& Spent() const { return spent; }

    /// Of an accessor, or 0 for none: whoever reads it refuses it then. A count past any limit is cut short, so that
    /// the sum of all cannot wrap.
    [[nodiscard]] std::int64_t Count(int accessor) const {
        // Primitives without indices arrive here with a negative accessor and so add nothing.
        const auto& accessors = file.Content().accessors;
        if (accessor < 0 || static_cast<std::size_t>(accessor) >= accessors.size()) return 0;
        return static_cast<std::int64_t>(std::min<std::size_t>(accessors[static_cast<std::size_t>(accessor)].count,
                                                               std::numeric_limits<std::int32_t>::max()));
    }

    // The field pointer picks which of the four counts grows. With a limit of 2 097 152 vertices
    // and 2 000 000 spent, an accessor of 100 000 brings the sum to 2 100 000 and is refused,
    // while one of 97 152 just fits.
    void Add(std::int64_t ModelData::*field, std::int64_t count, std::string_view what, const std::string& place) {
        spent.*field += count;
        if (spent.*field > limits.*field) {
            file.Refuse(place, fmt::format("at most {} {} in all the models of a scene, found {} up to here",
                                           FormatGrouped(limits.*field), what, FormatGrouped(spent.*field)));
        }
    }

private:
    const GltfFile& file;
    // A copy, so a refusal halfway leaves the caller's total as it was.
    ModelData spent;
    // Only referred to, so the limits must outlive this object.
    const ModelData& limits;
};

void SpendMeshes(Spending& spending, const tinygltf::Model& content) {
    for (std::size_t m = 0; m < content.meshes.size(); ++m) {
        const auto& primitives = content.meshes[m].primitives;
        for (std::size_t i = 0; i < primitives.size(); ++i) {
            const tinygltf::Primitive& primitive = primitives[i];
            const auto position = primitive.attributes.find("POSITION");
            // Points and lines have lower mode numbers than triangles, while strips and fans have
            // higher ones and are counted.
            if (primitive.mode < TINYGLTF_MODE_TRIANGLES || position == primitive.attributes.end()) continue;
            const std::string place = Place(Place("meshes", m) + ".primitives", i);
            spending.Add(&ModelData::vertices, spending.Count(position->second), "vertices", place + ".POSITION");
            spending.Add(&ModelData::indices, spending.Count(primitive.indices), "indices", place + ".indices");
        }
    }
}

void SpendClips(Spending& spending, const tinygltf::Model& content) {
    for (std::size_t a = 0; a < content.animations.size(); ++a) {
        const tinygltf::Animation& animation = content.animations[a];
        for (std::size_t i = 0; i < animation.channels.size(); ++i) {
            const tinygltf::AnimationChannel& channel = animation.channels[i];
            const int sampler = channel.sampler;
            // Channels with another target, such as morph weights, add nothing.
            const bool isMoving = channel.target_path == "translation" || channel.target_path == "rotation" ||
                                  channel.target_path == "scale";
            if (!isMoving || sampler < 0 || static_cast<std::size_t>(sampler) >= animation.samplers.size()) continue;
            // Counted for each channel: a sampler with 100 key times that drives three channels
            // adds 300.
            spending.Add(&ModelData::keyframes,
                         spending.Count(animation.samplers[static_cast<std::size_t>(sampler)].input), "keyframes",
                         Place(Place("animations", a) + ".channels", i));
        }
    }
}

void SpendSkins(Spending& spending, const tinygltf::Model& content) {
    for (std::size_t i = 0; i < content.nodes.size(); ++i) {
        const int skin = content.nodes[i].skin;
        if (skin < 0 || static_cast<std::size_t>(skin) >= content.skins.size()) continue;
        const tinygltf::Skin& joints = content.skins[static_cast<std::size_t>(skin)];
        // ReadNodes copies the joints into each node that uses the skin, hence the count by node.
        // A skin with 24 joints and 30 matrices on two nodes adds 60.
        spending.Add(&ModelData::joints,
                     std::max(std::ssize(joints.joints), spending.Count(joints.inverseBindMatrices)), "joints",
                     Place("nodes", i) + ".skin");
    }
}

/// Before anything of the model is read or made.
ModelData Spend(const GltfFile& file, const ModelData& spent, const ModelData& limits) {
    Spending spending(file, spent, limits);
    SpendMeshes(spending, file.Content());
    SpendClips(spending, file.Content());
    SpendSkins(spending, file.Content());
    return spending.Spent();
}

}  // namespace

PrefabPtr LoadModel(const std::string& path) {
    // Starting from zero measures this model alone against the default limits.
    ModelData spent;
    return LoadCountedModel(path, spent).prefab;
}

CountedModel LoadCountedModel(const std::string& path, ModelData& spent, const ModelData& limits) {
    const GltfFile file(path);
    const ModelData withThis = Spend(file, spent, limits);
    const ModelMaterials materials = ReadMaterials(file);
    // Members in braces are initialised from left to right, so nodes are read before roots, and
    // roots before clips.
    Model model{ReadNodes(file, materials.materials), ReadRoots(file),
                std::make_shared<std::vector<AnimationClip>>(ReadClips(file))};
    // Both counts must be taken before the model is moved into the prefab's function below.
    const int nodeCount = CheckTree(file, model);
    const std::int64_t pixelCount = CountPixels(model, materials.imageOf);
    // Set only after the last check, so a refused model does not use up any of the scene's
    // allowance.
    spent = withThis;
    // The function owns the model, which keeps its meshes, materials and clips alive as long as
    // the prefab can make instances.
    return {std::make_shared<Prefab>(Prefab{std::filesystem::path(path).stem().string(),
                                            [model = std::move(model)](SceneObject& object) { model.Build(object); }}),
            nodeCount, pixelCount};
}

}  // namespace platform
