/*
 * Builds a world's navigation mesh with Recast or loads it from a bake, then answers
 * nearest-point, path, reachability and movement queries on it through Detour. Obstacle changes
 * set a dirty flag, and Refresh, called first by the public queries, turns it into a single
 * rebuild. Methods ending in Refreshed leave that call to their caller. Each rebuild or clear
 * raises version_, which makes cached answers lapse. Bakes are found by a SHA-256 over what the
 * build reads, so the hashing and the build have to change together.
 */
#include "platform/navigation/NavigationWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <type_traits>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <RecastAlloc.h>
#include <zlib.h>

#include "platform/crypto/Digest.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NearestPolygonQuery.h"

namespace Engine::AI {

namespace {
// Limits a path's polygons and its corners, and is also the largest mesh for which Reaches answers
// from islands instead of a search.
constexpr int kMaxPolys = 512;
constexpr int kMaxVertsPerPoly = 6;

// Recast and Detour objects must go back through their own free functions, not delete. With this
// deleter, every early return in the build releases what was made so far.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;
using Mesh = std::unique_ptr<dtNavMesh, Freer<dtNavMesh, dtFreeNavMesh>>;
using Query = std::unique_ptr<dtNavMeshQuery, Freer<dtNavMeshQuery, dtFreeNavMeshQuery>>;

dtQueryFilter FilterFor(int32_t areaMask) {
    dtQueryFilter f;
    // Detour flags are 16 bits wide, so only the low half of the mask counts: -1 becomes 0xffff. A
    // polygon passes when it shares at least one flag with it.
    f.setIncludeFlags(static_cast<unsigned short>(static_cast<uint32_t>(areaMask) & 0xffffu));
    f.setExcludeFlags(0);
    return f;
}

// A copy of a compact heightfield (null when out of memory).
Compact CopyOf(const rcCompactHeightfield& from) {
    Compact to(rcAllocCompactHeightfield());
    if (!to) return to;
    to->width = from.width;
    to->height = from.height;
    to->spanCount = from.spanCount;
    to->walkableHeight = from.walkableHeight;
    to->walkableClimb = from.walkableClimb;
    to->borderSize = from.borderSize;
    to->maxDistance = from.maxDistance;
    to->maxRegions = from.maxRegions;
    rcVcopy(to->bmin, from.bmin);
    rcVcopy(to->bmax, from.bmax);
    to->cs = from.cs;
    to->ch = from.ch;
    // A missing source array counts as success and stays missing in the copy; dist is null until a
    // distance field has been built.
    const auto copy = [](auto*& dst, const auto* src, size_t n) {
        if (!src) return true;
        dst = static_cast<std::remove_cvref_t<decltype(*src)>*>(rcAlloc(sizeof(*src) * n, RC_ALLOC_PERM));
        if (!dst) return false;
        std::memcpy(dst, src, sizeof(*src) * n);
        return true;
    };
    const size_t cells = static_cast<size_t>(from.width) * static_cast<size_t>(from.height);
    const size_t spans = static_cast<size_t>(from.spanCount);
    if (!copy(to->cells, from.cells, cells) || !copy(to->spans, from.spans, spans) ||
        !copy(to->dist, from.dist, spans) || !copy(to->areas, from.areas, spans)) {
        // Freeing the object also frees the arrays already copied, so callers see a full copy or
        // null.
        to.reset();
    }
    return to;
}

template <class T>
void Put(std::vector<uint8_t>& out, const T& v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    out.insert(out.end(), p, p + sizeof(T));
}

template <class T>
void PutArray(std::vector<uint8_t>& out, const T* p, size_t n) {
    const auto* b = reinterpret_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + sizeof(T) * n);
}

// The uncarved cells as the baked file keeps them: the fields and arrays as they lie in memory,
// compressed (the cells repeat a lot).
std::vector<uint8_t> Encode(const rcCompactHeightfield& f) {
    std::vector<uint8_t> raw;
    for (int v : {f.width, f.height, f.spanCount, f.walkableHeight, f.walkableClimb, f.borderSize}) Put(raw, v);
    Put(raw, f.maxDistance);
    Put(raw, f.maxRegions);
    PutArray(raw, f.bmin, 3);
    PutArray(raw, f.bmax, 3);
    Put(raw, f.cs);
    Put(raw, f.ch);
    const size_t cells = static_cast<size_t>(f.width) * static_cast<size_t>(f.height);
    const size_t spans = static_cast<size_t>(f.spanCount);
    PutArray(raw, f.cells, cells);
    PutArray(raw, f.spans, spans);
    // This byte tells Decode whether the distances follow, as they are the one array that may be
    // absent.
    Put(raw, static_cast<uint8_t>(f.dist != nullptr));
    if (f.dist) PutArray(raw, f.dist, spans);
    PutArray(raw, f.areas, spans);
    uLongf packed = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> out;
    // The unpacked size goes in front as 8 bytes, because zlib's uncompress has to be given a
    // destination of sufficient size. The buffer is first sized for the worst case and cut to the
    // real length after packing.
    Put(out, static_cast<uint64_t>(raw.size()));
    out.resize(sizeof(uint64_t) + packed);
    if (compress2(out.data() + sizeof(uint64_t), &packed, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        // An empty result reads as no cells kept, both in the file and in Rebuild.
        return {};
    }
    out.resize(sizeof(uint64_t) + packed);
    return out;
}

// The cells Encode kept, checked so that no index leads out of its arrays; null when they do not read.
Compact Decode(const std::vector<uint8_t>& packed) {
    uint64_t rawSize = 0;
    if (packed.size() <= sizeof rawSize) return nullptr;
    std::memcpy(&rawSize, packed.data(), sizeof rawSize);
    // The size prefix is limited to 2 GiB before the buffer is allocated, so a damaged one cannot
    // ask for more.
    if (rawSize > (uint64_t{1} << 31)) return nullptr;
    std::vector<uint8_t> raw(static_cast<size_t>(rawSize));
    uLongf got = static_cast<uLongf>(rawSize);
    if (uncompress(raw.data(), &got, packed.data() + sizeof rawSize, static_cast<uLong>(packed.size() - sizeof rawSize)) !=
            Z_OK ||
        got != rawSize) {
        return nullptr;
    }
    size_t at = 0;
    const auto take = [&](void* to, size_t n) {
        // Written as a subtraction because at + n could wrap; at never exceeds the size, so this
        // form cannot.
        if (n > raw.size() - at) return false;
        std::memcpy(to, raw.data() + at, n);
        at += n;
        return true;
    };
    Compact f(rcAllocCompactHeightfield());
    if (!f) return nullptr;
    bool ok = take(&f->width, sizeof f->width) && take(&f->height, sizeof f->height) &&
              take(&f->spanCount, sizeof f->spanCount) && take(&f->walkableHeight, sizeof f->walkableHeight) &&
              take(&f->walkableClimb, sizeof f->walkableClimb) && take(&f->borderSize, sizeof f->borderSize) &&
              take(&f->maxDistance, sizeof f->maxDistance) && take(&f->maxRegions, sizeof f->maxRegions) &&
              take(f->bmin, sizeof f->bmin) && take(f->bmax, sizeof f->bmax) && take(&f->cs, sizeof f->cs) &&
              take(&f->ch, sizeof f->ch);
    // The dimensions are checked while still signed: a negative one would turn into a huge count
    // in the casts below.
    if (!ok || f->width <= 0 || f->height <= 0 || f->spanCount < 0) return nullptr;
    const size_t cells = static_cast<size_t>(f->width) * static_cast<size_t>(f->height);
    const size_t spans = static_cast<size_t>(f->spanCount);
    // Each cell and each span takes at least one byte of raw, so a larger count is wrong. This
    // also bounds the allocations that follow.
    if (cells > raw.size() || spans > raw.size()) return nullptr;
    const auto array = [&](auto*& dst, size_t n) {
        using T = std::remove_cvref_t<decltype(*dst)>;
        // At least one element is allocated, so that a field without spans is not taken for a
        // failed allocation.
        dst = static_cast<T*>(rcAlloc(sizeof(T) * std::max<size_t>(n, 1), RC_ALLOC_PERM));
        return dst && take(dst, sizeof(T) * n);
    };
    uint8_t hasDist = 0;
    // The reads follow the order Encode wrote in, and raw must be used up exactly.
    ok = array(f->cells, cells) && array(f->spans, spans) && take(&hasDist, 1) && hasDist <= 1 &&
         (!hasDist || array(f->dist, spans)) && array(f->areas, spans) && at == raw.size();
    // Recast follows these indices without checking them, so each cell's span range and each
    // neighbour link is verified here. Cells lie row by row: with a width of 10, cell 23 is x 3, y
    // 2.
    for (size_t c = 0; ok && c < cells; ++c) {
        const rcCompactCell& cell = f->cells[c];
        ok = static_cast<size_t>(cell.index) + cell.count <= spans;
        const int x = static_cast<int>(c % static_cast<size_t>(f->width));
        const int y = static_cast<int>(c / static_cast<size_t>(f->width));
        const size_t first = cell.index, end = first + cell.count;
        for (size_t i = first; ok && i < end; ++i) {
            for (int dir = 0; ok && dir < 4; ++dir) {
                // A connection is the position of a span within the neighbouring cell, not in the
                // whole array, hence the comparison with that cell's own count.
                const int con = rcGetCon(f->spans[i], dir);
                if (con == RC_NOT_CONNECTED) continue;
                const int nx = x + rcGetDirOffsetX(dir), ny = y + rcGetDirOffsetY(dir);
                ok = nx >= 0 && ny >= 0 && nx < f->width && ny < f->height;
                if (ok) {
                    const rcCompactCell& n = f->cells[static_cast<size_t>(nx) + static_cast<size_t>(ny) * static_cast<size_t>(f->width)];
                    ok = static_cast<unsigned>(con) < n.count && static_cast<size_t>(n.index) + n.count <= spans;
                }
            }
        }
    }
    if (!ok) return nullptr;
    return f;
}

// One obstacle's footprint, taken once per rebuild and used twice: for the input hash and for the
// carving. Both therefore see the same values.
struct Carve {
    std::vector<glm::vec3> polygon;
    float minY = 0, maxY = 0;
};
}  // namespace

struct NavigationWorld::Impl {
    // The query points into the mesh. Members are destroyed in reverse order, so declaring the
    // mesh first lets the query go before it.
    Mesh mesh;
    Query query;
    // The walkable cells of the geometry before any obstacle carves them: a rebuild for an
    // obstacle starts from here instead of rasterising the level again.
    Compact uncarved;
    // One query filter per area mask asked for, made once (a filter sets up all its area costs);
    // a deque, so that a filter stays where it is while others are added.
    std::deque<std::pair<int32_t, dtQueryFilter>> filters;
    // The footprints of the mesh's first tile, made with the mesh.
    NearestPolygonQuery::Footprints footprints;
    // Filters are never removed, so a returned reference holds for as long as this Impl does.
    const dtQueryFilter& Filter(int32_t areaMask) {
        for (const auto& [mask, filter] : filters) {
            if (mask == areaMask) return filter;
        }
        return filters.emplace_back(areaMask, FilterFor(areaMask)).second;
    }
};

NavigationWorld::NavigationWorld() : impl_(std::make_unique<Impl>()) {}
NavigationWorld::~NavigationWorld() = default;

NavigationWorld& NavigationWorld::Current() { return World::Current().Get<NavigationWorld>(); }
NavigationWorld& NavigationWorld::Of(World& world) { return world.Get<NavigationWorld>(); }

bool NavigationWorld::HasMesh() const { return impl_->query != nullptr; }

// Obstacles stay registered and the settings stay as they were. With the geometry emptied, Refresh
// has nothing to rebuild until the next Build.
void NavigationWorld::Clear() {
    impl_->uncarved.reset();
    baked_.reset();
    impl_->query.reset();
    impl_->mesh.reset();
    impl_->footprints = {};
    polygonCount_ = 0;
    geometry_ = NavMeshBuilder{};
    ++version_;
}

bool NavigationWorld::Build(const NavMeshBuilder& geometry, const NavMeshBuildSettings& settings,
                            std::shared_ptr<const NavMeshBakeFile> baked, const std::string& source) {
    // Kept as a copy, because later obstacle changes rebuild from it long after the caller's
    // builder may be gone.
    geometry_ = geometry;
    settings_ = settings;
    // The kept cells and the old bake belong to the previous geometry; left in place, Rebuild
    // would start from them.
    impl_->uncarved.reset();
    baked_.reset();
    bakedSource_ = source;
    if (baked || keepBakes_) geometryHash_ = GeometryHash();
    // While bakes are being recorded, a bake passed in is ignored, so that every recorded mesh
    // comes from a real build. Otherwise the bake is used only if its geometry hash matches, since
    // neither its meshes nor its cells fit other geometry.
    if (keepBakes_) {
        bakes_ = NavMeshBakeFile{};
        bakes_.geometry = geometryHash_;
    } else if (baked && baked->geometry != geometryHash_) {
        Debug::LogWarning("[Navigation] the baked navigation mesh of \"" + source +
                          "\" was baked from other geometry: building it from the scene");
    } else {
        baked_ = std::move(baked);
    }
    const bool built = Rebuild(true);
    // Past the first build only a carving obstacle reads the file again.
    if (obstacles_.empty()) baked_.reset();
    return built;
}

// Records one mesh for each obstacle carving by itself, so that a bake also covers those states.
// It works on the geometry of the last Build and does nothing unless bakes are being kept.
void NavigationWorld::BuildEachObstacleAlone() {
    if (!keepBakes_ || geometry_.empty()) return;
    std::vector<bool> was;
    for (NavMeshObstacle* o : obstacles_) was.push_back(o->carving());
    const std::vector<NavMeshObstacle*> all = obstacles_;
    for (NavMeshObstacle* alone : all) {
        // Exactly one flag is on in each round. Rebuild then stores its result in bakes_ under the
        // hash of that footprint.
        for (NavMeshObstacle* o : all) o->SetCarving(o == alone);
        Rebuild();
    }
    for (size_t i = 0; i < all.size(); ++i) all[i]->SetCarving(was[i]);
    // The mesh now shows the last obstacle alone, so the next Refresh has to rebuild it with the
    // restored flags.
    dirty_ = true;
}

// The geometry and the settings, as the build reads them.
NavMeshInputHash NavigationWorld::GeometryHash() const {
    std::vector<uint8_t> in;
    const auto& verts = geometry_.vertices();
    const auto& tris = geometry_.triangles();
    in.reserve(64 + (verts.size() + tris.size()) * 4);
    // The version is part of the hash, so raising it makes older hashes miss. The fixed numbers in
    // Rebuild, such as the merge area, are not hashed, so changing one calls for a new version.
    Put(in, NavMeshBakeFile::kVersion);
    const NavMeshBuildSettings& s = settings_;
    // The settings are listed by hand. One added to the build must be added here too, or a bake
    // made with another value would still match.
    for (float f : {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope, s.cellSize, s.cellHeight}) Put(in, f);
    Put(in, s.minRegionCells);
    // Each array is preceded by its length, so that moving values from the end of one to the start
    // of the other changes the hash.
    Put(in, static_cast<uint64_t>(verts.size()));
    PutArray(in, verts.data(), verts.size());
    Put(in, static_cast<uint64_t>(tris.size()));
    PutArray(in, tris.data(), tris.size());
    return Crypto::Digest::Sha256(in);
}

// Detour gets a copy of the bytes, as DT_TILE_FREE_DATA hands ownership to the mesh while the
// caller's buffer belongs to a bake or to Rebuild. The members are replaced only after both mesh
// and query are ready, so a failure leaves them as they were.
bool NavigationWorld::UseMeshData(const uint8_t* bytes, size_t size, int32_t polygonCount) {
    auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    if (!data) return false;
    std::memcpy(data, bytes, size);
    Mesh mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, static_cast<int>(size), DT_TILE_FREE_DATA))) {
        dtFree(data);
        return false;
    }
    Query query(dtAllocNavMeshQuery());
    // The second argument is the number of search nodes; Reaches relies on it being larger than
    // kMaxPolys. If this fails, the mesh already owns the data and frees it.
    if (!query || dtStatusFailed(query->init(mesh.get(), 4096))) return false;
    impl_->mesh = std::move(mesh);
    impl_->query = std::move(query);
    // The cast selects the const getTile, as Detour keeps the other overload private.
    impl_->footprints = NearestPolygonQuery::FootprintsOf(static_cast<const dtNavMesh&>(*impl_->mesh).getTile(0));
    polygonCount_ = polygonCount;
    return true;
}

