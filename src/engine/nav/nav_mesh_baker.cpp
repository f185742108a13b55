/*
 * Turns ground triangles and boxes into the bytes of one Detour tile and loads them into a mesh.
 * Bake checks the source, looks for an equal one among the tiles kept in this process and runs
 * BakeTile only when there is none; MeshOf then builds a mesh from a copy of the bytes, so a kept
 * tile can serve many meshes. BakeTile goes from voxels through a compact height field, regions
 * and contours to polygons, and each stage needs the result of the one before. A stage that fails
 * leaves its reason in the output, and no mesh comes back.
 */
#include "engine/nav/nav_mesh_baker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/log/debug.h"
#include "engine/math/quaternion.h"

namespace engine {

// Detour allocated the mesh, so Detour must free it. The body stands here because the header only
// declares dtNavMesh.
void DetourMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

namespace {

// This and the next four deleters pair Recast's allocations with its own free functions, so the
// many early returns in BakeTile release whatever was built so far.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

constexpr int kMaxGridCells = 8192;  // per side; larger grids want a coarser cell size
// The most vertices a Detour polygon can hold.
constexpr int kVertsPerPoly = 6;
constexpr unsigned short kWalkFlag = 1;  // the default query filter rejects flags of 0

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Answers the first problem found, or an empty string for a usable source. BakeTile relies on
// these checks and does not repeat them.
std::string Validate(const NavMeshSource& src) {
    const NavMeshBuildSettings& s = src.settings;
    // Written as !(x > 0) rather than x <= 0 so that NaN is turned down too.
    if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !std::isfinite(s.cellSize) ||
        !std::isfinite(s.cellHeight))
        return "cell size and cell height must be positive";
    // One finiteness test covers all three values, since an infinity or NaN in one of them carries
    // into the sum.
    if (!(s.agentRadius >= 0) || !(s.agentHeight > 0) || !(s.agentMaxClimb >= 0) ||
        !std::isfinite(s.agentRadius + s.agentHeight + s.agentMaxClimb))
        return "agent radius and climb must not be negative and the height must be positive";
    if (!(s.agentMaxSlope >= 0 && s.agentMaxSlope < 90))
        return "the walkable slope must be from 0 to below 90 degrees";
    if (src.groundVertices.size() < 3 || src.groundIndices.empty())
        return "the ground has no triangles";
    if (src.groundIndices.size() % 3 != 0)
        return Concat("the ground has ", src.groundIndices.size(),
                      " indices, which is not a whole number of triangles");
    for (size_t i = 0; i < src.groundVertices.size(); ++i)
        if (!Finite(src.groundVertices[i])) return Concat("ground vertex ", i, " is not finite");
    for (size_t i = 0; i < src.groundIndices.size(); ++i) {
        int v = src.groundIndices[i];
        // BakeTile indexes the vertices with these values unchecked, so a bad index has to be
        // caught here. The sign is tested first because the cast would turn -1 into a huge number.
        if (v < 0 || static_cast<size_t>(v) >= src.groundVertices.size())
            return Concat("ground index ", i, " (", v, ") is outside the ",
                          src.groundVertices.size(), " vertices");
    }
    for (size_t i = 0; i < src.obstacles.size(); ++i) {
        const NavMeshBox& b = src.obstacles[i];
        if (!Finite(b.center) || !Finite(b.size) || !std::isfinite(b.rotationY))
            return Concat("obstacle ", i, " is not finite");
        if (!(b.size.x > 0 && b.size.y > 0 && b.size.z > 0))
            return Concat("obstacle ", i, " has a size that is not positive");
    }
    return {};
}

bool Same(float a, float b) {
    return a == b;
}
bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;  // exact: Vector3's == allows a tolerance
}
bool Same(const NavMeshBox& a, const NavMeshBox& b) {
    return Same(a.center, b.center) && Same(a.size, b.size) && Same(a.rotationY, b.rotationY);
}
// Without this overload, indices would be compared as floats, where 16777216 and 16777217 are
// equal.
bool Same(int a, int b) {
    return a == b;
}
template <class T>
bool Same(const std::vector<T>& a, const std::vector<T>& b) {
    // Order counts: the same triangles listed in another order make a different source and a new
    // bake.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i])) return false;
    return true;
}
// Decides whether a kept tile is reused, so a field added to the source or its settings must be
// compared here as well; otherwise a change in it would bring back the old tile.
bool Same(const NavMeshSource& a, const NavMeshSource& b) {
    const NavMeshBuildSettings &x = a.settings, &y = b.settings;
    return Same(x.cellSize, y.cellSize) && Same(x.cellHeight, y.cellHeight) &&
           Same(x.agentRadius, y.agentRadius) && Same(x.agentHeight, y.agentHeight) &&
           Same(x.agentMaxClimb, y.agentMaxClimb) && Same(x.agentMaxSlope, y.agentMaxSlope) &&
           Same(a.groundIndices, b.groundIndices) && Same(a.groundVertices, b.groundVertices) &&
           Same(a.obstacles, b.obstacles);
}

