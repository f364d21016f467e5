/*
 * Turns boxes and triangles into a Detour navigation mesh and answers point and path queries on
 * it. Build checks the input, voxelises it with Recast, filters and shrinks the walkable tops,
 * traces them into polygons and packs those into a single Detour tile; each stage reads the one
 * before, so their order is fixed. A failure at any stage returns a message instead of a mesh. The
 * queries then share one Detour query object, and report "not found" as an empty result.
 */
#include "engine/nav/nav_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

namespace engine::nav {

namespace {

// Recast's working data, freed however the build ends.
struct Work {
    // Logging and timers are off.
    rcContext ctx{false};
    rcHeightfield* hf = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* poly = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~Work() {
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(contours);
        rcFreePolyMesh(poly);
        rcFreePolyMeshDetail(detail);
    }
};

constexpr unsigned short kWalkFlag = 1;
// Six is also the most corners Detour accepts in a polygon.
constexpr int kVertsPerPoly = 6;
// Bounds both the polygons a path may cross and the corners it may return.
constexpr int kMaxPathPolys = 512;
// How far about each end a walk looks for the mesh.
constexpr float kWalkReach[3] = {0.5f, 1.0f, 0.5f};

// The first and one-past-last cell whose centre lies in [lo, hi).
std::pair<int, int> CellRange(float lo, float hi, float origin, float cell, int cells) {
    // Cell i has its centre at origin + (i + 0.5) * cell. With origin 0 and cell 0.25, a box from
    // 1 to 2 gives ceil(3.5) = 4 and ceil(7.5) = 8, so cells 4 to 7. The small 1e-4 keeps rounding
    // from losing a centre that lies right on lo. A box that covers no centre gives an empty
    // range.
    const int first = static_cast<int>(std::ceil((lo - origin) / cell - 0.5f - 1e-4f));
    const int last = static_cast<int>(std::ceil((hi - origin) / cell - 0.5f - 1e-4f));
    return {std::clamp(first, 0, cells), std::clamp(last, 0, cells)};
}

void Grow(glm::vec3& lo, glm::vec3& hi, const glm::vec3& p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
}

}  // namespace

NavMesh::~NavMesh() {
    // The query points into the mesh, so it goes first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::variant<std::shared_ptr<NavMesh>, std::string> NavMesh::Build(const NavGeometry& geometry,
                                                                   const NavBuildSettings& s) {
    if (geometry.solids.empty() && geometry.triangles.size() < 3)
        return std::string("no geometry to walk on");
    if (geometry.triangles.size() % 3 != 0)
        return std::string("triangle corners are not a multiple of three");
    if (s.cellSize <= 0.0f || s.cellHeight <= 0.0f || s.agent.height <= 0.0f || s.agent.radius < 0.0f)
        return std::string("cell sizes and the agent's height must be above 0");

    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const NavBox& b : geometry.solids) {
        // Written as a negated "less than" so that a NaN coordinate is refused as well.
        if (!(b.min.x < b.max.x && b.min.y < b.max.y && b.min.z < b.max.z))
            return std::string("a box with no volume");
        Grow(lo, hi, b.min);
        Grow(lo, hi, b.max);
    }
    for (const glm::vec3& p : geometry.triangles) Grow(lo, hi, p);
    // One infinite bound makes the whole sum infinite or NaN, so a single test covers all six.
    if (!std::isfinite(lo.x + lo.y + lo.z + hi.x + hi.y + hi.z)) return std::string("geometry is not finite");
    // Room above the highest top for an agent to stand, and a cell of margin around.
    lo -= glm::vec3(s.cellSize, s.cellHeight, s.cellSize);
    hi += glm::vec3(s.cellSize, s.agent.height + s.cellHeight, s.cellSize);

    int width = 0, depth = 0;
    rcCalcGridSize(&lo.x, &hi.x, s.cellSize, &width, &depth);
    // At the default cell of 0.25 this is about 500 by 500 units.
    if (static_cast<long>(width) * depth > 4'000'000L)
        return std::string("the area is too large for one mesh");
    // Recast keeps span heights in a few bits. The headroom added above counts towards the limit.
    if ((hi.y - lo.y) / s.cellHeight >= RC_SPAN_MAX_HEIGHT)
        return std::string("the area is too tall for one mesh");

    // Rounding always goes against the agent: height and radius up, climb down. A radius of 0.3
    // over cells of 0.25 is 1.2, so 2 cells.
    const int walkHeight = static_cast<int>(std::ceil(s.agent.height / s.cellHeight));
    const int walkClimb = static_cast<int>(std::floor(s.agent.climb / s.cellHeight));
    const int walkRadius = static_cast<int>(std::ceil(s.agent.radius / s.cellSize));