// Adding an obstacle twice has no effect, and one that does not carve leaves the mesh as it is.
void NavigationWorld::AddObstacle(NavMeshObstacle& o) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &o) != obstacles_.end()) return;
    obstacles_.push_back(&o);
    if (o.carving()) dirty_ = true;
}

void NavigationWorld::RemoveObstacle(NavMeshObstacle& o) {
    auto it = std::find(obstacles_.begin(), obstacles_.end(), &o);
    if (it == obstacles_.end()) return;
    obstacles_.erase(it);
    if (o.carving()) dirty_ = true;
}

void NavigationWorld::Refresh() {
    for (NavMeshObstacle* o : obstacles_) {
        // Distance is measured from where the obstacle was last carved, not from its last
        // position, so slow drift adds up: at a threshold of 0.1, steps of 0.04 trigger on the
        // third, at 0.12.
        if (o->carving() && glm::distance(o->transform()->position(), o->carvedPosition) > o->carvingMoveThreshold) {
            dirty_ = true;
        }
    }
    if (dirty_ && !geometry_.empty()) Rebuild();
    // Cleared even when there was nothing to build from, and after a failed build, so that a
    // failure is not repeated on every query.
    dirty_ = false;
}

// The old mesh is dropped before anything is tried, so after a failure there is no mesh rather
// than an outdated one. The flag only decides whether a stale bake is reported: in later rebuilds
// a miss is normal, because obstacles move.
bool NavigationWorld::Rebuild(bool first) {
    dirty_ = false;
    ++version_;
    polygonCount_ = 0;
    // The query goes first, because it points into the mesh.
    impl_->query.reset();
    impl_->mesh.reset();
    impl_->footprints = {};
    const auto& verts = geometry_.vertices();
    const auto& tris = geometry_.triangles();
    if (tris.empty()) {
        Debug::LogError("[Navigation] no geometry to build a navigation mesh from");
        return false;
    }
    std::vector<Carve> carves;
    for (NavMeshObstacle* o : obstacles_) {
        if (!o->carving()) continue;
        Carve& c = carves.emplace_back();
        o->Footprint(c.polygon, c.minY, c.maxY);
        // Refresh measures later movement from this point.
        o->carvedPosition = o->transform()->position();
    }
    // The whole input: the geometry's hash and the footprints carved into it.
    NavMeshInputHash input{};
    if (baked_ || keepBakes_) {
        // The footprints go in by order of registration, so the same obstacles registered in
        // another order give another hash. With nothing carved a count of 0 is still hashed, so
        // the result is not simply the geometry's hash.
        std::vector<uint8_t> in(geometryHash_.begin(), geometryHash_.end());
        Put(in, static_cast<uint64_t>(carves.size()));
        for (const Carve& c : carves) {
            Put(in, static_cast<uint64_t>(c.polygon.size()));
            PutArray(in, c.polygon.data(), c.polygon.size());
            Put(in, c.minY);
            Put(in, c.maxY);
        }
        input = Crypto::Digest::Sha256(in);
    }
    if (baked_) {
        // A hit that loads ends the rebuild here. A miss or a mesh that does not load falls
        // through to the full build below.
        if (const auto* m = baked_->Find(input)) {
            if (UseMeshData(m->data.data(), m->data.size(), m->polygonCount)) return true;
            Debug::LogError("[Navigation] the baked navigation mesh of \"" + bakedSource_ +
                            "\" does not load: building it from the scene");
        } else if (first) {
            Debug::LogWarning("[Navigation] the baked navigation mesh of \"" + bakedSource_ +
                              "\" is stale: building it from the scene");
        }
        // The decoded cells are kept in impl_, so the unpacking is done once and later rebuilds
        // for moved obstacles reuse them.
        if (!impl_->uncarved && !obstacles_.empty() && !baked_->uncarved.empty()) {
            impl_->uncarved = Decode(baked_->uncarved);
            if (!impl_->uncarved) {
                Debug::LogError("[Navigation] the baked walkable cells of \"" + bakedSource_ +
                                "\" do not read: building them from the scene");
            }
        }
    }
    const NavMeshBuildSettings& s = settings_;
    const int nv = static_cast<int>(verts.size() / 3);
    const int nt = static_cast<int>(tris.size() / 3);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Recast counts in cells. Height and radius round up and climb rounds down, so that rounding
    // never lets an agent through where its real size would not fit. The default settings give 20
    // cells of height, 4 of climb and 3 of radius.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = s.minRegionCells;
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Compact chf;
    Contours cset(rcAllocContourSet());
    PolyMesh pmesh(rcAllocPolyMesh());
    Detail dmesh(rcAllocPolyMeshDetail());
    bool ok = cset && pmesh && dmesh;
    if (ok && impl_->uncarved) {
        // Carving and eroding write into the field, so they work on a copy and the kept cells stay
        // uncarved for the next rebuild.
        chf = CopyOf(*impl_->uncarved);
        ok = chf != nullptr;
    } else if (ok) {
        Heightfield hf(rcAllocHeightfield());
        chf.reset(rcAllocCompactHeightfield());
        std::vector<unsigned char> areas(static_cast<size_t>(nt), RC_NULL_AREA);
        ok = hf && chf && rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
        if (ok) {
            // Triangles steeper than the slope limit keep RC_NULL_AREA. They are still rasterised,
            // so they block the space without being walkable.
            rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
            ok = rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *hf, cfg.walkableClimb);
        }
        if (ok) {
            // The order matters: the first filter makes low steps walkable, and the next two then
            // take away ledges and places with too little headroom.
            rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
            rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
            rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
            ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf);
        }
        // Kept only where an obstacle may carve later: a map without one never rebuilds.
        if (ok && !obstacles_.empty()) {
            // Copied before the carving below starts, as the field would otherwise already have
            // this rebuild's holes in it.
            impl_->uncarved = CopyOf(*chf);
            if (keepBakes_ && impl_->uncarved) bakes_.uncarved = Encode(*impl_->uncarved);
        }
    }
    if (ok) {
        // Carve before eroding, so that agents keep their radius away from obstacles too.
        for (const Carve& c : carves) {
            // The range starts one climb below the obstacle, so a base slightly above the floor
            // still cuts it: with the base at 0.3 and a climb of 0.4 it starts at -0.1 and takes
            // in a floor at 0.
            rcMarkConvexPolyArea(&ctx, reinterpret_cast<const float*>(c.polygon.data()), static_cast<int>(c.polygon.size()),
                                 c.minY - s.agentClimb, c.maxY, RC_NULL_AREA, *chf);
        }
        // Each step reads what the one before it made, and the chain stops at the first that
        // fails.
        ok = rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
             rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
             rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) &&
             rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) &&
             rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
    }
    // A build that runs through but leaves no polygon, for instance because obstacles cover the
    // whole floor, counts as a failure too.
    if (!ok || pmesh->npolys == 0) {
        Debug::LogError("[Navigation] the geometry gives no walkable navigation mesh");
        return false;
    }
    // Every walkable polygon is area 0 ("Walkable"); its flags are its area's bit.
    for (int i = 0; i < pmesh->npolys; ++i) {
        pmesh->areas[i] = 0;
        // Flag 1 means that an area mask needs its lowest bit set to find anything on a mesh built
        // here: -1 and 1 match, 2 does not.
        pmesh->flags[i] = 1;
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
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Debug::LogError("[Navigation] navigation mesh data could not be created");
        return false;
    }
    // The buffer is released on every return from here on, which is right because UseMeshData
    // works on its own copy.
    std::unique_ptr<unsigned char, Freer<void, dtFree>> made(data);
    // The first mesh for an input is kept and repeats are skipped, so rebuilding the same state
    // does not make the bake grow.
    if (keepBakes_ && !bakes_.Find(input)) {
        bakes_.meshes.push_back({input, pmesh->npolys, std::vector<uint8_t>(data, data + size)});
    }
    if (!UseMeshData(data, static_cast<size_t>(size), pmesh->npolys)) {
        Debug::LogError("[Navigation] navigation mesh could not be initialised");
        return false;
    }
    return true;
}

