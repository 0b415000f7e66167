/*
 * Turns a soup of triangles into a walkable polygon mesh and answers path queries on it. The
 * constructor runs Recast's stages in a fixed order, each feeding the next: cells, walkable
 * ground, regions, outlines, polygons and finer heights. The result is packed into a single Detour
 * tile. Queries then work on `Place` values, whose polygon numbers mean something only to the mesh
 * that gave them out. A typical caller takes two places from `Nearest`, passes them to `FindWay`
 * and puts each position on the ground with `OnGround`.
 */
#include "engine/navigation/NavMesh.h"

#include <array>
#include <numeric>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/base/Error.h"

namespace vorpel {
namespace {

constexpr float finestCellHeight = 0.05f;
// Takes over from `finestCellHeight` above 200 units of height: ground 400 units high gets cells
// of 0.1. The count stays well below RC_SPAN_MAX_HEIGHT, the most that a span can hold.
constexpr int mostCellsHigh = 4000;
constexpr int mostCellsAcross = 4096;
constexpr float farthest = 1e6f;
// Counts of cells in the ground plan, so their real size follows `cellSize`: at 0.25, 8 cells are
// half a square unit and 400 cells are 25.
constexpr int smallestIslandCells = 8;
constexpr int mergedRegionCells = 400;
constexpr float outlineErrorCells = 1.3f;
constexpr int longestEdgeCells = 96;
constexpr float heightSampleCells = 6;
// A search that runs out of nodes ends with the way to the nearest polygon it got to.
constexpr int searchNodes = 8192;
constexpr int mostPolygonsOfWay = 2048;

/// Detour passes over polygons without any flag.
constexpr unsigned short walkableFlag = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw Error("the ground is too intricate for a navigation mesh");
}

/// The cells into which the geometry is sampled.
struct Grid {
    Grid(std::span<const Vector3> corners, const NavMesh::Settings& settings);

    // Rounds down, so a step never counts as higher than it is: 0.4 at a cell height of 0.05 gives
    // 8 cells.
    int CellsHigh(float length) const { return Clamp(FloorToInt(length / cellHeight), 0, RC_SPAN_MAX_HEIGHT); }

    Vector3 lowest;
    Vector3 highest;
    float cellSize;
    float cellHeight;
    int width = 0;
    int depth = 0;
};

Grid::Grid(std::span<const Vector3> corners, const NavMesh::Settings& settings) : cellSize(settings.cellSize) {
    lowest = highest = corners.front();
    for (const Vector3& corner : corners) {
        // Written as a negation so that NaN, which fails every comparison, is refused too.
        if (!(glm::length(corner) < farthest)) throw Error("the ground lies too far out");
        lowest = glm::min(lowest, corner);
        highest = glm::max(highest, corner);
    }
    const Vector3 size = highest - lowest;
    if (std::max(size.x, size.z) > cellSize * mostCellsAcross) {
        throw Error("the ground is more than {} cells across: raise cellSize", mostCellsAcross);
    }
    // Round heights lie in the middle of a cell, where no rounding error can move them into the next.
    cellHeight = std::max(finestCellHeight, size.y / mostCellsHigh);
    // With cells of 0.05, ground at height 0 puts the bottom at -0.075, so the ground lies 1.5
    // cells up, in the middle of the second cell.
    lowest.y = (std::floor(lowest.y / cellHeight) - 1.5f) * cellHeight;
    highest.y += cellHeight;
    rcCalcGridSize(&lowest.x, &highest.x, cellSize, &width, &depth);
    // Recast rounds to whole cells, so ground narrower than half a cell has none.
    if (width == 0 || depth == 0) throw Error("nothing is walkable");
}

/// Finds the cells in which an agent can stand.
Owned<rcCompactHeightfield> SampleGround(rcContext& context, std::span<const Vector3> corners, const Grid& grid,
                                         const NavMesh::Settings& settings) {
    const int cornerCount = static_cast<int>(corners.size()), triangleCount = cornerCount / 3;
    // Recast needs a headroom of at least 3 cells.
    const int height = std::max(grid.CellsHigh(settings.agentHeight), 3), step = grid.CellsHigh(settings.stepHeight);
    const float* coordinates = &corners.front().x;
    std::vector<int> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    // Triangles that are too steep or face downwards keep RC_NULL_AREA. They are still rasterized
    // below, as obstacles.
    rcMarkWalkableTriangles(&context, settings.maxSlope, coordinates, cornerCount, indices.data(), triangleCount,
                            areas.data());

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, grid.width, grid.depth, &grid.lowest.x, &grid.highest.x,
                                grid.cellSize, grid.cellHeight));
    Require(rcRasterizeTriangles(&context, coordinates, areas.data(), triangleCount, *solid, step));
    // This filter makes low obstacles walkable again, so it has to run before the other two, or it
    // would undo part of what they rule out.
    rcFilterLowHangingWalkableObstacles(&context, step, *solid);
    rcFilterLedgeSpans(&context, height, step, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, step, *solid, *ground));
    // Recast keeps twice the radius in a byte: 127 gives 254, while 128 would wrap round to 0.
    constexpr int widestRadiusCells = 127;
    // Rounds up, so that agents keep at least their radius from walls: 0.6 at cells of 0.25 gives
    // 3 cells, not 2.
    const int radius = Clamp(CeilToInt(settings.agentRadius / grid.cellSize), 0, widestRadiusCells);
    Require(rcErodeWalkableArea(&context, radius, *ground));
    return ground;
}