// Tiles baked in this process, newest last: a battle scene bakes its map at every load, and
// the same ground, obstacles and settings always give the same tile, so it is baked once.
struct BakedTile {
    // A full copy rather than a hash, so a match is certain.
    NavMeshSource source;
    std::vector<unsigned char> data;
    // Kept because a reused tile does not pass through BakeTile, which is where polygons are
    // counted.
    int polygons = 0;
};
constexpr size_t kKeptTiles = 8;
std::vector<BakedTile>& Baked() {
    static std::vector<BakedTile> baked;
    return baked;
}

// A mesh of one tile from a copy of its data (the mesh frees its copy).
DetourMeshPtr MeshOf(const std::vector<unsigned char>& tile, std::string& error) {
    // Allocated with Detour's allocator because the mesh later releases the bytes with dtFree.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    if (!data) {
        error = "out of memory for the navigation mesh";
        return nullptr;
    }
    std::copy(tile.begin(), tile.end(), data);
    DetourMeshPtr mesh(dtAllocNavMesh());
    if (!mesh) {
        dtFree(data);
        error = "out of memory for the navigation mesh";
        return nullptr;
    }
    // DT_TILE_FREE_DATA hands the bytes to the mesh only if init succeeds; after a failure they
    // still belong to this function, which frees them.
    if (dtStatusFailed(mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "could not load the navigation tile";
        return nullptr;
    }
    return mesh;
}

// Bakes the tile data of a valid source; false with `out.error` set when it cannot.
bool BakeTile(const NavMeshSource& src, NavMeshBaker::Output& out,
              std::vector<unsigned char>& tile);

}  // namespace

NavMeshBaker::Output NavMeshBaker::Bake(const NavMeshSource& src) {
    Output out;
    out.error = Validate(src);
    if (!out.error.empty()) return out;
    std::vector<BakedTile>& baked = Baked();
    auto hit = std::find_if(baked.begin(), baked.end(),
                            [&](const BakedTile& b) { return Same(b.source, src); });
    if (hit == baked.end()) {
        BakedTile fresh{src, {}, 0};
        // A failed bake returns before anything is stored, so the list holds finished tiles only.
        if (!BakeTile(src, out, fresh.data)) return out;
        fresh.polygons = out.polygons;
        // At eight tiles the one baked longest ago goes. Reuse does not move a tile to the back,
        // so the order is that of baking, not of last use.
        if (baked.size() >= kKeptTiles) baked.erase(baked.begin());
        baked.push_back(std::move(fresh));
        // Set again because erase and push_back invalidate the iterator found above.
        hit = baked.end() - 1;
    }
    out.mesh = MeshOf(hit->data, out.error);
    // Replaces the count BakeTile may have written, so an output without a mesh reports 0.
    out.polygons = out.mesh ? hit->polygons : 0;
    return out;
}

