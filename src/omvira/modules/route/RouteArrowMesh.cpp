/*
 * Builds the arrow once as a flat prism and hands the same mesh to every caller. The outline is
 * laid down at two heights, and quads join its edges.
 */
#include "omvira/modules/route/RouteArrowMesh.h"

#include <array>

#include "engine/render/Mesh.h"

namespace omvira::RouteArrowMesh {
namespace {

constexpr float Tip = 0.5f;
// 0.5 − 0.42 = 0.08, so the shaft runs from −0.5 to 0.08 and the head from there to 0.5.
constexpr float Neck = Tip - HeadLength;

/// In x and z, counter-clockwise from the tail.
const std::array<Vector2, 7> Outline{{{-ShaftHalfWidth, -Tip},
                                      {ShaftHalfWidth, -Tip},
                                      {ShaftHalfWidth, Neck},
                                      {HeadHalfWidth, Neck},
                                      {0.0f, Tip},
                                      {-HeadHalfWidth, Neck},
                                      {-ShaftHalfWidth, Neck}}};

/// Two for the shaft and one for the head.
using FaceTriangles = std::array<std::uint32_t, 9>;
constexpr FaceTriangles FacingUp{0, 6, 2, 0, 2, 1, 3, 5, 4};
// The triangles of FacingUp with two corners swapped in each, which reverses the winding and so
// the normal.
constexpr FaceTriangles FacingDown{0, 2, 6, 0, 1, 2, 3, 4, 5};

void AppendFace(MeshData& data, float height, const FaceTriangles& triangles) {
    // Corners count from the face's own first vertex: 0 for the upper face, 7 for the lower.
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    for (const Vector2& point : Outline) data.vertices.push_back(AtHeight(point, height));
    for (const std::uint32_t corner : triangles) data.triangles.push_back(first + corner);
}

MeshPtr Create() {
    MeshData data;
    AppendFace(data, HalfThickness, FacingUp);
    AppendFace(data, -HalfThickness, FacingDown);
    for (std::size_t i = 0; i < Outline.size(); ++i) {
        const Vector2& from = Outline[i];
        // The modulo closes the outline: point 6 is joined to point 0.
        const Vector2& to = Outline[(i + 1) % Outline.size()];
        data.AppendQuad(AtHeight(from, HalfThickness), AtHeight(to, HalfThickness), AtHeight(to, -HalfThickness),
                        AtHeight(from, -HalfThickness));
    }
    data.RecalculateNormals();
    return std::make_shared<Mesh>("Route Arrow", data);
}

}  // namespace

MeshPtr Shared() {
    // Built on the first call and kept until the program ends. A change to this mesh would show on
    // all arrows.
    static const MeshPtr shared = Create();
    return shared;
}

}  // namespace omvira::RouteArrowMesh
