/*
 * Keeps a per-damageable memory of mark counts and the data of the latest update, fires events on
 * changes, and serves as a parameter source for them. Handle is the only way in, while
 * LastDamageable and GetCombatParameterValue read what it left behind.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "combat/CombatComponent.h"
#include "combat/CombatEventExecution.h"
#include "combat/DamageableRef.h"
#include "combat/ICombatParametersHolder.h"
#include "combat/marks/EffectMark.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class IDamageable;
class IDamageDealer;

// Reacts to the marks of one name on any damageable: first added, updated, last removed.
class CombatEffectMarkHandler : public CombatComponent, public ICombatParametersHolder {
public:
    CombatEventExecution onFirstAddedEventExecution{"onFirstAddedEventExecution"};
    CombatEventExecution onUpdateMarkEventExecution{"onUpdateMarkEventExecution"};
    CombatEventExecution onLastRemovedEventExecution{"onLastRemovedEventExecution"};
    CombatEventExecution combatEventExecution{"combatEventExecution"};
    // When set, events fire only if the dealer is the local player's unit.
    bool reactForOnlyMarkOwner = false;

    static void Register(Engine::ComponentRegistry& registry);

    void Handle(IDamageable* damageable, IDamageDealer* dealer, int32_t count, std::vector<EffectMark> marks);
    IDamageable* LastDamageable() const { return last.Get(); }
    bool GetCombatParameterValue(const std::string& name, float& value) override;
    // The mark parameters ("MarkCurrentTime", "MarkTime", "MarksCount") of a handler's last marks.
    static bool MarksParameter(bool updated, const std::vector<EffectMark>& lastMarks, const std::string& name,
                               float& value);

private:
    DamageableRef last;
    // The last accepted count for each damageable, searched linearly by identity.
    std::vector<std::pair<DamageableRef, int32_t>> counts;
    // Replaced as a whole by each update, whichever damageable it concerns.
    std::vector<EffectMark> lastMarks;
    // Turns true on the first Handle call and stays so, which separates no update yet from an
    // empty mark list.
    bool updated = false;
};

}  // namespace CombatConstructionSystem