    Work w;
    if (!w.hf || !w.chf || !w.contours || !w.poly || !w.detail) return std::string("out of memory");
    if (!rcCreateHeightfield(&w.ctx, *w.hf, width, depth, &lo.x, &hi.x, s.cellSize, s.cellHeight))
        return std::string("cannot make the height field");

    // Boxes go in as solid columns of voxels: exact for block-aligned courses and much cheaper
    // than rasterising twelve triangles each.
    for (const NavBox& b : geometry.solids) {
        const auto [x0, x1] = CellRange(b.min.x, b.max.x, lo.x, s.cellSize, width);
        const auto [z0, z1] = CellRange(b.min.z, b.max.z, lo.z, s.cellSize, depth);
        // The slack of 1e-3 stops rounding from shifting an aligned face by a voxel: a top
        // computed as 21.00001 stays 21 instead of becoming 22.
        const auto bottom =
            static_cast<unsigned short>(std::max(0.0f, std::floor((b.min.y - lo.y) / s.cellHeight + 1e-3f)));
        const auto top = static_cast<unsigned short>(std::ceil((b.max.y - lo.y) / s.cellHeight - 1e-3f));
        // A slab thinner than a voxel still gets a span one voxel high, since an empty span would
        // vanish.
        for (int z = z0; z < z1; ++z)
            for (int x = x0; x < x1; ++x)
                if (!rcAddSpan(&w.ctx, *w.hf, x, z, bottom, std::max<unsigned short>(top, bottom + 1),
                               RC_WALKABLE_AREA, walkClimb))
                    return std::string("out of memory adding spans");
    }
    if (!geometry.triangles.empty()) {
        const int count = static_cast<int>(geometry.triangles.size() / 3);
        std::vector<int> indices(geometry.triangles.size());
        // Corners are not shared between triangles, so the index list just counts up.
        for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
        std::vector<unsigned char> areas(static_cast<std::size_t>(count), 0);
        const float* verts = &geometry.triangles[0].x;
        rcMarkWalkableTriangles(&w.ctx, s.agent.maxSlopeDegrees, verts,
                                static_cast<int>(geometry.triangles.size()), indices.data(), count,
                                areas.data());
        // Triangles too steep to walk on go in as well, with area 0: they still block the way and
        // take headroom.
        if (!rcRasterizeTriangles(&w.ctx, verts, static_cast<int>(geometry.triangles.size()), indices.data(),
                                  areas.data(), count, *w.hf, walkClimb))
            return std::string("cannot rasterise the triangles");
    }

    // This has to run before the ledge filter, since it can make spans walkable again that the
    // ledge filter has ruled out.
    rcFilterLowHangingWalkableObstacles(&w.ctx, walkClimb, *w.hf);
    rcFilterLedgeSpans(&w.ctx, walkHeight, walkClimb, *w.hf);
    rcFilterWalkableLowHeightSpans(&w.ctx, walkHeight, *w.hf);
    if (!rcBuildCompactHeightfield(&w.ctx, walkHeight, walkClimb, *w.hf, *w.chf))
        return std::string("cannot compact the height field");
    // After this an agent can be treated as a point: its centre may go anywhere on what is left.
    if (!rcErodeWalkableArea(&w.ctx, walkRadius, *w.chf))
        return std::string("cannot keep the agent off the edges");
    // Done after the erosion, so blocked boxes get no margin: the mesh runs right up to their
    // sides.
    for (const NavBox& b : geometry.blocked) rcMarkBoxArea(&w.ctx, &b.min.x, &b.max.x, RC_NULL_AREA, *w.chf);

