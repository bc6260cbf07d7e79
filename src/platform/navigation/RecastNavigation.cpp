/*
 * Builds a navigation mesh from boxes by way of a grid. Tops of walkable boxes are rasterised, the
 * footprints of the others are cut out, and what is left is shrunk by the walker's radius, traced
 * into polygons and packed into a single Detour tile. Each stage needs the one before it and
 * reports failure by false or null, which Build passes on as null. That also happens when nothing
 * walkable remains.
 */
#include "platform/navigation/RecastNavigation.h"

#include <array>
#include <vector>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "platform/navigation/DetourArea.h"

namespace platform {
namespace {

constexpr float FinestCell = 0.05f;       ///< metres
constexpr float MostCellsASide = 600.0f;  ///< a larger area gets coarser cells
constexpr float CellHeight = 0.01f;       ///< metres; Recast counts headroom in at most 255 of these
constexpr float OutlineError = 1.0f;      ///< cells
constexpr int SmallestIslandCells = 16;
// At the finest cell size this is one square metre.
constexpr int MergedRegionCells = 400;

// Recast's objects must go back through its own free functions, hence a function pointer as
// deleter.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

rcConfig Configure(const Bounds& bounds, const WalkerBuild& build) {
    rcConfig config{};
    rcVcopy(config.bmin, &bounds.min.x);
    rcVcopy(config.bmax, &bounds.max.x);
    // An area 120 m long gets cells of 0.2 m. One of 20 m would get 0.033 m and is held at 0.05 m.
    config.cs = std::max(FinestCell, std::max(bounds.Size().x, bounds.Size().z) / MostCellsASide);
    config.ch = CellHeight;
    config.walkableSlopeAngle = build.maxSlopeDegrees;
    // Height and radius round up and the step rounds down, so the grid never promises more room
    // than the walker has. With cells of 0.05 m, a radius of 0.32 m is 6.4 cells and becomes 7.
    config.walkableHeight = CeilToInt(build.height / config.ch);
    config.walkableClimb = FloorToInt(build.stepHeight / config.ch);
    config.walkableRadius = CeilToInt(build.radius / config.cs);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

/// The corners of the box's top, as x, y and z of each in turn.
std::array<float, 12> TopOf(const NavBox& box) {
    std::array<float, 12> corners{};
    float* next = corners.data();
    // This order goes round the outline so that the triangles 0, 1, 2 and 0, 2, 3 face upwards.
    // The other way round, Recast would take them for undersides and mark none walkable.
    for (const Vector2& side : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
        const Vector3 corner = box.pose.TransformPoint(AtHeight(side, 1.0f) * box.size * 0.5f);
        for (int axis = 0; axis < 3; ++axis) *next++ = corner[axis];
    }
    return corners;
}

bool RasterizeTop(rcContext& context, const rcConfig& config, const NavBox& box, rcHeightfield& solid) {
    constexpr std::array Triangles{0, 1, 2, 0, 2, 3};
    const std::array<float, 12> top = TopOf(box);
    // Zero means not walkable. The marking below changes only triangles within the slope limit, so
    // a steeper top is rasterised but stays closed.
    std::array<unsigned char, 2> areas{};
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, top.data(), 4, Triangles.data(), 2, areas.data());
    return rcRasterizeTriangles(&context, top.data(), 4, Triangles.data(), areas.data(), 2, solid);
}

/// The cells where a walker's middle may be.
bool FindOpenCells(rcContext& context, const rcConfig& config, std::span<const NavBox> boxes,
                   rcCompactHeightfield& open) {
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch)) {
        return false;
    }
    for (const NavBox& box : boxes) {
        if (box.isWalkable && !RasterizeTop(context, config, box, *solid)) return false;
    }
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, open)) return false;

    // Cut out by footprint: rasterised, a tall box would be hollow and leave an island inside.
    for (const NavBox& box : boxes) {
        if (box.isWalkable) continue;
        const float top = box.pose.position.y + box.size.y * 0.5f;
        const float headroom = static_cast<float>(config.walkableHeight) * config.ch;
        // Starts one headroom below the box, to close floors where a walker would not fit under
        // it. With a headroom of 1.8 m, a box from 2 m to 3 m closes floors from 0.2 m to 3 m, and
        // the ground at 0 stays open.
        rcMarkConvexPolyArea(&context, TopOf(box).data(), 4, top - box.size.y - headroom, top, RC_NULL_AREA, open);
    }
    // Comes after the cutting, so that walkers keep their radius from obstacles as well as from
    // outer edges.
    return rcErodeWalkableArea(&context, config.walkableRadius, open);
}

bool TracePolygons(rcContext& context, rcCompactHeightfield& open, rcPolyMesh& polygons) {
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    // The regions are grown from the distance field, so it has to be built first. Without any
    // contour there is no area, which counts as failure.
    return rcBuildDistanceField(&context, open) &&
           rcBuildRegions(&context, open, 0, SmallestIslandCells, MergedRegionCells) &&
           rcBuildContours(&context, open, OutlineError, 0, *contours) && contours->nconts > 0 &&
           rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons);
}

DetourArea::MeshPtr ToDetourMesh(const rcPolyMesh& polygons, const WalkerBuild& build) {
    // Detour's default filter passes only polygons with at least one flag set, so each gets one.
    const std::vector<unsigned short> flags(polygons.npolys, 1);
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = flags.data();
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    // These three are in metres, unlike the cell counts in rcConfig.
    tile.walkableHeight = build.height;
    tile.walkableRadius = build.radius;
    tile.walkableClimb = build.stepHeight;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.cs = polygons.cs;
    tile.ch = polygons.ch;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&tile, &data, &size)) return nullptr;
    auto mesh = std::make_unique<dtNavMesh>();
    // With this flag the mesh frees the data itself once init succeeds. After a failure it is
    // still owned here.
    if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) return mesh;
    dtFree(data);
    return nullptr;
}

}  // namespace

std::unique_ptr<WalkableArea> RecastNavigation::Build(std::span<const NavBox> boxes, const Bounds& bounds,
                                                      const WalkerBuild& build) {
    rcContext context(false);
    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Polygons are traced only when the open cells were found.
    if (!FindOpenCells(context, Configure(bounds, build), boxes, *open) || !TracePolygons(context, *open, *polygons)) {
        return nullptr;
    }
    DetourArea::MeshPtr mesh = ToDetourMesh(*polygons, build);
    return mesh ? std::make_unique<DetourArea>(std::move(mesh), build) : nullptr;
}

}  // namespace platform