// The query's words taken two at a time and mixed apart, not one after another through a chain of
// multiplies: the slot only spreads the answers, whichever it is.
size_t NavigationWorld::SlotOf(const NearestQuery& q) {
    uint64_t w[4] = {0, 0, 0, 0};
    std::memcpy(w, q.bits.data(), sizeof q.bits);
    uint64_t h = (w[0] * 0x9e3779b97f4a7c15ull) ^ (w[1] * 0xc2b2ae3d27d4eb4full) ^ (w[2] * 0x165667b19e3779f9ull) ^
                 (w[3] * 0xd6e8feb86659fd93ull);
    h ^= h >> 32;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 29;
    // The mask works as a remainder only if kNearestSlots is a power of two; it also keeps the
    // slot within nearest_, which has exactly that many entries.
    return static_cast<size_t>(h) & (kNearestSlots - 1);
}

// Must run before NearestOnThisMesh, which indexes nearest_ without checking that it has been
// sized. After a version change the islands go along with the answers, because both refer to
// polygons of the old mesh.
void NavigationWorld::KeepAnswersOfThisMesh() {
    if (nearest_.empty()) nearest_.resize(kNearestSlots);
    if (answersVersion_ != version_) {
        for (NearestAnswer& a : nearest_) a.held = false;
        islands_.clear();
        islandsHold_.reset();
    }
    answersVersion_ = version_;
}

