/*
 * Turns the meshes of a glTF model into lists of parts, one part for each primitive made of
 * triangles, with its geometry, material and skin weights. A `PrimitiveReader` loads the positions
 * when it is made, and the rest is measured against them: attributes must be as many, and indices
 * must lie below their number. `ReadMeshes` needs the materials in the file's order, since a
 * primitive names its own by index.
 */
#include "platform/models/GltfMeshes.h"

#include <numeric>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "platform/models/GltfMaterials.h"
#include "platform/models/Handedness.h"

namespace platform {
namespace {

// Keeps references to the file and the primitive, so both must outlive it.
class PrimitiveReader {
public:
    PrimitiveReader(const GltfFile& gltfFile, const tinygltf::Primitive& source, std::string sourcePlace)
        : file(gltfFile), primitive(source), place(std::move(sourcePlace)) {
        if (!primitive.attributes.contains("POSITION")) file.Refuse(place, "the attribute POSITION");
        positions = file.Vectors(primitive.attributes.at("POSITION"), TINYGLTF_TYPE_VEC3, place + ".POSITION");
    }

    [[nodiscard]] MeshData ReadData() const {
        MeshData data{.triangles = ReadTriangles()};
        for (const Vector4& position : positions) data.vertices.emplace_back(position * Handedness::OfVector);
        for (const Vector4& normal : Attribute("NORMAL", TINYGLTF_TYPE_VEC3)) {
            data.normals.emplace_back(normal * Handedness::OfVector);
        }
        // glTF measures v from the top of the picture, so 0.25 becomes 0.75 here.
        for (const Vector4& uv : Attribute("TEXCOORD_0", TINYGLTF_TYPE_VEC2)) data.uvs.emplace_back(uv.x, 1.0f - uv.y);
        // A colour without alpha comes out opaque, since `Vectors` fills the missing component
        // with 1.
        for (const Vector4& color : Attribute("COLOR_0", ColorType())) data.colors.push_back(ColorOfLinear(color));
        // Waits until vertices and triangles are filled in, since the normals follow from them.
        if (data.normals.empty()) data.RecalculateNormals();
        return data;
    }

    // Null unless the primitive has both joints and weights.
    [[nodiscard]] std::shared_ptr<const std::vector<SkinWeights>> ReadWeights() const {
        const std::vector<Vector4> joints = Attribute("JOINTS_0", TINYGLTF_TYPE_VEC4);
        const std::vector<Vector4> weights = Attribute("WEIGHTS_0", TINYGLTF_TYPE_VEC4);
        if (joints.empty() || weights.empty()) return nullptr;

        auto skin = std::make_shared<std::vector<SkinWeights>>(positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const Vector4 shares = glm::max(weights[i], 0.0f);
            // Shares are scaled to a sum of 1: 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0. A sum of zero
            // cannot be divided by, so the vertex then goes wholly to its first joint.
            const float total = Dot(shares, Vector4(1.0f));
            (*skin)[i].weights = total > 0.0f ? shares / total : Vector4(1.0f, 0.0f, 0.0f, 0.0f);
            // Joints are kept in 16 bits, so a number is clamped first instead of wrapping round
            // in the cast.
            for (int k = 0; k < 4; ++k) {
                (*skin)[i].joints[k] = static_cast<std::uint16_t>(Clamp(ToInt(joints[i][k]), 0, UINT16_MAX));
            }
        }
        return skin;
    }

private:
    /// Empty when the primitive lacks it.
    [[nodiscard]] std::vector<Vector4> Attribute(const std::string& name, int type) const {
        if (!primitive.attributes.contains(name)) return {};
        const int accessor = primitive.attributes.at(name);
        // Asked before it is read, since the positions are what the model's vertices are counted by.
        if (file.At(file.Content().accessors, accessor, place + "." + name, "an accessor").count != positions.size()) {
            file.Refuse(place + "." + name, "one value for each position");
        }
        return file.Vectors(accessor, type, place + "." + name);
    }

