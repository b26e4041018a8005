#pragma once
#include <cstdint>

#include "platform/engine/Ref.h"
#include "visuals/HandleNeedVisibleGameObject.h"

namespace Particles {
class ParticleSystem;
}

namespace Quillory::CharacterVisualManager {

// Ties one particle system to one player. A looping system plays while the player should be
// shown and is stopped and cleared otherwise; with hide by layer it keeps playing and moves to
// the "Invisible" layer instead; a one-shot system plays once unless its player must not be seen.
class HandleNeedVisibleParticle : public HandleNeedVisibleGameObject {
public:
    HandleNeedVisibleParticle(Particles::ParticleSystem* particle, bool hideByLayer);

    void Bind(CombatConstructionSystem::CombatUnit* unit) override;
    void Refresh() override;
    void Stop(bool show) override;
    virtual void PlayOnce(CombatConstructionSystem::CombatUnit* unit);

    int32_t InvisibleLayer() const { return invisibleLayer_; }
    int32_t InitialLayer() const { return initialLayer_; }

private:
    void RefreshLayer();
    void StopParticle();

    Engine::Ref<Particles::ParticleSystem> particle_;
    bool hideByLayer_ = false;
    int32_t invisibleLayer_ = -1;
    int32_t initialLayer_ = -1;
};

}  // namespace Quillory::CharacterVisualManager
