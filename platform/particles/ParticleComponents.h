#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Particles {

// Particle systems, trails, particle renderers and vector clips with their serialised fields.
void RegisterParticleComponents(Engine::ComponentRegistry& registry);

}  // namespace Particles
