#include "platform/navigation/NearestPolygonQuery.h"

#include <algorithm>
#include <cfloat>

#include <DetourCommon.h>

namespace Engine::AI {

namespace {
// The measured closest point may stray off the polygon's corners by rounding; the bound stays
// below by this much.
constexpr float kBoxMargin = 1e-3f;
}  // namespace

dtStatus NearestPolygonQuery::Find(const dtNavMeshQuery& query, const float* center, const float* halfExtents,
                                   const dtQueryFilter& filter, dtPolyRef* ref, float* point) {
    if (!ref) return DT_FAILURE | DT_INVALID_PARAM;
    NearestPolygonQuery search(query, center);
    search.nearestDistanceSqr_ = FLT_MAX;
    const dtStatus status = query.queryPolygons(center, halfExtents, &filter, &search);
    if (dtStatusFailed(status)) return status;
    *ref = search.nearestRef_;
    if (point && *ref) dtVcopy(point, search.nearestPoint_);
    return DT_SUCCESS;
}

float NearestPolygonQuery::LowerBound(const dtMeshTile& tile, const dtPoly& poly) const {
    float minX = FLT_MAX, maxX = -FLT_MAX, minZ = FLT_MAX, maxZ = -FLT_MAX;
    for (unsigned char k = 0; k < poly.vertCount; ++k) {
        const float* v = &tile.verts[poly.verts[k] * 3];
        minX = std::min(minX, v[0]);
        maxX = std::max(maxX, v[0]);
        minZ = std::min(minZ, v[2]);
        maxZ = std::max(maxZ, v[2]);
    }
    const float gx = std::max({0.0f, minX - center_[0] - kBoxMargin, center_[0] - maxX - kBoxMargin});
    const float gz = std::max({0.0f, minZ - center_[2] - kBoxMargin, center_[2] - maxZ - kBoxMargin});
    return 0.999f * (gx * gx + gz * gz);
}

void NearestPolygonQuery::process(const dtMeshTile* tile, dtPoly** polys, dtPolyRef* refs, int count) {
    for (int i = 0; i < count; ++i) {
        // No distance is below 0, and an equal one keeps the first.
        if (nearestDistanceSqr_ == 0.0f) return;
        if (nearestDistanceSqr_ != FLT_MAX && LowerBound(*tile, *polys[i]) >= nearestDistanceSqr_) continue;
        float closest[3];
        bool overPoly = false;
        query_.closestPointOnPoly(refs[i], center_, closest, &overPoly);
        float diff[3];
        dtVsub(diff, center_, closest);
        float d;
        if (overPoly) {
            // Right over the polygon and within climb height counts as on it.
            d = dtAbs(diff[1]) - tile->header->walkableClimb;
            d = d > 0 ? d * d : 0;
        } else {
            d = dtVlenSqr(diff);
        }
        if (d < nearestDistanceSqr_) {
            dtVcopy(nearestPoint_, closest);
            nearestDistanceSqr_ = d;
            nearestRef_ = refs[i];
        }
    }
}

}  // namespace Engine::AI
