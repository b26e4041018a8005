/*
 * On Awake, collects the particle systems under the world's root objects, numbers their renderers'
 * sorting orders by material, and plays them all. Systems that do not play on awake are stopped
 * again by a coroutine after the warm-up.
 */
#include "visuals/ParticlesManager.h"

#include <memory>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"

namespace Quillory {

void ParticlesManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ParticlesManager>("ParticlesManager");
}

// The null renderer has no culling to switch: every system already simulates while unseen.
void ParticlesManager::Awake() {
    systems_.clear();
    for (Engine::GameObject* root : world()->RootObjects())
        for (auto* ps : root->GetComponentsInChildren<Particles::ParticleSystem>()) systems_.emplace_back(ps);
    std::vector<const Render::Material*> order;
    for (const auto& ref : systems_) {
        auto* r = ref->GetComponent<Particles::ParticleSystemRenderer>();
        if (!r) continue;
        const Render::Material* m = r->sharedMaterial().get();
        // Renderers with materials A, B, A get orders 0, 1, 0; those without a material share one
        // order as well, since null is compared like any other pointer.
        size_t k = 0;
        while (k < order.size() && order[k] != m) ++k;
        if (k == order.size()) order.push_back(m);
        r->sortingOrder = static_cast<int32_t>(k);
    }
    std::vector<Engine::Ref<Particles::ParticleSystem>> toStop;
    for (const auto& ref : systems_) {
        if (!ref->main.playOnAwake) toStop.push_back(ref);
        ref->Play(false);
    }
    StartCoroutine(StopAfterWarmUp(std::move(toStop)));
}

// The list is taken by value because the coroutine outlives Awake, and each reference is tested
// again since a system may be destroyed during the wait.
Engine::Routine ParticlesManager::StopAfterWarmUp(std::vector<Engine::Ref<Particles::ParticleSystem>> toStop) {
    co_await Engine::WaitForSeconds(kWarmUpSeconds);
    for (const auto& ps : toStop)
        if (ps) ps->Stop(false);
}

}  // namespace Quillory
