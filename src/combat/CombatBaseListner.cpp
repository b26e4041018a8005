/*
 * Subscribes to one of two player events when bound and unsubscribes when destroyed. Both paths
 * use ShouldListen, the same interface cast and a key made from this object, so the removal finds
 * what Bind added.
 */
#include "combat/CombatBaseListner.h"

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatPlayerEvents.h"

namespace CombatConstructionSystem {

void CombatBaseListner::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBaseListner>(registry, "CombatBaseListner")
        .Component()
        .Enum("_combatListnerEvent", &CombatBaseListner::_combatListnerEvent, {0, 1})
        .Event("OnDetectedEventExecution", &CombatBaseListner::OnDetectedEventExecution)
        .Value("skipListnerIfNotMy", &CombatBaseListner::skipListnerIfNotMy);
}

bool CombatBaseListner::ShouldListen() const {
    CombatUnit* unit = GetCombatUnit();
    // Without the skip flag the answer is true even with no unit; with it, a missing unit counts
    // as not local.
    return !skipListnerIfNotMy || (unit && unit->IsLocalPlayer());
}

void CombatBaseListner::Bind(CombatUnit* unit, CombatEntity* entity) {
    // The base has to store the unit first, because ShouldListen reads it back.
    CombatComponent::Bind(unit, entity);
    if (!ShouldListen()) return;
    // A null unit, or one without the player events interface, gives null and leaves the listener
    // unsubscribed.
    auto* player = dynamic_cast<ICombatPlayerEvents*>(unit);
    if (!player) return;
    Engine::EventKey key = Engine::EventKey::Of(this);
    if (_combatListnerEvent == CombatListnerEvent::CombatUnitPlayerOnSpawned) {
        // Removing first keeps a repeated Bind from subscribing twice.
        player->RemoveSpawned(key);
        player->AddSpawned(key, [this] { Detected(); });
    } else if (_combatListnerEvent == CombatListnerEvent::CombatUnitOnKilledPlayer) {
        player->RemoveKilled(key);
        player->AddKilled(key, [this](const std::string&) { Detected(); });
    }
}

void CombatBaseListner::OnDestroy() {
    if (!ShouldListen()) return;
    auto* player = dynamic_cast<ICombatPlayerEvents*>(GetCombatUnit());
    if (!player) return;
    Engine::EventKey key = Engine::EventKey::Of(this);
    if (_combatListnerEvent == CombatListnerEvent::CombatUnitPlayerOnSpawned) {
        player->RemoveSpawned(key);
    } else {
        player->RemoveKilled(key);
    }
}

}  // namespace CombatConstructionSystem
