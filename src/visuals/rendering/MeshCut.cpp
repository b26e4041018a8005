/*
 * Splits a mesh by a plane into two objects. Cut moves the plane into the victim's local space and
 * sorts each triangle into the left or right maker; SplitTriangle handles those that straddle the
 * plane and records each crossing as a segment in capPoints. BuildCaps chains these segments into
 * polygons, and FillCap turns each polygon into triangles for both makers. The stages share one
 * Statics object, so their order matters: the makers and capPoints are emptied first, and the caps
 * must be in before the meshes are taken.
 */
#include "visuals/rendering/MeshCut.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace Fieldhaven::Brackwise::TechArt {

namespace {

using Triangle = MeshMaker::Triangle;
using State = MeshCut::Statics;

// One vertex with all its channels, so that splitting and swapping cannot separate a position from
// its uv, normal or tangent.
struct Corner {
    glm::vec3 position{0};
    glm::vec2 uv{0};
    glm::vec3 normal{0};
    glm::vec4 tangent{0};
};

Corner Get(const Triangle& t, int i) { return {t.vertices[i], t.uvs[i], t.normals[i], t.tangents[i]}; }
void Put(Triangle& t, int i, const Corner& c) {
    t.vertices[i] = c.position;
    t.uvs[i] = c.uv;
    t.normals[i] = c.normal;
    t.tangents[i] = c.tangent;
}

// The plane's normal is the caller's direction negated, so its positive side is the part behind
// that direction.
bool Left(const State& s, glm::vec3 p) { return s.cutPlane.GetSide(p); }

// Corners 0 and 2 swap when the winding faces away from the corners' mean normal.
void Orient(Triangle& t) {
    // Corners (0,0,0), (1,0,0), (0,1,0) give a face of (0,0,1); with normals of (0,0,-1) the dot
    // product is -1 and the swap reverses the winding. Zero normals give 0 and keep it.
    const glm::vec3 face = glm::cross(t.vertices[1] - t.vertices[0], t.vertices[2] - t.vertices[0]);
    const glm::vec3 mean = (t.normals[0] + t.normals[1] + t.normals[2]) / 3.0f;
    if (glm::dot(face, mean) < 0) {
        std::swap(t.vertices[0], t.vertices[2]);
        std::swap(t.uvs[0], t.uvs[2]);
        std::swap(t.normals[0], t.normals[2]);
        std::swap(t.tangents[0], t.tangents[2]);
    }
}

// The triangle is taken by value, so turning it does not alter the caller's copy.
void AddOriented(MeshMaker& maker, Triangle t, int32_t submesh) {
    Orient(t);
    maker.AddTriangle(t, submesh);
}

// The point where the edge a→b meets the plane, by the ray's distance over the edge's length; a
// zero-length edge (or one parallel to the plane) stays at a.
Corner OnPlane(const State& s, const Corner& a, const Corner& b) {
    const glm::vec3 e = b.position - a.position;
    const float len = glm::length(e);
    float f = 0.0f;
    if (len > 0) {
        const glm::vec3 dir = e / len;
        const float denom = glm::dot(s.cutPlane.normal, dir);
        // For the plane y = 1 (normal (0,1,0), distance -1) and an edge from y = 0 to y = 4, k is
        // 1 and f is 1/4, which puts the point at y = 1. The same f blends every channel.
        const float k = denom == 0.0f ? 0.0f : -(glm::dot(s.cutPlane.normal, a.position) + s.cutPlane.distance) / denom;
        f = k / len;
    }
    return {a.position + (b.position - a.position) * f, a.uv + (b.uv - a.uv) * f, a.normal + (b.normal - a.normal) * f,
            a.tangent + (b.tangent - a.tangent) * f};
}

// Expects corners on both sides of the plane, which leaves one corner alone and a pair opposite.
// Cut sends other triangles straight to a maker.
void SplitTriangle(State& s, int32_t submesh) {
    // The side buffers still hold corners from earlier splits; only the slots below these counts
    // belong to this triangle.
    int nLeft = 0, nRight = 0;
    for (int i = 0; i < 3; ++i) {
        s.sideFlags[i] = Left(s, s.triangleBuffer.vertices[i]);
        const Corner c = Get(s.triangleBuffer, i);
        if (s.sideFlags[i]) {
            Put(s.leftBuffer, nLeft++, c);
        } else {
            Put(s.rightBuffer, nRight++, c);
        }
    }
    const bool loneLeft = nLeft == 1;
    const Corner lone = loneLeft ? Get(s.leftBuffer, 0) : Get(s.rightBuffer, 0);
    const Corner p0 = loneLeft ? Get(s.rightBuffer, 0) : Get(s.leftBuffer, 0);
    const Corner p1 = loneLeft ? Get(s.rightBuffer, 1) : Get(s.leftBuffer, 1);
    Put(s.triangleBuffer, 0, lone);
    Put(s.triangleBuffer, 1, p0);
    Put(s.triangleBuffer, 2, p1);

    const Corner n0 = OnPlane(s, lone, p0);
    const Corner n1 = OnPlane(s, lone, p1);
    Put(s.cutBuffer, 0, n0);
    Put(s.cutBuffer, 1, n1);
    // capPoints is a list of pairs: an even index and the one after it form one segment. Both ends
    // are added together or not at all, for instance when the plane only touches the lone corner.
    if (!MeshCut::SamePoint(n0.position, n1.position)) {
        s.capPoints.push_back(n0.position);
        s.capPoints.push_back(n1.position);
    }

    auto make = [](const Corner& a, const Corner& b, const Corner& c) {
        Triangle t;
        Put(t, 0, a);
        Put(t, 1, b);
        Put(t, 2, c);
        return t;
    };
    MeshMaker& loneSide = loneLeft ? s.leftMaker : s.rightMaker;
    MeshMaker& pairSide = loneLeft ? s.rightMaker : s.leftMaker;
    // The lone corner keeps one triangle. The four-sided rest, p0, p1, n1, n0, is divided along
    // the line from p0 to n1.
    AddOriented(loneSide, make(lone, n0, n1), submesh);
    AddOriented(pairSide, make(p0, n0, n1), submesh);
    AddOriented(pairSide, make(p0, p1, n1), submesh);
}

bool Used(const State& s, int32_t i) { return std::find(s.usedSegments.begin(), s.usedSegments.end(), i) != s.usedSegments.end(); }

// Consumes capPolygon, which must arrive non-empty and with its first index repeated at the end.
void FillCap(State& s) {
    auto& poly = s.capPolygon;
    const glm::vec3 n = s.cutPlane.normal;
    glm::vec3 centre(0);
    for (int32_t i : poly) centre += s.capPoints[static_cast<size_t>(i)];
    centre /= static_cast<float>(poly.size());
    glm::vec3 w(n.y, -n.x, n.z);
    // Along ±z that axis is the normal itself and every cap UV would collapse to one point.
    if (std::abs(n.x) < 1e-6f && std::abs(n.y) < 1e-6f) w = glm::vec3(1, 0, 0);
    const glm::vec3 a = glm::cross(n, w);
    // The centre maps to (0.5, 0.5). For a normal of (0,1,0), w is (1,0,0), so a point one unit
    // along x from the centre gets (0.5, 1.5).
    auto uvOf = [&](glm::vec3 q) { return glm::vec2(glm::dot(q - centre, a) + 0.5f, glm::dot(q - centre, w) + 0.5f); };

    size_t i = 0;
    // Each turn emits three neighbouring entries and erases the middle one, so the loop ends when
    // two are left. A closed square a b c d a gives a b c, then c d a, and last a a c, which has
    // no area.
    while (poly.size() > 2) {
        const size_t count = poly.size();
        Triangle& t = s.cutBuffer;
        for (int k = 0; k < 3; ++k) {
            const glm::vec3 q = s.capPoints[static_cast<size_t>(poly[(i + static_cast<size_t>(k)) % count])];
            t.vertices[k] = q;
            t.uvs[k] = uvOf(q);
            t.tangents[k] = glm::vec4(0);
            // The left part lies on the side the plane normal points to, so its cap faces the
            // opposite way; the right part's cap faces along the normal.
            t.normals[k] = -n;
        }
        Orient(t);
        s.leftMaker.AddTriangle(t, s.capSubmeshIndex);
        for (auto& nn : t.normals) nn = n;
        Orient(t);
        s.rightMaker.AddTriangle(t, s.capSubmeshIndex);
        poly.erase(poly.begin() + static_cast<std::ptrdiff_t>((i + 1) % count));
        i = (i + 1) % poly.size();
    }
}

// Each round takes an unused segment as a seed and grows it at both ends, so separate outlines in
// one cut get separate caps.
void BuildCaps(State& s) {
    s.usedSegments.clear();
    s.capPolygon.clear();
    const auto points = static_cast<int32_t>(s.capPoints.size());
    for (int32_t i = 0; i + 1 < points; i += 2) {
        if (Used(s, i)) continue;
        s.capPolygon = {i, i + 1};
        s.usedSegments.push_back(i);
        s.usedSegments.push_back(i + 1);
        glm::vec3 start = s.capPoints[static_cast<size_t>(i)];
        glm::vec3 end = s.capPoints[static_cast<size_t>(i + 1)];
        bool changed = true;
        // Segments come in triangle order, not outline order, so passes repeat until one adds
        // nothing.
        while (changed) {
            changed = false;
            for (int32_t j = 0; j + 1 < points; j += 2) {
                if (Used(s, j)) continue;
                const glm::vec3 pj = s.capPoints[static_cast<size_t>(j)];
                const glm::vec3 pk = s.capPoints[static_cast<size_t>(j + 1)];
                if (!(MeshCut::SamePoint(start, pj) || MeshCut::SamePoint(start, pk) || MeshCut::SamePoint(end, pj) ||
                      MeshCut::SamePoint(end, pk))) {
                    continue;
                }
                s.usedSegments.push_back(j);
                s.usedSegments.push_back(j + 1);
                changed = true;
                // The shared point is already in the polygon, so only the segment's far end is
                // added. With 0,1 as A-B and 2,3 as C-A, start A matches index 3, so index 2 goes
                // to the front and start becomes C.
                if (MeshCut::SamePoint(start, pj)) {
                    s.capPolygon.insert(s.capPolygon.begin(), j + 1);
                    start = pk;
                } else if (MeshCut::SamePoint(start, pk)) {
                    s.capPolygon.insert(s.capPolygon.begin(), j);
                    start = pj;
                } else if (MeshCut::SamePoint(end, pj)) {
                    s.capPolygon.push_back(j + 1);
                    end = pk;
                } else {
                    s.capPolygon.push_back(j);
                    end = pj;
                }
            }
        }
        // A-B, B-C, C-A chain to indices 4, 0, 1, 3, whose ends are both C, so the last becomes 4.
        // A chain that does not meet itself is closed by a straight edge back to its first point.
        if (MeshCut::SamePoint(s.capPoints[static_cast<size_t>(s.capPolygon.front())],
                               s.capPoints[static_cast<size_t>(s.capPolygon.back())])) {
            s.capPolygon.back() = s.capPolygon.front();
        } else {
            s.capPolygon.push_back(s.capPolygon.front());
        }
        FillCap(s);
    }
}

}  // namespace

