/*
 * Ties a particle system to one combat unit at a time through a handler object. Bind replaces the
 * handler, Unbind stops it but keeps it, and OnDestroy stops it before releasing it.
 */
#include "visuals/CanShowPlayerParticle.h"

#include "combat/CombatFields.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/particles/ParticleSystem.h"

namespace Quillory::CharacterVisualManager {

void CanShowPlayerParticle::Register(Engine::ComponentRegistry& registry) {
    CombatConstructionSystem::Fields<CanShowPlayerParticle>(registry, "CanShowPlayerParticle")
        .Ref("particle", &CanShowPlayerParticle::particleSystem);
}

void CanShowPlayerParticle::Bind(CombatConstructionSystem::CombatUnit* unit) {
    // The old handler is stopped before the assignment below destroys it.
    if (handler_) handler_->Stop(false);
    handler_ = std::make_unique<HandleNeedVisibleParticle>(System(), false);
    handler_->Bind(unit);
}

void CanShowPlayerParticle::Unbind() {
    if (handler_) handler_->Stop(false);
}

void CanShowPlayerParticle::OnDestroy() {
    Unbind();
    handler_.reset();
}

}  // namespace Quillory::CharacterVisualManager
