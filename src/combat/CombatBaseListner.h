/*
 * Holds the choice of player event and the combat event raised in answer. Both subscriptions end
 * in Detected, so executions attached here cannot tell from its arguments which one fired.
 */
#pragma once
#include <cstdint>

#include "combat/CombatComponent.h"
#include "combat/CombatEventExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

enum class CombatListnerEvent : int32_t { CombatUnitPlayerOnSpawned = 0, CombatUnitOnKilledPlayer = 1 };

// Turns a player entity's spawn or kill into a combat event.
class CombatBaseListner : public CombatComponent {
public:
    CombatListnerEvent _combatListnerEvent = CombatListnerEvent::CombatUnitPlayerOnSpawned;
    CombatEventExecution OnDetectedEventExecution{"OnDetectedEventExecution"};
    // When set, only a listener on the local player's unit subscribes.
    bool skipListnerIfNotMy = false;

    static void Register(Engine::ComponentRegistry& registry);

    void Bind(CombatUnit* unit, CombatEntity* entity) override;
    void OnDestroy() override;

private:
    bool ShouldListen() const;
    // The second argument is null: the event carries no further object.
    void Detected() { OnDetectedEventExecution.Invoke(this, nullptr); }
};

}  // namespace CombatConstructionSystem