std::optional<NavPoint> NavigationWorld::Nearest(glm::vec3 p, glm::vec3 halfExtents, int32_t areaMask) {
    Refresh();
    if (!impl_->query) return std::nullopt;
    KeepAnswersOfThisMesh();
    return NearestOnThisMesh(p, halfExtents, areaMask);
}

// Works as a cache with one entry per slot. Two queries that share a slot push each other out, but
// the whole key is compared, so this costs a new search and never gives a wrong answer.
std::optional<NavPoint> NavigationWorld::NearestOnThisMesh(glm::vec3 p, glm::vec3 halfExtents, int32_t areaMask) {
    NearestQuery key{};
    const float values[6] = {p.x, p.y, p.z, halfExtents.x, halfExtents.y, halfExtents.z};
    // The key takes the floats' bits, so only exactly equal positions share an answer; 0.0 and
    // -0.0 are searched separately.
    std::memcpy(key.bits.data(), values, sizeof values);
    key.bits[6] = static_cast<uint32_t>(areaMask);
    NearestAnswer& slot = nearest_[SlotOf(key)];
    if (slot.held && slot.query == key) return slot.point;
    std::optional<NavPoint> found;
    const dtQueryFilter& filter = impl_->Filter(areaMask);
    dtPolyRef ref = 0;
    glm::vec3 nearest(0.0f);
    // A successful status is not enough: a reference of 0 stands for no polygon.
    if (!dtStatusFailed(NearestPolygonQuery::Find(*impl_->query, &p.x, &halfExtents.x, filter, &ref, &nearest.x, &impl_->footprints)) && ref) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        impl_->mesh->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
        found = NavPoint{nearest, ref, poly->getArea()};
    }
    // A search that found nothing is stored as well, so repeating it costs nothing until the mesh
    // changes.
    slot = NearestAnswer{key, found, true};
    return found;
}

