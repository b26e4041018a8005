#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}
namespace Particles {
class ParticleSystem;
}

namespace Quillory {

// When the scene starts: gives particle renderers one sorting order per shared material (in order
// of first appearance) and runs every particle system once for half a second.
class ParticlesManager : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr float kWarmUpSeconds = 0.5f;

    void Awake() override;

    const std::vector<Engine::Ref<Particles::ParticleSystem>>& Systems() const { return systems_; }

private:
    Engine::Routine StopAfterWarmUp(std::vector<Engine::Ref<Particles::ParticleSystem>> toStop);

    std::vector<Engine::Ref<Particles::ParticleSystem>> systems_;
};

}  // namespace Quillory
