/*
 * Registers a component whose single particle reference is filled in by name from configuration
 * data.
 */
#include "visuals/ParticleContainer.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/particles/ParticleSystem.h"

namespace Quillory {

void ParticleContainer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ParticleContainer>("ParticleContainer").Reference("particle", &ParticleContainer::particle);
}

}  // namespace Quillory