bool NavigationWorld::SamplePosition(glm::vec3 source, float maxDistance, int32_t areaMask, NavPoint& hit) {
    // Negated so that a NaN distance is refused along with zero and negative ones.
    if (!(maxDistance > 0)) return false;
    auto p = Nearest(source, glm::vec3(maxDistance), areaMask);
    // The search covers a box, whose corners lie farther out than maxDistance: for 1 they are
    // about 1.73 away. Points beyond the radius are turned down here.
    if (!p || glm::distance(p->position, source) > maxDistance) return false;
    hit = *p;
    return true;
}

bool NavigationWorld::CalculatePath(glm::vec3 source, glm::vec3 target, int32_t areaMask, NavMeshPath& path) {
    Refresh();
    return CalculatePathRefreshed(source, target, areaMask, path);
}

bool NavigationWorld::CalculatePathRefreshed(glm::vec3 source, glm::vec3 target, int32_t areaMask, NavMeshPath& path) {
    // Cleared before anything can fail, so a false result leaves an empty, invalid path and not
    // the previous one.
    path.ClearCorners();
    if (!impl_->query) return false;
    KeepAnswersOfThisMesh();
    const glm::vec3 extents = PathEndExtents();
    auto start = NearestOnThisMesh(source, extents, areaMask);
    auto end = NearestOnThisMesh(target, extents, areaMask);
    if (!start || !end) return false;
    const dtQueryFilter& filter = impl_->Filter(areaMask);
    dtPolyRef polys[kMaxPolys];
    int npolys = 0;
    dtNavMeshQuery& q = *impl_->query;
    if (dtStatusFailed(q.findPath(start->polygon, end->polygon, &start->position.x, &end->position.x, &filter, polys,
                                  &npolys, kMaxPolys)) ||
        npolys == 0) {
        return false;
    }
    glm::vec3 goal = end->position;
    // When the target cannot be reached, Detour returns the way to the polygon nearest to it. A
    // last polygon other than the target's therefore marks a partial path, and the goal moves to
    // the closest point on that polygon.
    const bool complete = polys[npolys - 1] == end->polygon;
    if (!complete) q.closestPointOnPoly(polys[npolys - 1], &end->position.x, &goal.x, nullptr);
    float straight[kMaxPolys * 3];
    int ncorners = 0;
    // Pulls the polygon corridor tight into corner points, which include the start and the end.
    if (dtStatusFailed(q.findStraightPath(&start->position.x, &goal.x, polys, npolys, straight, nullptr, nullptr,
                                          &ncorners, kMaxPolys, 0))) {
        return false;
    }
    std::vector<glm::vec3> corners;
    corners.reserve(static_cast<size_t>(ncorners));
    for (int i = 0; i < ncorners; ++i) corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    path.Assign(std::move(corners), complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial);
    return true;
}