bool MeshCut::SamePoint(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    // The squared limit means a distance of about 0.00001, in the victim's local units for cut
    // points.
    return glm::dot(d, d) < 9.99999944e-11f;
}

std::array<Engine::GameObject*, 2> MeshCut::Cut(Engine::GameObject* victim, glm::vec3 anchorPoint, glm::vec3 normalDirection, bool cap,
                                                const std::shared_ptr<Render::Material>& capMaterial) {
    auto* filter = victim ? victim->GetComponent<Render::MeshFilter>() : nullptr;
    auto* renderer = victim ? victim->GetComponent<Render::MeshRenderer>() : nullptr;
    if (!filter || !filter->sharedMesh || !renderer) {
        Engine::Debug::LogError("[MeshCut] the victim needs a mesh filter with a mesh and a mesh renderer");
        return {nullptr, nullptr};
    }
    State& s = Engine::World::Current().Statics<MeshCut>();
    Engine::Transform* vt = victim->transform();
    // With no rotation and a direction of (0,1,0), the local normal is (0,-1,0), so vertices below
    // the anchor go left.
    const glm::vec3 localNormal = glm::inverse(vt->rotation()) * -normalDirection;
    s.cutPlane = Render::Plane(localNormal, vt->InverseTransformPoint(anchorPoint));

    const std::shared_ptr<Render::Mesh> source = filter->sharedMesh;
    s.leftMaker.Clear();
    s.rightMaker.Clear();
    s.capPoints.clear();
    const auto& positions = source->vertices;
    const auto& normals = source->normals;
    const auto& uvs = source->uv;
    const auto& tangents = source->tangents;
    const size_t count = positions.size();
    for (int32_t sub = 0; sub < source->subMeshCount(); ++sub) {
        const auto& indices = source->GetTriangles(sub);
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            bool valid = true;
            for (int k = 0; k < 3; ++k) {
                const int32_t idx = indices[i + static_cast<size_t>(k)];
                // One index out of range drops the whole triangle before any channel is read with
                // it.
                if (idx < 0 || static_cast<size_t>(idx) >= count) {
                    valid = false;
                    break;
                }
                const auto u = static_cast<size_t>(idx);
                s.triangleBuffer.vertices[k] = positions[u];
                // A missing channel is filled with zeros, so the makers receive complete corners.
                s.triangleBuffer.normals[k] = u < normals.size() ? normals[u] : glm::vec3(0);
                s.triangleBuffer.uvs[k] = u < uvs.size() ? uvs[u] : glm::vec2(0);
                s.triangleBuffer.tangents[k] = u < tangents.size() ? tangents[u] : glm::vec4(0);
            }
            if (!valid) continue;
            const bool l0 = Left(s, s.triangleBuffer.vertices[0]);
            const bool l1 = Left(s, s.triangleBuffer.vertices[1]);
            const bool l2 = Left(s, s.triangleBuffer.vertices[2]);
            if (l0 == l1 && l1 == l2) {
                (l0 ? s.leftMaker : s.rightMaker).AddTriangle(s.triangleBuffer, sub);
            } else {
                SplitTriangle(s, sub);
            }
        }
    }

    std::vector<std::shared_ptr<Render::Material>> materials = renderer->sharedMaterials();
    const std::string capName = capMaterial ? capMaterial->name() : std::string();
    // The cap material is matched by name against the last slot only, and is appended even when no
    // caps are asked for.
    if (capMaterial && (materials.empty() || !materials.back() || materials.back()->name() != capName)) {
        materials.push_back(capMaterial);
    }
    // Caps use the last slot: two materials plus a new cap material give 2. With no materials at
    // all this is -1, and MeshMaker ignores the cap triangles.
    s.capSubmeshIndex = static_cast<int32_t>(materials.size()) - 1;
    if (cap) BuildCaps(s);

    auto left = s.leftMaker.GetMesh();
    left->name = "Split Mesh Left";
    auto right = s.rightMaker.GetMesh();
    right->name = "Split Mesh Right";
    victim->SetName("left side");
    filter->sharedMesh = left;

    Engine::GameObject* other = Engine::GameObject::Create("right side");
    other->transform()->SetPosition(vt->position());
    other->transform()->SetRotation(vt->rotation());
    other->AddComponent<Render::MeshFilter>()->sharedMesh = right;
    auto* otherRenderer = other->AddComponent<Render::MeshRenderer>();
    if (vt->parent()) other->transform()->SetParent(vt->parent(), true);
    // Copied after parenting, when both objects share a parent and equal local scales mean the
    // same thing.
    other->transform()->SetLocalScale(vt->localScale());
    renderer->SetSharedMaterials(materials);
    // Both halves take the same list because their triangles keep the source's submesh numbers.
    otherRenderer->SetSharedMaterials(materials);
    return {victim, other};
}

}  // namespace Fieldhaven::Brackwise::TechArt
