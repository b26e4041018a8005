/*
 * Starts a set of particle systems and clips together, with a sound at the effect's position. Play
 * is reached from the inherited Init, which schedules the return to the pool first.
 */
#include "visuals/InGameCombinedEffect.h"

#include "combat/CombatFields.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/SwfClipController.h"

namespace Quillory {

void InGameCombinedEffect::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<InGameCombinedEffect>("InGameCombinedEffect");
    InGameEffect::BindFields(b);
    CombatConstructionSystem::CombatFields<InGameCombinedEffect>(b)
        .Value("explosionEventPath", &InGameCombinedEffect::explosionEventPath)
        .Refs("swfClips", &InGameCombinedEffect::swfClips)
        .Refs("particles", &InGameCombinedEffect::particles);
}

void InGameCombinedEffect::Play() {
    // Empty references are skipped, so one missing part does not stop the others from playing.
    for (const auto& p : particles)
        if (p) p->Play(true);
    for (const auto& c : swfClips)
        if (c) c->Play(true);
    // An empty path means the effect is silent.
    if (!explosionEventPath.empty()) Audio::AudioSystem::Current().PlayOneShot(explosionEventPath, CachedTransform()->position());
}

}  // namespace Quillory
