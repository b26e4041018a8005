/*
 * Registers the component with its single reference, "particles", which
 * ParticlePlayerVariantEffect plays, stops and takes its play time from.
 */
#include "visuals/ParticlePlayerEffectContainer.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/particles/ParticleSystem.h"

namespace Quillory {

void ParticlePlayerEffectContainer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ParticlePlayerEffectContainer>("ParticlePlayerEffectContainer")
        .Reference("particles", &ParticlePlayerEffectContainer::particles);
}

}  // namespace Quillory
