#pragma once
#include "match/player/companions/BasePlayerEffect.h"
#include "platform/engine/Ref.h"

namespace Quillory {

class ParticlePlayerEffectContainer;

// A particle effect with a teammate and an enemy look, chosen by its owner's side when shown.
class ParticlePlayerVariantEffect : public Match::BasePlayerEffect {
public:
    static void Register(Engine::ComponentRegistry& registry);

    bool overridePlayTimeByParticleDuration = true;
    Engine::Ref<ParticlePlayerEffectContainer> teammateContainer;
    Engine::Ref<ParticlePlayerEffectContainer> enemyContainer;

    void Play() override;
    void Stop() override;
};

}  // namespace Quillory
