/*
 * Splits each listed object submesh by submesh: the submesh becomes a mesh of its own, is cut
 * along the x planes, and the resulting parts are then cut along the z planes. RunSplit drives
 * this and afterwards sorts the parts collected in splitted, keeping those with vertices and
 * destroying the rest. The source object is only hidden, which lets Restore destroy the parts and
 * show it again.
 */
#include "visuals/rendering/ZTMB_Splitter.h"

#include <set>
#include <unordered_map>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRecord.h"
#include "visuals/rendering/GridBox.h"
#include "visuals/rendering/MeshCut.h"

namespace Fieldhaven::Brackwise::TechArt {

namespace {

// Puts a piece exactly over its source. The vertices are still in the source's local space, so the
// piece needs an identity local transform under it. A null piece is ignored, as a cut may leave
// one side without an object.
void AttachUnder(Engine::GameObject* piece, Engine::Transform* source) {
    if (!piece) return;
    piece->transform()->SetParent(source, false);
    piece->transform()->SetLocalPosition(glm::vec3(0));
    piece->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    piece->transform()->SetLocalScale(glm::vec3(1));
}

// The submesh's own vertices in order of first use, zero texture coordinates, fresh normals.
std::shared_ptr<Render::Mesh> Extract(const Render::Mesh& source, int32_t submesh) {
    auto mesh = std::make_shared<Render::Mesh>();
    std::unordered_map<int32_t, int32_t> remap;
    std::vector<int32_t> indices;
    for (int32_t idx : source.GetTriangles(submesh)) {
        if (idx < 0 || idx >= source.vertexCount()) continue;
        // The current vertex count is offered as the new index and kept only if the old index was
        // not seen before. Old indices 7, 9, 7 become 0, 1, 0, with two vertices stored.
        auto [it, fresh] = remap.emplace(idx, static_cast<int32_t>(mesh->vertices.size()));
        if (fresh) mesh->vertices.push_back(source.vertices[static_cast<size_t>(idx)]);
        indices.push_back(it->second);
    }
    // Drops a trailing incomplete triangle: 8 indices become 6.
    indices.resize(indices.size() - indices.size() % 3);
    mesh->uv.assign(mesh->vertices.size(), glm::vec2(0));
    mesh->triangles = std::move(indices);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

void ZTMB_Splitter::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ZTMB_Splitter>("ZTMB_Splitter")
        .Field("minBounds", &ZTMB_Splitter::minBounds)
        .Field("maxBounds", &ZTMB_Splitter::maxBounds)
        .Field("gridSize", &ZTMB_Splitter::gridSize);
}

void ZTMB_Splitter::RunSplit() {
    splitted.clear();
    // Walks a copy, so the loop does not depend on the member list staying unchanged while objects
    // are split.
    for (const auto& o : std::vector<Engine::Ref<Engine::GameObject>>(objectsToSplit)) {
        if (o) Split(o.Get(), gridSize);
    }
    // Sorted into two lists first and destroyed afterwards, since a piece can stand in splitted
    // more than once and must not be examined after its destruction.
    std::vector<Engine::Ref<Engine::GameObject>> kept, empty;
    for (const auto& piece : splitted) {
        if (!piece) continue;
        auto* filter = piece->GetComponent<Render::MeshFilter>();
        if (filter && filter->sharedMesh && filter->sharedMesh->vertexCount() > 0) {
            piece->SetName("split");
            kept.push_back(piece);
        } else {
            empty.push_back(piece);
        }
    }
    splitted = std::move(kept);
    DestroyListed(empty);
    Render::CollectGarbageAndUnloadAssets();
}

void ZTMB_Splitter::Split(Engine::GameObject* object, float g) {
    auto* filter = object ? object->GetComponent<Render::MeshFilter>() : nullptr;
    auto* renderer = object ? object->GetComponent<Render::MeshRenderer>() : nullptr;
    if (!filter || !filter->sharedMesh || !renderer) return;
    // Its own share of the mesh keeps it alive through all the cuts.
    const std::shared_ptr<Render::Mesh> source = filter->sharedMesh;
    const GridBox grid{minBounds, maxBounds, g};
    const glm::ivec3 counts = grid.Counts();
    const glm::vec3 origin = grid.Origin();
    Engine::Transform* sourceTransform = object->transform();
    for (int32_t c = 0; c < source->subMeshCount(); ++c) {
        const auto& materials = renderer->sharedMaterials();
        // A submesh beyond the material list gets no material.
        std::shared_ptr<Render::Material> material = c < static_cast<int32_t>(materials.size()) ? materials[static_cast<size_t>(c)] : nullptr;
        Engine::GameObject* piece = Engine::GameObject::Create(object->name());
        piece->AddComponent<Render::MeshFilter>()->sharedMesh = Extract(*source, c);
        piece->AddComponent<Render::MeshRenderer>()->SetSharedMaterial(material);
        if (g <= 1) continue;

        std::vector<Engine::Ref<Engine::GameObject>> column;
        Engine::GameObject* current = piece;
        // The bound is inclusive, giving one plane more than the count: with origin 0, size 150
        // and a count of 2 the planes lie at 0, 150 and 300. The second part of each cut goes on
        // to the next plane, and the loop ends early when there is none.
        for (int32_t i = 0; i <= counts.x && current; ++i) {
            auto result = MeshCut::Cut(current, {origin.x + static_cast<float>(i) * g, 0, 0}, {1, 0, 0}, false, material);
            AttachUnder(result[0], sourceTransform);
            current = result[1];
            // These second parts are the input of the z pass below; an empty entry is passed over
            // there by the test on current.
            column.emplace_back(result[1]);
            splitted.emplace_back(result[0]);
            splitted.emplace_back(result[1]);
        }
        for (const auto& start : column) {
            current = start.Get();
            for (int32_t k = 0; k <= counts.z && current; ++k) {
                auto result = MeshCut::Cut(current, {0, 0, origin.z + static_cast<float>(k) * g}, {0, 0, 1}, false, material);
                AttachUnder(result[0], sourceTransform);
                current = result[1];
                splitted.emplace_back(result[0]);
                splitted.emplace_back(result[1]);
            }
            // What remains after the last z plane has not been attached yet, as the loop attaches
            // only first parts.
            AttachUnder(current, sourceTransform);
        }
    }
    // Hidden rather than destroyed, because Restore switches this same renderer back on.
    renderer->SetEnabled(false);
}

void ZTMB_Splitter::Restore() {
    DestroyListed(splitted);
    for (const auto& o : objectsToSplit) {
        if (!o) continue;
        if (auto* r = o->GetComponent<Render::MeshRenderer>()) r->SetEnabled(true);
    }
    splitted.clear();
}

void ZTMB_Splitter::DestroyListed(std::vector<Engine::Ref<Engine::GameObject>>& pieces) {
    // Instance ids already handled, so that a piece listed twice is destroyed once.
    std::set<int64_t> done;
    for (const auto& p : pieces) {
        if (!p || !done.insert(p->GetInstanceID()).second) continue;
        world()->DestroyImmediate(p.Get());
    }
    pieces.clear();
}

void ZTMB_Splitter::OnDrawGizmosSelected() const { GridBox{minBounds, maxBounds, gridSize}.DrawOverlay(); }

}  // namespace Fieldhaven::Brackwise::TechArt
