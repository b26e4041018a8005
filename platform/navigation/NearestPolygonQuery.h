#pragma once
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace Engine::AI {

// Detour's nearest-polygon search, choosing as it does (the first polygon of the search order with
// the smallest distance, a point over a polygon within climb height counting as 0), but without
// measuring the polygons that cannot come nearer: once the distance is 0, or when the polygon's
// footprint box alone lies at least as far as the nearest so far.
class NearestPolygonQuery final : public dtPolyQuery {
  public:
    // As dtNavMeshQuery::findNearestPoly(center, halfExtents, &filter, ref, point).
    static dtStatus Find(const dtNavMeshQuery& query, const float* center, const float* halfExtents,
                         const dtQueryFilter& filter, dtPolyRef* ref, float* point);

    void process(const dtMeshTile* tile, dtPoly** polys, dtPolyRef* refs, int count) override;

  private:
    NearestPolygonQuery(const dtNavMeshQuery& query, const float* center) : query_(query), center_(center) {}
    // No more than the squared distance of the center to any point of the polygon.
    float LowerBound(const dtMeshTile& tile, const dtPoly& poly) const;

    const dtNavMeshQuery& query_;
    const float* center_;
    float nearestDistanceSqr_;
    float nearestPoint_[3] = {0, 0, 0};
    dtPolyRef nearestRef_ = 0;
};

}  // namespace Engine::AI
