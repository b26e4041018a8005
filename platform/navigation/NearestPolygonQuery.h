#pragma once
#include <array>
#include <cfloat>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace Engine::AI {

// Detour's nearest-polygon search, choosing as it does (the first polygon of the search order with
// the smallest distance, a point over a polygon within climb height counting as 0), but measuring
// the polygons nearest box first and leaving out those that cannot win: a polygon whose footprint
// box alone lies farther than the nearest so far, or as far when it comes later in the order.
class NearestPolygonQuery final : public dtPolyQuery {
  public:
    // The footprint boxes (min x, max x, min z, max z) of one tile's polygons, by polygon index:
    // made once for a mesh, they spare the search reading each polygon's corners.
    struct Footprints {
        const dtMeshTile* tile = nullptr;
        std::vector<std::array<float, 4>> boxes;
    };
    static Footprints FootprintsOf(const dtMeshTile* tile);

    // As dtNavMeshQuery::findNearestPoly(center, halfExtents, &filter, ref, point). `footprints`,
    // when given, must be those of a tile of the query's mesh as it stands.
    static dtStatus Find(const dtNavMeshQuery& query, const float* center, const float* halfExtents,
                         const dtQueryFilter& filter, dtPolyRef* ref, float* point,
                         const Footprints* footprints = nullptr);

    void process(const dtMeshTile* tile, dtPoly** polys, dtPolyRef* refs, int count) override;

  private:
    NearestPolygonQuery(const dtNavMeshQuery& query, const float* center, const Footprints* footprints)
        : query_(query), center_(center), footprints_(footprints) {}
    // The polygon's footprint box (min x, max x, min z, max z).
    static std::array<float, 4> FootprintOf(const dtMeshTile& tile, const dtPoly& poly);
    // No more than the squared distance of the center to any point of the polygon.
    float LowerBound(const dtMeshTile& tile, const dtPoly& poly) const;

    const dtNavMeshQuery& query_;
    const float* center_;
    const Footprints* footprints_;
    float nearestDistanceSqr_ = FLT_MAX;
    float nearestPoint_[3] = {0, 0, 0};
    dtPolyRef nearestRef_ = 0;
    // The nearest's place in the search order (-1 before any), and the polygons seen so far.
    int nearestOrder_ = -1;
    int seen_ = 0;
};

}  // namespace Engine::AI
