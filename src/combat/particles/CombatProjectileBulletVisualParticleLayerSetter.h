#pragma once
#include <cstdint>

#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatActivatedEntityGetter;

// Sets the drawing order of every particle renderer of a projectile's enemy and default visuals.
class CombatProjectileBulletVisualParticleLayerSetter : public CombatExecution {
public:
    Engine::Ref<CombatActivatedEntityGetter> combatEntityGetter;
    int32_t neededOrder = 1;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