Owned<rcPolyMesh> TracePolygons(rcContext& context, rcCompactHeightfield& ground) {
    // The regions grow along the distance field, so it must exist first.
    Require(rcBuildDistanceField(&context, ground));
    Require(rcBuildRegions(&context, ground, 0, smallestIslandCells, mergedRegionCells));
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, ground, outlineErrorCells, longestEdgeCells, *outlines));
    if (outlines->nconts == 0) throw Error("nothing is walkable");

    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    std::fill_n(polygons->flags, polygons->npolys, walkableFlag);
    return polygons;
}

/// Recast takes the top of a cell for the ground, and puts its height samples one cell higher still.
void LowerToGround(rcPolyMesh& polygons, rcPolyMeshDetail& heights) {
    // Ground 1.5 cells above the bottom fills its cell up to 2, half a cell too high. The polygon
    // heights count from `bmin`, so moving that lowers them all; the detail heights are world
    // coordinates and move one by one.
    polygons.bmin[1] -= polygons.ch / 2;
    for (int i = 0; i < heights.nverts; ++i) heights.verts[3 * i + 1] -= 1.5f * polygons.ch;
}

void Assemble(dtNavMesh& mesh, const rcPolyMesh& polygons, const rcPolyMeshDetail& heights,
              const NavMesh::Settings& settings) {
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyFlags = polygons.flags;
    tile.polyAreas = polygons.areas;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.detailMeshes = heights.meshes;
    tile.detailVerts = heights.verts;
    tile.detailVertsCount = heights.nverts;
    tile.detailTris = heights.tris;
    tile.detailTriCount = heights.ntris;
    // Must come after `LowerToGround`, since the tile keeps its own copy of the bounds.
    std::copy_n(polygons.bmin, 3, tile.bmin);
    std::copy_n(polygons.bmax, 3, tile.bmax);
    tile.walkableHeight = settings.agentHeight;
    tile.walkableRadius = settings.agentRadius;
    tile.walkableClimb = settings.stepHeight;
    tile.cs = polygons.cs;
    tile.ch = polygons.ch;
    tile.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size));
    // With DT_TILE_FREE_DATA the mesh owns the data once it has accepted it; until then it is ours
    // to free.
    const bool accepted = dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
    if (!accepted) dtFree(data);
    Require(accepted);
}

} // namespace