// A path's ends are found within this box; the reachability answers are keyed by the polygons it finds.
glm::vec3 NavigationWorld::PathEndExtents() const {
    // These are half sizes: an agent of radius 0.5 and height 2 searches 1 to each side and 2 up
    // and down.
    return glm::vec3(settings_.agentRadius * 2.0f, settings_.agentHeight, settings_.agentRadius * 2.0f);
}

namespace {
// The polygon's index in the mesh's one tile, or -1.
int32_t PolygonIndex(const dtNavMesh& mesh, dtPolyRef ref) {
    unsigned int salt = 0, tile = 0, poly = 0;
    mesh.decodePolyId(ref, salt, tile, poly);
    return tile == 0 ? static_cast<int32_t>(poly) : -1;
}
}  // namespace

// Numbers the polygons by connected group, so that reachability becomes a comparison of two
// numbers. Returns null when the mesh does not allow this: it takes a single tile, ground polygons
// only and links that run both ways. A one-way link would make the answer depend on direction,
// which a group number cannot express.
const std::vector<int32_t>* NavigationWorld::IslandsOf(uint16_t includeFlags) {
    const dtNavMesh& mesh = *impl_->mesh;
    const dtMeshTile* tile = mesh.getMaxTiles() == 1 ? mesh.getTile(0) : nullptr;
    // The verdict depends on the mesh alone, so it is worked out once and serves all flag sets
    // until the mesh changes.
    if (!islandsHold_) {
        bool hold = tile && tile->header;
        const auto linksBack = [&](int32_t from, const dtPoly& to) {
            for (unsigned int l = to.firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
                if (PolygonIndex(mesh, tile->links[l].ref) == from) return true;
            }
            return false;
        };
        for (int32_t i = 0; hold && i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            hold = poly.getType() == DT_POLYTYPE_GROUND;
            for (unsigned int l = poly.firstLink; hold && l != DT_NULL_LINK; l = tile->links[l].next) {
                const int32_t n = PolygonIndex(mesh, tile->links[l].ref);
                hold = n >= 0 && n < tile->header->polyCount && linksBack(i, tile->polys[n]);
            }
        }
        islandsHold_ = hold;
    }
    if (!*islandsHold_) return nullptr;
    auto [it, made] = islands_.try_emplace(includeFlags);
    std::vector<int32_t>& islands = it->second;
    // A numbering already made for these flags is returned as it is; a new one starts empty and is
    // filled below.
    if (!made) return &islands;
    // A path search passes into a polygon only when the filter lets it (no flag excluded).
    const auto passes = [&](int32_t i) { return (tile->polys[i].flags & includeFlags) != 0; };
    const int32_t count = tile->header->polyCount;
    // While filling, -1 means not reached yet; afterwards it remains only on polygons the flags do
    // not let through. If polygons 0 and 1 are linked and 2 stands alone, the result is 0, 0, 1.
    islands.assign(static_cast<size_t>(count), -1);
    std::vector<int32_t> open;
    int32_t next = 0;
    for (int32_t seed = 0; seed < count; ++seed) {
        if (islands[static_cast<size_t>(seed)] >= 0 || !passes(seed)) continue;
        islands[static_cast<size_t>(seed)] = next;
        open.assign(1, seed);
        while (!open.empty()) {
            const int32_t at = open.back();
            open.pop_back();
            for (unsigned int l = tile->polys[at].firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
                // Used as an index without a check, because the pass above has confirmed that
                // every link stays within this tile.
                const int32_t n = PolygonIndex(mesh, tile->links[l].ref);
                if (islands[static_cast<size_t>(n)] >= 0 || !passes(n)) continue;
                // Numbered when pushed rather than when popped, so no polygon enters the stack
                // twice.
                islands[static_cast<size_t>(n)] = next;
                open.push_back(n);
            }
        }
        ++next;
    }
    return &islands;
}