namespace {

bool BakeTile(const NavMeshSource& src, NavMeshBaker::Output& out,
              std::vector<unsigned char>& tile) {
    const NavMeshBuildSettings& s = src.settings;
    // False switches off Recast's own log and timers; failures are reported through out.error
    // instead.
    rcContext ctx(false);

    // Vertices as Recast wants them; the slope test ignores the winding the map used.
    std::vector<float> verts;
    verts.reserve(src.groundVertices.size() * 3);
    for (Vector3 v : src.groundVertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    int triCount = static_cast<int>(src.groundIndices.size() / 3);
    const std::vector<int>& tris = src.groundIndices;
    // Triangles start as not walkable, and only those that pass the slope test below change.
    std::vector<unsigned char> areas(triCount, RC_NULL_AREA);
    float cosSlope = std::cos(s.agentMaxSlope * 3.14159265f / 180.0f);
    for (int t = 0; t < triCount; ++t) {
        Vector3 a = src.groundVertices[tris[t * 3]], b = src.groundVertices[tris[t * 3 + 1]],
                c = src.groundVertices[tris[t * 3 + 2]];
        // The normal's y share is the cosine of the slope. With a limit of 45 degrees (0.707), a
        // 30 degree triangle gives 0.866 and is walkable, while a 60 degree one gives 0.5 and is
        // not.
        Vector3 n = Vector3::Cross(b - a, c - a);
        float len = n.Magnitude();
        // A triangle without area has no normal; skipping it avoids a division by zero and leaves
        // it unwalkable.
        if (len <= 1e-12f) continue;  // degenerate
        if (std::fabs(n.y) / len > cosSlope) areas[t] = RC_WALKABLE_AREA;
    }

    float bmin[3], bmax[3];
    rcCalcBounds(verts.data(), static_cast<int>(src.groundVertices.size()), bmin, bmax);
    // Whole cells below the lowest ground keep a flat ground exactly on a cell boundary.
    bmin[1] -= 5 * s.cellHeight;
    // Headroom for an agent standing on the highest ground.
    bmax[1] += s.agentHeight + 5 * s.cellHeight;
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, s.cellSize, &width, &height);
    // The counts are rounded to the nearest cell, so a ground narrower than half a cell gives 0 as
    // well.
    if (width <= 0 || height <= 0) {
        out.error = "the ground has no extent on the x-z plane";
        return false;
    }
    // With the default cell of 0.3 the limit is about 2457 units a side.
    if (width > kMaxGridCells || height > kMaxGridCells) {
        out.error = Concat("the ground needs a grid of ", width, " x ", height,
                           " cells; use a larger cell size");
        return false;
    }

    // Height and radius round up and climb rounds down, so rounding does not admit an agent where
    // it would not fit. The defaults give 10 cells of height (2.0 / 0.2), 2 of climb (0.4 / 0.2)
    // and 2 of radius (0.5 / 0.3 = 1.67).
    const int walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    const int walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    const int walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // Recast's lower limit for this value. With cells of 0.2, a height of 0.5 gives 3 and passes,
    // while 0.4 gives 2 and is refused.
    if (walkableHeight < 3) {
        out.error = "the agent height must span at least 3 cell heights";
        return false;
    }

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, width, height, bmin, bmax, s.cellSize, s.cellHeight)) {
        out.error = "out of memory for the height field";
        return false;
    }
    if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(src.groundVertices.size()),
                              tris.data(), areas.data(), triCount, *solid, walkableClimb)) {
        out.error = "could not rasterise the ground";
        return false;
    }
    // The order matters: this filter makes low steps walkable again, and run after the ledge
    // filter it would undo part of that one's work.
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf)) {
        out.error = "could not build the compact height field";
        return false;
    }
    // The compact field has all that the later stages read, so the large voxel grid is freed
    // before they allocate.
    solid.reset();

    // Obstacles: every floor an agent standing on would put it inside the box is cut out,
    // before the erosion so the cut widens by the agent radius like every other wall.
    for (const NavMeshBox& box : src.obstacles) {
        Quaternion rot = Quaternion::Euler(0, box.rotationY, 0);
        float hx = box.size.x * 0.5f, hz = box.size.z * 0.5f;
        // The corners go round the box in order, as a polygon outline must; in another order the
        // edges would cross.
        const Vector3 local[4] = {{-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}};
        float poly[12];
        for (int i = 0; i < 4; ++i) {
            Vector3 p = box.center + rot * local[i];
            poly[i * 3] = p.x;
            poly[i * 3 + 1] = box.center.y;
            poly[i * 3 + 2] = p.z;
        }
        float bottom = box.center.y - box.size.y * 0.5f, top = box.center.y + box.size.y * 0.5f;
        // For a box from y 0 to 2 on ground at 0 with default settings, the range is max(0 - 2,
        // -1) = -1 up to 2, so the floor is cut. For one from 3 to 5 it starts at 1, and the floor
        // at 0 stays open beneath it.
        float hmin = std::max(bottom - s.agentHeight, bmin[1]);
        // True only for a box lying wholly below the grid, which has no floor to cut.
        if (top < hmin) continue;
        rcMarkConvexPolyArea(&ctx, poly, 4, hmin, top, RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf)) {
        out.error = "could not erode the walkable area";
        return false;
    }
    // Both are counted in cells. At the default 0.3, an isolated patch under 64 cells (5.76 square
    // units) is dropped, and regions under 400 cells (36) are merged into neighbours where
    // possible.
    const int minRegionArea = 8 * 8, mergeRegionArea = 20 * 20;
    // The regions are grown from the distance field, so that must be built first.
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, minRegionArea, mergeRegionArea)) {
        out.error = "could not build the walkable regions";
        return false;
    }
    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    // Limits border edges to 12 world units, about 40 cells at the default size. The 1.3 below is
    // how far, in cells, a simplified outline may stray from the voxel border.
    const int maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    if (!contours || !rcBuildContours(&ctx, *chf, 1.3f, maxEdgeLen, *contours)) {
        out.error = "could not trace the region contours";
        return false;
    }
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, kVertsPerPoly, *pmesh)) {
        out.error = "could not build the polygons";
        return false;
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
    // Samples the surface height every 6 cells and adds detail where the polygon is off by more
    // than one cell height.
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, s.cellSize * 6, s.cellHeight, *dmesh)) {
        out.error = "could not build the height detail";
        return false;
    }
    // A floor voxel's top is up to one cell height above the ground it holds (exactly one for
    // ground on a cell boundary, which a flat map is, see bmin above): the polygon and detail
    // heights come down by a cell so agents stand on a flat ground, not a cell above it.
    for (int i = 0; i < dmesh->nverts; ++i) dmesh->verts[i * 3 + 1] -= s.cellHeight;
    if (pmesh->npolys == 0) {
        out.error = "no walkable area is left: the obstacles or the slope cover the whole ground";
        return false;
    }
    // Vertex indices are 16 bits wide and 0xffff is reserved to mean none.
    if (pmesh->nverts >= 0xffff) {
        out.error = Concat("the mesh has ", pmesh->nverts, " vertices, more than one tile holds");
        return false;
    }
    // Recast leaves the flags at 0, so without this loop queries would find no polygon.
    for (int i = 0; i < pmesh->npolys; ++i) {
        pmesh->areas[i] = 0;
        pmesh->flags[i] = kWalkFlag;
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in world units, unlike the cell counts given to Recast above.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    std::copy(pmesh->bmin, pmesh->bmin + 3, params.bmin);
    std::copy(pmesh->bmax, pmesh->bmax + 3, params.bmax);
    // Polygon vertices are stored as cell steps from bmin, so lowering bmin lowers them all; the
    // detail vertices are world positions and had to be moved one by one.
    params.bmin[1] -= s.cellHeight;  // see the detail heights above
    params.cs = s.cellSize;
    params.ch = s.cellHeight;
    // The tree lets nearest-polygon lookups skip most of the tile.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        out.error = "could not build the navigation tile";
        return false;
    }
    // Copied into a vector for keeping; Detour's own buffer is then freed at once.
    tile.assign(data, data + dataSize);
    dtFree(data);
    out.polygons = pmesh->npolys;
    return true;
}

}  // namespace

}  // namespace engine
