#pragma once
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

class dtNavMesh;
class dtNavMeshQuery;

namespace engine::nav {

// The walker the mesh is made for. Distances in world units; the mesh keeps `radius` away
// from every edge and wall, and joins surfaces whose heights differ by up to `climb`.
struct AgentShape {
    float radius = 0.3f;
    float height = 1.8f;
    float climb = 0.3f;
    float maxSlopeDegrees = 45.0f;
};

// What the mesh is built from: solid boxes (walkable on top wherever there is headroom),
// triangles (ramps and other shapes; walkable where not too steep) and boxes where nothing
// may walk (a killing floor, a hole in the mesh).
struct NavBox {
    glm::vec3 min{0.0f};
    glm::vec3 max{1.0f};
};
struct NavGeometry {
    std::vector<NavBox> solids;
    std::vector<glm::vec3> triangles;  // three corners each, any winding
    std::vector<NavBox> blocked;
};

struct NavBuildSettings {
    AgentShape agent;
    // Voxel size: a quarter block across keeps one-block bridges and unit-aligned edges exact.
    float cellSize = 0.25f;
    float cellHeight = 0.05f;
    float minRegionArea = 2.0f;  // square units: smaller islands are dropped
};

// A navigation mesh over static geometry, with the queries callers need. Immutable once
// built; crowds of agents share it.
class NavMesh {
  public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds the mesh, or says why it cannot be built.
    static std::variant<std::shared_ptr<NavMesh>, std::string> Build(const NavGeometry& geometry,
                                                                     const NavBuildSettings& settings = {});

    // The nearest point of the mesh within `reach` (horizontally) and `reachUp` (vertically)
    // of `point`; none when the mesh is farther away.
    std::optional<glm::vec3> Nearest(const glm::vec3& point, float reach = 0.5f, float reachUp = 1.0f) const;
    // The corners of the shortest walk between two points of the mesh, both ends included;
    // empty when either end is off the mesh or the walk cannot reach `to` exactly.
    std::vector<glm::vec3> FindPath(const glm::vec3& from, const glm::vec3& to) const;
    // Where a walk FindPath finds from or to `point` starts or ends (its first or last corner,
    // to within rounding); none when it finds no walk for being off the mesh there.
    std::optional<glm::vec3> WalkEnd(const glm::vec3& point) const;

    int polygonCount() const { return polygons_; }
    const AgentShape& agent() const { return agent_; }
    dtNavMesh* detour() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }

  private:
    NavMesh() = default;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    int polygons_ = 0;
    AgentShape agent_;
};

using NavMeshPtr = std::shared_ptr<const NavMesh>;

}  // namespace engine::nav