bool NavigationWorld::Reaches(glm::vec3 source, glm::vec3 target, int32_t areaMask) {
    Refresh();
    if (!impl_->query) return false;
    KeepAnswersOfThisMesh();
    NavMeshPath probe;
    // A search over a mesh of at most kMaxPolys polygons never runs out of nodes (4096) or of path
    // length, so it ends complete exactly when its two polygons lie on one island.
    const std::vector<int32_t>* islands =
        polygonCount_ > kMaxPolys ? nullptr : IslandsOf(impl_->Filter(areaMask).getIncludeFlags());
    // Without islands a full path search decides, and only a complete path counts as reaching.
    if (!islands) {
        return CalculatePath(source, target, areaMask, probe) && probe.status() == NavMeshPathStatus::PathComplete;
    }
    // Both ends are looked up in full: they are mostly an agent's place and its next destination,
    // whose path comes next from the same answers.
    const glm::vec3 extents = PathEndExtents();
    const auto start = NearestOnThisMesh(source, extents, areaMask);
    const auto end = NearestOnThisMesh(target, extents, areaMask);
    if (!start || !end) return false;
    const auto islandOf = [&](uint64_t polygon) {
        const int32_t index = PolygonIndex(*impl_->mesh, polygon);
        return index >= 0 && static_cast<size_t>(index) < islands->size() ? (*islands)[static_cast<size_t>(index)] : -1;
    };
    const int32_t from = islandOf(start->polygon), to = islandOf(end->polygon);
    // An end without a group has no number to compare, and two values of -1 would look equal, so
    // the search decides here as well.
    if (from < 0 || to < 0) {
        return CalculatePath(source, target, areaMask, probe) && probe.status() == NavMeshPathStatus::PathComplete;
    }
    return from == to;
}

