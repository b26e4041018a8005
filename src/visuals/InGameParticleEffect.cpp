/*
 * Starts a pooled particle effect and sizes its circle from the parameters given to Init.
 */
#include "visuals/InGameParticleEffect.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/particles/ParticleSystem.h"
#include "visuals/rendering/CircleDrawer.h"

namespace Quillory {

void InGameParticleEffect::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<InGameParticleEffect>("InGameParticleEffect");
    InGameEffect::BindFields(b);
    b.Reference("ps", &InGameParticleEffect::ps).Reference("circleDrawer", &InGameParticleEffect::circleDrawer);
}

void InGameParticleEffect::Init(const Core::PoolItemDealer& dealer, const std::vector<float>& parameters) {
    // The radius is set before the base Init, which calls Play, so the effect starts at the right
    // size. With no parameters the circle keeps its current radius.
    if (CircleDrawer* circle = circleDrawer.Get(); circle && !parameters.empty()) circle->SetRadius(parameters[0]);
    InGameEffect::Init(dealer, parameters);
}

void InGameParticleEffect::Play() {
    if (ps) ps->Play(true);
}

}  // namespace Quillory
