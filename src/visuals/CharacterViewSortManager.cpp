/*
 * Keeps the list of enabled character controllers and hands each a render queue by camera
 * distance. Update calls Sort on even frames when a camera position is available. Sort orders by
 * the distances stored earlier, then each controller measures its new distance while taking its
 * queue, so the order lags one pass behind.
 */
#include "visuals/CharacterViewSortManager.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "visuals/CharacterViewSortController.h"

namespace Quillory {

void CharacterViewSortManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CharacterViewSortManager>("CharacterViewSortManager");
}

CharacterViewSortManager* CharacterViewSortManager::Instance() {
    return Engine::World::Current().Statics<CharacterViewSortManager>().instance.Get();
}

void CharacterViewSortManager::Awake() {
    world()->Statics<CharacterViewSortManager>().instance = this;
}

void CharacterViewSortManager::OnDestroy() {
    auto& s = world()->Statics<CharacterViewSortManager>();
    // Clears the slot only if it still points here, so a manager that has since taken over stays
    // registered.
    if (s.instance.Get() == this) s.instance = nullptr;
}

void CharacterViewSortManager::Add(CharacterViewSortController* c) {
    for (const auto& r : controllers_)
        if (r.Get() == c) return;
    controllers_.emplace_back(c);
}

void CharacterViewSortManager::RemoveController(CharacterViewSortController* c) {
    // Empty references are swept out along with the requested one.
    controllers_.erase(std::remove_if(controllers_.begin(), controllers_.end(),
                                      [c](const auto& r) { return r.Get() == c || !r; }),
                       controllers_.end());
}

void CharacterViewSortManager::Sort(glm::vec3 camera) {
    // Must come before the sort, whose comparison dereferences both references without a check.
    controllers_.erase(std::remove_if(controllers_.begin(), controllers_.end(), [](const auto& r) { return !r; }),
                       controllers_.end());
    // By the distances of the previous pass; equal ones keep their order.
    std::stable_sort(controllers_.begin(), controllers_.end(),
                     [](const auto& a, const auto& b) { return a->DistanceSqr() < b->DistanceSqr(); });
    // With a base of 3030, three controllers get 3030, 3031 and 3032, nearest first.
    int32_t queue = baseQueue;
    for (const auto& r : controllers_) r->UpdateRenderQueues(queue++, camera);
}

void CharacterViewSortManager::Update() {
    if (Engine::Time::frameCount() % 2 != 0 || !cameraPosition) return;
    if (auto camera = cameraPosition()) Sort(*camera);
}

}  // namespace Quillory
