/*
 * Groups the meshes below this object by grid cell and passes each group to static batching with
 * this object as the root. CollectMeshObjects supplies the candidates once, and MakeStatic then
 * filters them anew for each cell. A grid size of 1 or less turns the grid off and makes a single
 * batch.
 */
#include "visuals/rendering/ZTMB_Static.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/StaticBatchingUtility.h"
#include "platform/render/RenderRecord.h"
#include "visuals/rendering/GridBox.h"
#include "visuals/rendering/LightmapTarget.h"

namespace Fieldhaven::Brackwise::TechArt {

namespace {
// Transform, mesh filter and mesh renderer, or those and a lightmap target.
bool PlainStatic(const Engine::GameObject* go) {
    // The count stands in for a check of the component types: an object with a further component,
    // such as a script, is left out of the grid batches.
    const size_t n = go->components().size();
    return n == 3 || (n == 4 && go->GetComponent<Quillory::LightmapTarget>() != nullptr);
}
}  // namespace

void ZTMB_Static::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ZTMB_Static>("ZTMB_Static")
        .Field("minBounds", &ZTMB_Static::minBounds)
        .Field("maxBounds", &ZTMB_Static::maxBounds)
        .Field("gridSize", &ZTMB_Static::gridSize);
}

std::vector<Engine::GameObject*> ZTMB_Static::CollectMeshObjects() const {
    std::vector<Engine::GameObject*> out;
    for (auto* f : GetComponentsInChildren<Render::MeshFilter>(true)) {
        if (!f->sharedMesh) continue;
        // Comparing with the last entry is enough to list an object once when its filters come one
        // after another.
        if (out.empty() || out.back() != f->gameObject()) out.push_back(f->gameObject());
    }
    return out;
}

void ZTMB_Static::MakeStatic() {
    const std::vector<Engine::GameObject*> objects = CollectMeshObjects();
    const GridBox grid{minBounds, maxBounds, gridSize};
    if (gridSize > 1) {
        const glm::ivec3 c = grid.Counts();
        // The bounds are inclusive on all three axes, so counts of 2, 0 and 1 visit 3 * 1 * 2 = 6
        // cells. Every object is tested in each of them, so a small grid size makes the start
        // slower.
        for (int32_t i = 0; i <= c.x; ++i) {
            for (int32_t j = 0; j <= c.y; ++j) {
                for (int32_t k = 0; k <= c.z; ++k) {
                    const Render::Bounds cell = grid.Cell(i, j, k);
                    std::vector<Engine::GameObject*> members;
                    for (auto* go : objects) {
                        auto* r = go->GetComponent<Render::MeshRenderer>();
                        // The centre of the world bounds decides, so a mesh reaching over a cell
                        // border is not cut or shared out by its extent.
                        if (!r || !PlainStatic(go) || !GridBox::InCell(cell, r->bounds().center)) continue;
                        auto* f = go->GetComponent<Render::MeshFilter>();
                        // The filter and its mesh need no null test here, as CollectMeshObjects
                        // lists only objects that have both.
                        if (f->sharedMesh->vertexCount() > 0) members.push_back(go);
                    }
                    if (!members.empty()) Render::StaticBatchingUtility::Combine(members, gameObject());
                }
            }
        }
    } else {
        // The whole list goes in as collected, without the component, renderer and vertex tests of
        // the grid route.
        Render::StaticBatchingUtility::Combine(objects, gameObject());
    }
    Render::CollectGarbageAndUnloadAssets();
}

void ZTMB_Static::OnDisable() {
    Engine::Debug::Log("Disable");
    Render::CollectGarbageAndUnloadAssets();
}

void ZTMB_Static::OnDrawGizmosSelected() const { GridBox{minBounds, maxBounds, gridSize}.DrawOverlay(); }

}  // namespace Fieldhaven::Brackwise::TechArt
