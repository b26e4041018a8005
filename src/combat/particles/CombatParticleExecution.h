/*
 * Declares an execution that parents an activated particle to a point or to itself and starts it.
 * The public flags steer placement and timing, while the private handle tracks a postponed start.
 */
#pragma once
#include "combat/CombatEntityActivationExecution.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatParticle;

// Activates a particle entity, places it and plays it, optionally two frames late.
class CombatParticleExecution : public CombatEntityActivationExecution {
public:
    // Has an effect only while setParentToPoint is off.
    bool stickToTarget = false;
    bool setRotationPoint = false;
    bool tieToMe = false;
    bool waitTwoFramesBeforePlay = false;

    bool HasPendingPlay() const { return delayedPlay.IsRunning(); }

    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnEntityActivated() override;

private:
    Engine::Routine PlayAfterTwoFrames(Engine::Ref<CombatParticle> particle);

    // Cleared when the wait ends, even if the play was skipped.
    Engine::RoutineHandle delayedPlay;
};

}  // namespace CombatConstructionSystem