    // Recast counts regions in cells: 2 square units at 0.25 make 32 cells. Regions under ten
    // times that are merged into neighbours where possible.
    const int minRegion = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
    // Monotone partitioning: a third quicker than the watershed, and block arenas need no
    // better-shaped polygons.
    if (!rcBuildRegionsMonotone(&w.ctx, *w.chf, 0, minRegion, minRegion * 10))
        return std::string("cannot split the walkable area into regions");
    // Also in cells: edges along the border are split at 12 units, 48 cells by default. The 1.3
    // below is how many cells a simplified outline may stray.
    const int maxEdge = static_cast<int>(12.0f / s.cellSize);
    if (!rcBuildContours(&w.ctx, *w.chf, 1.3f, maxEdge, *w.contours))
        return std::string("cannot trace the contours");
    if (!rcBuildPolyMesh(&w.ctx, *w.contours, kVertsPerPoly, *w.poly))
        return std::string("cannot build the polygons");
    if (w.poly->npolys == 0)
        return std::string("nothing is walkable: no top has headroom and room for the agent");
    // Heights are sampled every six cells (1.5 units by default), and the detail surface may be
    // off by about one voxel in height.
    if (!rcBuildPolyMeshDetail(&w.ctx, *w.poly, *w.chf, s.cellSize * 6.0f, s.cellHeight, *w.detail))
        return std::string("cannot build the surface detail");
    // The default dtQueryFilter passes only polygons with some flag set, so without this no query
    // would find anything.
    for (int i = 0; i < w.poly->npolys; ++i)
        w.poly->flags[i] = w.poly->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams p{};
    p.verts = w.poly->verts;
    p.vertCount = w.poly->nverts;
    p.polys = w.poly->polys;
    p.polyAreas = w.poly->areas;
    p.polyFlags = w.poly->flags;
    p.polyCount = w.poly->npolys;
    p.nvp = w.poly->nvp;
    p.detailMeshes = w.detail->meshes;
    p.detailVerts = w.detail->verts;
    p.detailVertsCount = w.detail->nverts;
    p.detailTris = w.detail->tris;
    p.detailTriCount = w.detail->ntris;
    // Unlike the Recast stages, Detour takes these three in world units, not voxels.
    p.walkableHeight = s.agent.height;
    p.walkableRadius = s.agent.radius;
    p.walkableClimb = s.agent.climb;
    rcVcopy(p.bmin, w.poly->bmin);
    rcVcopy(p.bmax, w.poly->bmax);
    p.cs = s.cellSize;
    p.ch = s.cellHeight;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size))
        return std::string("cannot pack the mesh (too many vertices?)");

    // The constructor is private, which rules out make_shared. From here on an early return also
    // frees whatever the mesh already holds.
    std::shared_ptr<NavMesh> mesh(new NavMesh());
    mesh->agent_ = s.agent;
    mesh->polygons_ = w.poly->npolys;
    mesh->mesh_ = dtAllocNavMesh();
    mesh->query_ = dtAllocNavMeshQuery();
    if (!mesh->mesh_ || !mesh->query_) {
        dtFree(data);
        return std::string("out of memory");
    }
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds; until then it must be
    // freed here.
    if (dtStatusFailed(mesh->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return std::string("cannot open the packed mesh");
    }
    // 2048 is the number of search nodes. A search that runs out of them ends short of its goal,
    // which FindPath reports as no path.
    if (dtStatusFailed(mesh->query_->init(mesh->mesh_, 2048)))
        return std::string("cannot make the mesh query");
    return mesh;
}

std::optional<glm::vec3> NavMesh::Nearest(const glm::vec3& point, float reach, float reachUp) const {
    const float extents[3] = {reach, reachUp, reach};
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    glm::vec3 nearest(0.0f);
    // Detour also reports success when it finds nothing, leaving ref at 0, so both are tested.
    if (dtStatusFailed(query_->findNearestPoly(&point.x, extents, &filter, &ref, &nearest.x)) || ref == 0)
        return std::nullopt;
    const glm::vec2 flat(nearest.x - point.x, nearest.z - point.z);
    // The search area is a box, but reach is a radius: with a reach of 0.5, a point 0.4 off along
    // both x and z is 0.57 away and refused.
    if (glm::length(flat) > reach + 1e-3f) return std::nullopt;
    return nearest;
}

std::optional<glm::vec3> NavMesh::WalkEnd(const glm::vec3& point) const {
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    glm::vec3 at(0.0f);
    // Uses the same reach and filter as FindPath; the two must stay alike for their ends to agree.
    if (dtStatusFailed(query_->findNearestPoly(&point.x, kWalkReach, &filter, &ref, &at.x)) || !ref)
        return std::nullopt;
    return at;
}

std::vector<glm::vec3> NavMesh::FindPath(const glm::vec3& from, const glm::vec3& to) const {
    dtQueryFilter filter;
    dtPolyRef start = 0, end = 0;
    glm::vec3 a(0.0f), b(0.0f);
    if (dtStatusFailed(query_->findNearestPoly(&from.x, kWalkReach, &filter, &start, &a.x)) || !start)
        return {};
    if (dtStatusFailed(query_->findNearestPoly(&to.x, kWalkReach, &filter, &end, &b.x)) || !end) return {};
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    const dtStatus status = query_->findPath(start, end, &a.x, &b.x, &filter, polys, &count, kMaxPathPolys);
    // A goal that cannot be reached still gives a successful, partial path to the nearest polygon,
    // and a route of over 512 polygons is cut off. In both cases the last polygon is not the end
    // one.
    if (dtStatusFailed(status) || count == 0 || polys[count - 1] != end) return {};
    // Detour writes plain floats into this array, so it is sized in full first and cut to the real
    // count afterwards.
    std::vector<glm::vec3> corners(kMaxPathPolys);
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(&a.x, &b.x, polys, count, &corners[0].x, nullptr, nullptr,
                                                &cornerCount, kMaxPathPolys)))
        return {};
    corners.resize(static_cast<std::size_t>(cornerCount));
    return corners;
}

}  // namespace engine::nav
