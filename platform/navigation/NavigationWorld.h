#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/navigation/NavMeshBakeFile.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshPath.h"

namespace Engine {
class World;
}

namespace Engine::AI {

class NavMeshObstacle;

// A point on the navigation mesh and the polygon it lies on.
struct NavPoint {
    glm::vec3 position{0.0f};
    uint64_t polygon = 0;
    int32_t area = 0;
};

struct NavMeshTriangulation {
    std::vector<glm::vec3> vertices;
    std::vector<int32_t> indices;
    std::vector<int32_t> areas;  // one per triangle
};

// One world's navigation mesh on Recast/Detour: built from level geometry, rebuilt when a carving
// obstacle switches or moves, queried for nearest points, paths and movement along the surface.
class NavigationWorld {
public:
    NavigationWorld();
    ~NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    static NavigationWorld& Current();
    static NavigationWorld& Of(World& world);

    // Builds the mesh; false (logged) when the geometry gives no walkable surface. With a baked file
    // of this geometry, a build whose whole input the file holds loads its mesh instead; a file baked
    // from other input is logged as stale (under `source`) and left aside.
    bool Build(const NavMeshBuilder& geometry, const NavMeshBuildSettings& settings = {},
               std::shared_ptr<const NavMeshBakeFile> baked = nullptr, const std::string& source = {});
    // Every build from now on runs in full and is kept for Bakes (the bake tool and its check).
    void KeepBakes() { keepBakes_ = true; }
    // With KeepBakes: builds the mesh once for each obstacle carving alone where it stands (the
    // states a scene's content sets up), then leaves the obstacles as they were.
    void BuildEachObstacleAlone();
    // What the builds since KeepBakes made, as a baked file holds it.
    const NavMeshBakeFile& Bakes() const { return bakes_; }
    void Clear();
    bool HasMesh() const;
    const NavMeshBuildSettings& settings() const { return settings_; }
    // Counts rebuilds, so holders of polygon ids know when to look them up again.
    uint64_t Version() const { return version_; }

    // Nearest point on the mesh within a box of the given half extents around p.
    std::optional<NavPoint> Nearest(glm::vec3 p, glm::vec3 halfExtents, int32_t areaMask);
    bool SamplePosition(glm::vec3 source, float maxDistance, int32_t areaMask, NavPoint& hit);
    bool CalculatePath(glm::vec3 source, glm::vec3 target, int32_t areaMask, NavMeshPath& path);
    // Whether CalculatePath from source to target would end complete: whether the polygons its ends
    // snap to lie on one island of connected polygons.
    bool Reaches(glm::vec3 source, glm::vec3 target, int32_t areaMask);
    // Slides from `from` toward `to` over the mesh surface; the result stays on the mesh.
    NavPoint MoveAlongSurface(const NavPoint& from, glm::vec3 to, int32_t areaMask);
    // As CalculatePath and MoveAlongSurface, for a caller that has refreshed the mesh itself and let
    // nothing run since that could move or change an obstacle.
    bool CalculatePathRefreshed(glm::vec3 source, glm::vec3 target, int32_t areaMask, NavMeshPath& path);
    NavPoint MoveAlongSurfaceRefreshed(const NavPoint& from, glm::vec3 to, int32_t areaMask);
    NavMeshTriangulation CalculateTriangulation();

    // Obstacles that carve; a change rebuilds the mesh before the next query.
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    void MarkDirty() { dirty_ = true; }
    // Rebuilds now when a carving obstacle changed or moved past its threshold.
    void Refresh();

private:
    bool Rebuild(bool first = false);
    NavMeshInputHash GeometryHash() const;
    // Takes in mesh data as the mesh builder makes it (copied); false when Detour refuses it.
    bool UseMeshData(const uint8_t* data, size_t size, int32_t polygonCount);
    glm::vec3 PathEndExtents() const;
    // Drops the answers of an older mesh.
    void KeepAnswersOfThisMesh();
    // Nearest on the mesh as it stands: the caller has refreshed it and kept its answers, once for
    // all the look-ups of one query.
    std::optional<NavPoint> NearestOnThisMesh(glm::vec3 p, glm::vec3 halfExtents, int32_t areaMask);
    struct Impl;
    std::unique_ptr<Impl> impl_;
    NavMeshBuildSettings settings_;
    NavMeshBuilder geometry_;
    std::vector<NavMeshObstacle*> obstacles_;
    std::shared_ptr<const NavMeshBakeFile> baked_;
    std::string bakedSource_;
    NavMeshInputHash geometryHash_{};
    bool keepBakes_ = false;
    NavMeshBakeFile bakes_;
    bool dirty_ = false;
    uint64_t version_ = 0;
    // Nearest points by their exact query, and the islands of each filter, both for the mesh of
    // `answersVersion_`.
    struct NearestQuery {
        std::array<uint32_t, 7> bits;
        bool operator==(const NearestQuery&) const = default;
    };
    // The answers sit in a fixed table, one per hash slot, a newer query taking the slot of an
    // older: the repeats come soon after the first query, and a lookup allocates nothing.
    struct NearestAnswer {
        NearestQuery query{};
        std::optional<NavPoint> point;
        bool held = false;
    };
    static constexpr size_t kNearestSlots = 512;
    static size_t SlotOf(const NearestQuery& q);
    std::vector<NearestAnswer> nearest_;
    // Per include flags of a filter: the island of each polygon by its index in the tile, -1 for
    // one the filter leaves out. Built on the first reachability question after a rebuild.
    std::map<uint16_t, std::vector<int32_t>> islands_;
    const std::vector<int32_t>* IslandsOf(uint16_t includeFlags);
    // Whether the mesh is one tile whose every link has its way back: then an island holds exactly
    // what a path search from any of its polygons reaches. Unset until checked for this mesh.
    std::optional<bool> islandsHold_;
    uint64_t answersVersion_ = 0;
    int32_t polygonCount_ = 0;
};

}  // namespace Engine::AI
