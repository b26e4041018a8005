#include "platform/navigation/NearestPolygonQuery.h"

#include <algorithm>
#include <cfloat>

#include <DetourCommon.h>

namespace Engine::AI {

namespace {
// The measured closest point may stray off the polygon's corners by rounding; the bound stays
// below by this much.
constexpr float kBoxMargin = 1e-3f;
// The narrow first search's half width across, and the squared distance below which its nearest
// wins (well under the half width squared, against rounding).
constexpr float kNearHalfWidth = 0.25f;
constexpr float kNearWinsSqr = 0.8f * kNearHalfWidth * kNearHalfWidth;
}  // namespace

std::array<float, 4> NearestPolygonQuery::FootprintOf(const dtMeshTile& tile, const dtPoly& poly) {
    std::array<float, 4> box = {FLT_MAX, -FLT_MAX, FLT_MAX, -FLT_MAX};
    for (unsigned char k = 0; k < poly.vertCount; ++k) {
        const float* v = &tile.verts[poly.verts[k] * 3];
        box = {std::min(box[0], v[0]), std::max(box[1], v[0]), std::min(box[2], v[2]), std::max(box[3], v[2])};
    }
    return box;
}

NearestPolygonQuery::Footprints NearestPolygonQuery::FootprintsOf(const dtMeshTile* tile) {
    Footprints out;
    if (!tile || !tile->header) return out;
    out.tile = tile;
    out.boxes.resize(static_cast<size_t>(tile->header->polyCount));
    for (int i = 0; i < tile->header->polyCount; ++i) out.boxes[static_cast<size_t>(i)] = FootprintOf(*tile, tile->polys[i]);
    return out;
}

dtStatus NearestPolygonQuery::Find(const dtNavMeshQuery& query, const float* center, const float* halfExtents,
                                   const dtQueryFilter& filter, dtPolyRef* ref, float* point,
                                   const Footprints* footprints) {
    if (!ref) return DT_FAILURE | DT_INVALID_PARAM;
    // Most points lie over the mesh: a box narrower across finds their polygon among fewer. A
    // polygon the narrow box leaves out lies farther across than its half width, so a nearer one
    // found within it is the whole box's answer; otherwise the whole box is searched.
    if (halfExtents[0] > kNearHalfWidth || halfExtents[2] > kNearHalfWidth) {
        const float near[3] = {std::min(halfExtents[0], kNearHalfWidth), halfExtents[1],
                               std::min(halfExtents[2], kNearHalfWidth)};
        NearestPolygonQuery search(query, center, footprints);
        const dtStatus status = query.queryPolygons(center, near, &filter, &search);
        if (!dtStatusFailed(status) && search.nearestRef_ && search.nearestDistanceSqr_ < kNearWinsSqr) {
            *ref = search.nearestRef_;
            if (point) dtVcopy(point, search.nearestPoint_);
            return DT_SUCCESS;
        }
    }
    NearestPolygonQuery search(query, center, footprints);
    const dtStatus status = query.queryPolygons(center, halfExtents, &filter, &search);
    if (dtStatusFailed(status)) return status;
    *ref = search.nearestRef_;
    if (point && *ref) dtVcopy(point, search.nearestPoint_);
    return DT_SUCCESS;
}

float NearestPolygonQuery::LowerBound(const dtMeshTile& tile, const dtPoly& poly) const {
    const std::array<float, 4> box = footprints_ && footprints_->tile == &tile
                                         ? footprints_->boxes[static_cast<size_t>(&poly - tile.polys)]
                                         : FootprintOf(tile, poly);
    const float minX = box[0], maxX = box[1], minZ = box[2], maxZ = box[3];
    const float gx = std::max({0.0f, minX - center_[0] - kBoxMargin, center_[0] - maxX - kBoxMargin});
    const float gz = std::max({0.0f, minZ - center_[2] - kBoxMargin, center_[2] - maxZ - kBoxMargin});
    return 0.999f * (gx * gx + gz * gz);
}

void NearestPolygonQuery::process(const dtMeshTile* tile, dtPoly** polys, dtPolyRef* refs, int count) {
    // A batch holds at most Detour's batch of polygons; a larger one is taken in parts.
    constexpr int kBatch = 32;
    for (int from = 0; from < count; from += kBatch) {
        const int n = std::min(kBatch, count - from);
        struct Entry {
            float bound;
            int index;
        };
        Entry entries[kBatch];
        for (int k = 0; k < n; ++k) entries[k] = {LowerBound(*tile, *polys[from + k]), from + k};
        // Nearest box first, ties in the search order.
        for (int k = 1; k < n; ++k) {
            const Entry e = entries[k];
            int j = k;
            for (; j > 0 && e.bound < entries[j - 1].bound; --j) entries[j] = entries[j - 1];
            entries[j] = e;
        }
        for (int k = 0; k < n; ++k) {
            const int i = entries[k].index;
            const int order = seen_ + i;
            const float bound = entries[k].bound;
            // The distance is at least the bound: past the nearest, or level with it but later in
            // the order, the polygon cannot win, nor can those after it with a bound as large.
            if (bound > nearestDistanceSqr_) break;
            if (bound == nearestDistanceSqr_ && order > nearestOrder_) continue;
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
            if (d < nearestDistanceSqr_ || (d == nearestDistanceSqr_ && order < nearestOrder_)) {
                dtVcopy(nearestPoint_, closest);
                nearestDistanceSqr_ = d;
                nearestRef_ = refs[i];
                nearestOrder_ = order;
            }
        }
    }
    seen_ += count;
}

}  // namespace Engine::AI
