/*
 * Registers the particle bullet's component under its own name, binding its fields through the
 * shared BindFields and adding none.
 */
#include "visuals/ParticleBulletVisualSettings.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void ParticleBulletVisualSettings::Register(Engine::ComponentRegistry& registry) {
    CombatConstructionSystem::CombatFields<ParticleBulletVisualSettings> f(
        registry.Register<ParticleBulletVisualSettings>("ParticleBulletVisualSettings"));
    BindFields(f);
}

}  // namespace Quillory
