#pragma once
#include <string>
#include <vector>

#include "combat/CombatEntity.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Particles {
class ParticleSystem;
class SwfClipController;
}  // namespace Particles

namespace CombatConstructionSystem {

// A visual effect entity: plays its system, clips and one-shot sound when played, and deactivates
// itself once its lifetime has run out.
class CanShowCharacterParticle;

class CombatParticle : public CombatEntity {
public:
    bool hideByLayer = true;
    Engine::Ref<Particles::ParticleSystem> particleSystem;
    std::vector<Engine::Ref<Particles::SwfClipController>> swfClips;
    float lifeTime = 1.0f;
    Engine::Ref<CanShowCharacterParticle> showParticleChecker;
    bool removeAfterOnDisable = false;
    std::string explosionEventPath;

    // The system's time (the smaller of lifeTime and a non-looping system's duration), raised to
    // the longest clip; computed once until the particle wakes again.
    float LifeTime();
    void Play();
    bool HasLifetimeRoutine() const { return lifetimeRoutine.IsRunning(); }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    Engine::Routine WaitAndDeactivate(float seconds);
    CombatUnit* ViewerUnit() const;
    void HideChecker();

    Engine::RoutineHandle lifetimeRoutine;
    float computedLifeTime = 0.0f;
    bool lifeTimeComputed = false;
    float longestClip = 0.0f;
};

}  // namespace CombatConstructionSystem