NavMesh::NavMesh(std::span<const Vector3> corners, const Settings& settings)
    : mesh(dtAllocNavMesh(), dtFreeNavMesh), query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    // The negation refuses NaN as well. This comes first because the grid divides by the cell
    // size.
    if (!(settings.cellSize > 0 && settings.cellSize < farthest)) throw Error("cellSize must be above 0");
    // `Grid` and `SampleGround` read the first corner without asking.
    if (corners.size() < 3) throw Error("nothing is walkable");

    rcContext context(false);
    const Grid grid(corners, settings);
    lowest = grid.lowest;
    highest = grid.highest;
    const auto ground = SampleGround(context, corners, grid, settings);
    const auto polygons = TracePolygons(context, *ground);
    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // At the default cell size, heights are sampled every 1.5 units, and may be off by two cell
    // heights. This reads `bmin` of the polygons, so it must run before `LowerToGround` moves
    // that.
    Require(rcBuildPolyMeshDetail(&context, *polygons, *ground, heightSampleCells * grid.cellSize, 2 * grid.cellHeight,
                                  *heights));
    LowerToGround(*polygons, *heights);
    Assemble(*mesh, *polygons, *heights, settings);
    Require(dtStatusSucceed(query->init(mesh.get(), searchNodes)));
}

// Members go in reverse order, so the query is freed before the mesh that it points to.
NavMesh::~NavMesh() = default;

std::optional<NavMesh::Place> NavMesh::Nearest(const Vector3& point, float range) const {
    // Detour's search takes time by the area that it covers, empty or not, so it is kept to the mesh's own bounds.
    const Vector3 within = glm::clamp(point, lowest, highest);
    // The clamped point is the closest one within the bounds, so if even that is out of range, no
    // polygon can be in it. NaN fails the comparison too.
    if (!IsFinite(point) || !(glm::distance(within, point) <= range)) return std::nullopt;
    // Half the sides of the search box. From a point within the bounds, their full size already
    // covers everything, so a huge `range` costs no more. Being a box, it also finds places in its
    // corners, farther off than `range`.
    const Vector3 reach = glm::min(Vector3(range), highest - lowest);
    const dtQueryFilter filter;
    Place place;
    query->findNearestPoly(&within.x, &reach.x, &filter, &place.polygon, &place.position.x);
    return place.polygon != 0 ? std::optional(place) : std::nullopt;
}

std::vector<NavMesh::Place> NavMesh::FindWay(const Place& from, const Place& to) const {
    const dtQueryFilter filter;
    std::array<dtPolyRef, mostPolygonsOfWay> corridor;
    int polygonCount = 0;
    query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, corridor.data(), &polygonCount,
                    mostPolygonsOfWay);
    // An invalid polygon at either end gives no corridor; the way is then just the start.
    if (polygonCount == 0) return {from};

    Vector3 end;
    // The corridor's last polygon is that of `to` if it was reached, else the nearest one found.
    // The end is moved onto it.
    query->closestPointOnPoly(corridor[polygonCount - 1], &to.position.x, &end.x, nullptr);

    // A place at every edge that is crossed, so that each leg lies on one polygon.
    const int mostPlaces = 2 * polygonCount + 2;
    std::vector<Vector3> positions(mostPlaces);
    std::vector<dtPolyRef> polygons(mostPlaces);
    int placeCount = 0;
    query->findStraightPath(&from.position.x, &end.x, corridor.data(), polygonCount, &positions.front().x, nullptr,
                            polygons.data(), &placeCount, mostPlaces, DT_STRAIGHTPATH_ALL_CROSSINGS);
    if (placeCount == 0) return {from};

    std::vector<Place> way(placeCount);
    // Detour names the polygon entered at each point, and gives 0 for the last point, where no leg
    // begins.
    for (int i = 0; i < placeCount; ++i) way[i] = {positions[i], polygons[i]};
    return way;
}

Vector3 NavMesh::OnGround(const Place& place) const {
    // For polygon 0, as at the end of a way, `getPolyHeight` fails and leaves `point.y` alone, so
    // the place's own height stands.
    Vector3 point = place.position;
    query->getPolyHeight(place.polygon, &place.position.x, &point.y);
    return point;
}

} // namespace vorpel
