/*
 * Declares a component that keeps the latest marks it was given, raises events for them and serves
 * parameter values from them.
 */
#pragma once
#include <cstdint>
#include <string>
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

// Turns the marks of one name on an above-head container's owner into widget events.
class CombatEffectMarkUIHandler : public CombatComponent, public ICombatParametersHolder {
public:
    CombatEventExecution onAddedEventExecution{"onAddedEventExecution"};
    CombatEventExecution onRemovedEventExecution{"onRemovedEventExecution"};
    CombatEventExecution combatEventExecution{"combatEventExecution"};
    // Limits the events to marks dealt by the local player's unit; the stored marks are updated
    // regardless.
    bool reactForOnlyMarkOwner = false;

    void OnMarkChanged(IDamageable* damageable, IDamageDealer* dealer, bool removed, int32_t count,
                       std::vector<EffectMark> marks);
    bool GetCombatParameterValue(const std::string& name, float& value) override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    DamageableRef last;
    std::vector<EffectMark> lastMarks;
    // False until the first OnMarkChanged and not cleared afterwards; it tells the parameter
    // lookup whether a change has arrived yet.
    bool updated = false;
};

}  // namespace CombatConstructionSystem