NavPoint NavigationWorld::MoveAlongSurface(const NavPoint& from, glm::vec3 to, int32_t areaMask) {
    Refresh();
    return MoveAlongSurfaceRefreshed(from, to, areaMask);
}

NavPoint NavigationWorld::MoveAlongSurfaceRefreshed(const NavPoint& from, glm::vec3 to, int32_t areaMask) {
    // A point kept from before a rebuild may name a polygon that is gone; it is then handed back
    // unchanged.
    if (!impl_->query || !impl_->mesh->isValidPolyRef(from.polygon)) return from;
    const dtQueryFilter& filter = impl_->Filter(areaMask);
    glm::vec3 result = from.position;
    // Receives the polygons crossed on the way; the last one is taken as the polygon under the new
    // point.
    dtPolyRef visited[16];
    int nvisited = 0;
    if (dtStatusFailed(impl_->query->moveAlongSurface(from.polygon, &from.position.x, &to.x, &filter, &result.x, visited,
                                                      &nvisited, 16)) ||
        nvisited == 0) {
        return from;
    }
    NavPoint out{result, visited[nvisited - 1], from.area};
    float h = result.y;
    // moveAlongSurface does not fit the height to the surface, so it is looked up separately. If
    // that fails, the height from the move stays.
    if (dtStatusSucceed(impl_->query->getPolyHeight(out.polygon, &result.x, &h))) out.position.y = h;
    return out;
}

NavMeshTriangulation NavigationWorld::CalculateTriangulation() {
    Refresh();
    NavMeshTriangulation out;
    if (!impl_->mesh) return out;
    const dtNavMesh& mesh = *impl_->mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // A tile slot without a header holds no data.
        if (!tile || !tile->header) continue;
        // Each tile numbers its vertices from 0, so its indices are shifted by the vertices
        // already put out.
        const auto base = static_cast<int32_t>(out.vertices.size());
        for (int v = 0; v < tile->header->vertCount; ++v) {
            out.vertices.emplace_back(tile->verts[v * 3], tile->verts[v * 3 + 1], tile->verts[v * 3 + 2]);
        }
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Off-mesh connections are polygons in Detour too, but have no surface to draw.
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            // Splits a convex polygon into a fan around its first vertex: corners 0, 1, 2, 3 give
            // 0, 1, 2 and 0, 2, 3. One area goes out per triangle, so areas is a third as long as
            // indices.
            for (int k = 2; k < poly.vertCount; ++k) {
                out.indices.insert(out.indices.end(), {base + poly.verts[0], base + poly.verts[k - 1], base + poly.verts[k]});
                out.areas.push_back(poly.getArea());
            }
        }
    }
    return out;
}

}  // namespace Engine::AI
