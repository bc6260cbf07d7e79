#pragma once

#include "engine/render/Mesh.h"
#include "omvira/geometry/PolygonFill.h"
#include "omvira/modules/fill/FillArea.h"

namespace omvira::FillSurface {

/// Refills the mesh with the area's outline, its holes filled, flat at height 0.
inline void Build(const FillArea& area, Mesh& mesh) {
    MeshData data;
    PolygonFill().Trapezoids(area.Outline(), 0.0f, data);
    data.RecalculateNormals();
    mesh.SetData(data);
}

}  // namespace omvira::FillSurface
