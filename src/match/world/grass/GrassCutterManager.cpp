/*
 * Keeps the list of enabled cutter controllers and hands out consecutive render queues on even
 * frames.
 */
#include "match/world/grass/GrassCutterManager.h"

#include <algorithm>

#include "match/world/grass/GrassCutterController.h"
#include "platform/render/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace Quillory::Match {

void GrassCutterManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GrassCutterManager>("GrassCutterManager");
}

void GrassCutterManager::Add(GrassCutterController& c) {
    // A second entry would take two queues for one controller.
    for (const auto& r : grassCutterControllers) {
        if (r.Get() == &c) return;
    }
    grassCutterControllers.emplace_back(&c);
}

void GrassCutterManager::Remove(const GrassCutterController& c) {
    std::erase_if(grassCutterControllers, [&c](const auto& r) { return !r || r.Get() == &c; });
}

void GrassCutterManager::Update() {
    if (Engine::Time::frameCount() % 2 != 0) return;
    // Must come before the sort, whose comparison dereferences both entries.
    std::erase_if(grassCutterControllers, [](const auto& r) { return !r; });
    // Equal distances keep their order, so such objects do not swap queues between passes.
    std::stable_sort(grassCutterControllers.begin(), grassCutterControllers.end(),
                     [](const auto& a, const auto& b) { return a->distanceToCamera > b->distanceToCamera; });
    int32_t queue = kBaseQueue;
    // Three controllers get 2454, 2455 and 2456, the nearest one last.
    for (const auto& c : grassCutterControllers) c->UpdateRenderQueues(queue++);
}

}  // namespace Quillory::Match
