/*
 * Builds the basic shapes in code, each centred on its origin, and attaches them to scene objects.
 * Flat shapes are put together from faces that own their corners, and round ones by turning an
 * outline about the y axis. `PrimitiveMesh` builds a shape when it is first asked for and hands
 * out that same mesh from then on. `AddPrimitive` adds a renderer and a collider, while
 * `CreateQuad` makes a new object with a renderer alone.
 */
#include "engine/render/Primitives.h"

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr std::uint32_t BallMeridians = 20;
constexpr std::uint32_t RimMeridians = 32;  ///< a sharp edge shows its corners sooner, and has few rings to pay for
constexpr int RingsPerHemisphere = 6;
constexpr float Radius = 0.5f;

/// A flat triangle or quad, its corners clockwise from the bottom left.
void AppendFace(MeshData& data, const std::vector<Vector3>& corners) {
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    data.vertices.insert(data.vertices.end(), corners.begin(), corners.end());
    // `resize` fills only the new entries, so the normals must already match the earlier vertices
    // one for one.
    data.normals.resize(data.vertices.size(), Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0])));
    data.triangles.insert(data.triangles.end(), {first, first + 1, first + 2});
    if (corners.size() == 3) {
        data.uvs.insert(data.uvs.end(), {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    } else {
        data.triangles.insert(data.triangles.end(), {first, first + 2, first + 3});
        data.uvs.insert(data.uvs.end(), {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
    }
}

// `normal` and `up` must be perpendicular unit vectors for the sides to be 1 long.
void AppendSquare(MeshData& data, const Vector3& center, const Vector3& normal, const Vector3& up) {
    const Vector3 x = Cross(normal, up) * 0.5f;
    const Vector3 y = up * 0.5f;
    AppendFace(data, {center - x - y, center - x + y, center + x + y, center + x - y});
}

/// A point of an outline that is turned about the y axis; x is the distance from that axis.
struct ProfilePoint {
    Vector2 position;
    Vector2 normal;
};

/// The profile runs upwards on the outside. Its texture wraps once around, with the middle at −z.
void AppendLathe(MeshData& data, const std::vector<ProfilePoint>& profile, std::uint32_t meridians,
                 float height = 1.0f) {
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    for (const auto& [position, normal] : profile) {
        for (std::uint32_t meridian = 0; meridian <= meridians; ++meridian) {
            // The last column repeats the first, because the texture ends at 1 where it began at
            // 0. The remainder gives both the same angle, so the seam closes exactly.
            const float angle = 2.0f * Pi * static_cast<float>(meridian % meridians) / static_cast<float>(meridians);
            const Vector2 outward(-std::sin(angle), std::cos(angle));
            data.vertices.push_back(AtHeight(outward * position.x, position.y));
            data.normals.push_back(AtHeight(outward * normal.x, normal.y));
            data.uvs.emplace_back(static_cast<float>(meridian) / static_cast<float>(meridians),
                                  position.y / height + 0.5f);
        }
    }
    for (std::uint32_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (std::uint32_t meridian = 0; meridian < meridians; ++meridian) {
            // A ring has one vertex more than it has meridians: with 20 of them, ring 2 and
            // meridian 3 give 2 · 21 + 3 = 45 after `first`, and 66 for the ring above.
            const std::uint32_t low = first + ring * (meridians + 1) + meridian;
            const std::uint32_t high = low + meridians + 1;
            // Where a ring shrinks to a point, the triangle with two corners on it would have no
            // area, so it is left out here and below.
            if (profile[ring + 1].position.x > 0.0f) data.triangles.insert(data.triangles.end(), {low, high, high + 1});
            if (profile[ring].position.x > 0.0f) data.triangles.insert(data.triangles.end(), {low, high + 1, low + 1});
        }
    }
}

/// The top (`side` 1) or bottom (−1) of a round shape, with its texture laid flat.
void AppendDisc(MeshData& data, float side) {
    const std::size_t first = data.vertices.size();
    const ProfilePoint middle{{0.0f, 0.5f * side}, {0.0f, side}};
    const ProfilePoint rim{{Radius, 0.5f * side}, {0.0f, side}};
    // The outline runs inwards for the top and outwards for the bottom, which turns the triangles
    // to face away from the shape. The rim gets vertices of its own, so the edge to the side stays
    // sharp.
    AppendLathe(data, side > 0.0f ? std::vector{rim, middle} : std::vector{middle, rim}, RimMeridians);
    // Replaces what the lathe set, which is the same height in the texture for the whole disc. The
    // rim at x = 0.5, z = 0 gets (1, 0.5).
    for (std::size_t i = first; i < data.vertices.size(); ++i) data.uvs[i] = XZ(data.vertices[i]) + 0.5f;
}

/// Two hemispheres, `gap` apart.
MeshData Rounded(float gap) {
    std::vector<ProfilePoint> profile;
    for (int ring = -RingsPerHemisphere; ring <= RingsPerHemisphere; ++ring) {
        const float latitude = 0.5f * Pi * static_cast<float>(ring) / RingsPerHemisphere;
        // The computed cosine of a quarter turn is not exactly 0, but the poles must be, as
        // `AppendLathe` tests for a radius above 0.
        const Vector2 normal(std::abs(ring) == RingsPerHemisphere ? 0.0f : std::cos(latitude), std::sin(latitude));
        const Vector2 shift(0.0f, gap * 0.5f);
        if (ring <= 0) profile.push_back({normal * Radius - shift, normal});
        // With a gap the equator is added twice, first lowered and then raised, and the wall of
        // the capsule runs between the two. A sphere has 13 points in its outline, a capsule 14.
        if (ring > 0 || (ring == 0 && gap > 0.0f)) profile.push_back({normal * Radius + shift, normal});
    }
    MeshData data;
    // The full height makes the texture run once from pole to pole: a capsule's y goes from −1 to
    // 1, and over 2 that gives 0 to 1.
    AppendLathe(data, profile, BallMeridians, 2.0f * Radius + gap);
    return data;
}

/// A cylinder, or with a `topRadius` of 0 a cone.
MeshData Tapered(float topRadius) {
    MeshData data;
    // Perpendicular to the side: a cylinder gets (1, 0), while a cone, which narrows by 0.5 over a
    // height of 1, gets the direction of (1, 0.5).
    const Vector2 normal = Normalized(Vector2(1.0f, Radius - topRadius));
    AppendLathe(data, {{{Radius, -0.5f}, normal}, {{topRadius, 0.5f}, normal}}, RimMeridians);
    AppendDisc(data, -1.0f);
    // A cone ends in a point and has no top to close.
    if (topRadius > 0.0f) AppendDisc(data, 1.0f);
    return data;
}

// Four vertices a side, 24 in all, since a shared corner could not carry three normals.
MeshData Cube() {
    MeshData data;
    for (const Vector3& side : {Axis::Back, Axis::Forward, Axis::Left, Axis::Right}) {
        AppendSquare(data, side * 0.5f, side, Axis::Up);
    }
    // These two need another `up`, because their normals run along the y axis and the cross
    // product would be zero.
    for (const Vector3& side : {Axis::Up, Axis::Down}) AppendSquare(data, side * 0.5f, side, Axis::Forward);
    return data;
}

MeshData Quad() {
    MeshData data;
    AppendSquare(data, {}, Axis::Back, Axis::Up);
    return data;
}

MeshData Prism() {
    const Vector3 left(-0.5f, -0.5f, -0.5f);
    const Vector3 ridge(0.0f, 0.5f, -0.5f);
    const Vector3 right(0.5f, -0.5f, -0.5f);
    const Vector3 depth = Axis::Forward;
    MeshData data;
    AppendFace(data, {left, ridge, right});
    // Seen from behind, left and right change places, so the corners start at the right to stay
    // clockwise.
    AppendFace(data, {right + depth, ridge + depth, left + depth});
    AppendFace(data, {left + depth, ridge + depth, ridge, left});
    AppendFace(data, {right, ridge, ridge + depth, right + depth});
    AppendSquare(data, Axis::Down * 0.5f, Axis::Down, Axis::Forward);
    return data;
}

MeshData Build(Primitive primitive) {
    switch (primitive) {
        case Primitive::Cube: return Cube();
        case Primitive::Sphere: return Rounded(0.0f);
        case Primitive::Capsule: return Rounded(1.0f);
        case Primitive::Quad: return Quad();
        case Primitive::Cylinder: return Tapered(Radius);
        case Primitive::Cone: return Tapered(0.0f);
        case Primitive::Prism: return Prism();
    }
    // A value without a case gives an empty mesh.
    return {};
}

MeshRenderer& AddRenderer(SceneObject& object, Primitive primitive, MaterialPtr material) {
    // Each call without a material makes a new one, so recolouring one object leaves the others
    // alone. Should the shader be missing, the material stays null and the renderer submits
    // nothing.
    if (!material) material = Material::Create(Shader::Find(Shader::Lit));
    return object.AddComponent<MeshRenderer>(PrimitiveMesh(primitive), std::move(material));
}

}  // namespace

MeshPtr PrimitiveMesh(Primitive primitive) {
    // Indexed by the enum's value, so the values must run from 0 without gaps. The array keeps the
    // meshes alive, which `ParticleSystem` needs for the plain pointer it submits. Refilling one
    // would change every object that shows it.
    static std::array<MeshPtr, NamesOf(Primitive{}).size()> meshes;
    MeshPtr& mesh = meshes[static_cast<std::size_t>(primitive)];
    if (!mesh) mesh = std::make_shared<Mesh>(std::string(NameOf(primitive)), Build(primitive));
    return mesh;
}

MeshRenderer& AddPrimitive(SceneObject& object, Primitive primitive, MaterialPtr material) {
    MeshRenderer& renderer = AddRenderer(object, primitive, std::move(material));
    if (primitive == Primitive::Sphere) {
        object.AddComponent<SphereCollider>();
    } else if (primitive == Primitive::Capsule) {
        object.AddComponent<CapsuleCollider>();
    } else {
        // The other shapes get the box around their mesh: 1 by 1 by 1 for a cylinder, and one
        // without depth for a quad.
        object.AddComponent<BoxCollider>().size = renderer.mesh->LocalBounds().Size();
    }
    return renderer;
}

MeshRenderer& CreateQuad(std::string name, SceneObject* parent, MaterialPtr material) {
    return AddRenderer(SceneObject::Create(std::move(name), parent), Primitive::Quad, std::move(material));
}

}  // namespace engine