    // Any type but VEC4 is asked for as VEC3, so that `Numbers` refuses a colour that is neither.
    [[nodiscard]] int ColorType() const {
        const auto color = primitive.attributes.find("COLOR_0");
        const bool hasAlpha =
            color != primitive.attributes.end() &&
            file.At(file.Content().accessors, color->second, place, "an accessor").type == TINYGLTF_TYPE_VEC4;
        return hasAlpha ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3;
    }

    [[nodiscard]] std::vector<std::uint32_t> ReadIndices() const {
        std::vector<std::uint32_t> indices;
        // Without indices, the positions themselves are the corners in order: 0, 1, 2 and so on.
        if (primitive.indices < 0) {
            indices.resize(positions.size());
            std::iota(indices.begin(), indices.end(), 0);
            return indices;
        }
        for (const double index : file.Numbers(primitive.indices, TINYGLTF_TYPE_SCALAR, place + ".indices")) {
            // Checked while still a double, since casting a negative one to an unsigned type is
            // undefined.
            if (index < 0.0 || index >= static_cast<double>(positions.size())) {
                file.Refuse(place + ".indices", "indices below the number of positions");
            }
            indices.push_back(static_cast<std::uint32_t>(index));
        }
        return indices;
    }

    /// The file's triangles run anticlockwise, except every second one of a strip.
    [[nodiscard]] std::vector<std::uint32_t> ReadTriangles() const {
        const std::vector<std::uint32_t> indices = ReadIndices();
        const bool isList = primitive.mode == TINYGLTF_MODE_TRIANGLES;
        const bool isFan = primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN;
        if (isList && indices.size() % 3 != 0) file.Refuse(place, "three corners for each triangle");

        std::vector<std::uint32_t> triangles;
        // Written as `i + 2`, since `size() - 2` would wrap round for a single index. Fewer than
        // three corners give no triangle.
        for (std::size_t i = 0; i + 2 < indices.size(); i += isList ? 3 : 1) {
            // Each triangle's winding is turned round: a list's 0, 1, 2 becomes 0, 2, 1. A strip
            // 0, 1, 2, 3 gives 0, 2, 1 and then 1, 2, 3, as its second triangle already runs the
            // other way in the file. A fan of the same corners gives 0, 2, 1 and 0, 3, 2.
            const std::size_t swap = !isList && !isFan ? i % 2 : 0;
            triangles.insert(triangles.end(), {indices[isFan ? 0 : i], indices[i + 2 - swap], indices[i + 1 + swap]});
        }
        return triangles;
    }

    const GltfFile& file;
    const tinygltf::Primitive& primitive;
    std::string place;
    std::vector<Vector4> positions;
};

}  // namespace

std::vector<std::vector<Model::Part>> ReadMeshes(const GltfFile& file, const std::vector<MaterialPtr>& materials) {
    const MaterialPtr plain = Material::Create(Shader::Find(Shader::Lit));

    std::vector<std::vector<Model::Part>> meshes;
    for (const tinygltf::Mesh& mesh : file.Content().meshes) {
        std::vector<Model::Part> parts;
        for (std::size_t i = 0; i < mesh.primitives.size(); ++i) {
            const tinygltf::Primitive& primitive = mesh.primitives[i];
            // Points and lines have the codes below TRIANGLES, and are left out.
            if (primitive.mode < TINYGLTF_MODE_TRIANGLES) continue;

            const std::string place = Place(Place("meshes", meshes.size()) + ".primitives", i);
            const PrimitiveReader reader(file, primitive, place);
            parts.push_back(
                {std::make_shared<Mesh>(mesh.name, reader.ReadData()),
                 primitive.material < 0 ? plain : file.At(materials, primitive.material, place, "a material"),
                 reader.ReadWeights()});
        }
        // Added even without parts, so that later meshes keep their index in the file.
        meshes.push_back(std::move(parts));
    }
    return meshes;
}

}  // namespace platform
