/*
 * Records the marks handed over by the caller and turns each change into widget events. The state
 * is stored first, so executions started by those events can read mark parameters through
 * GetCombatParameterValue. Each accepted change invokes the common event, then the added or the
 * removed one.
 */
#include "combat/widgets/CombatEffectMarkUIHandler.h"

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "combat/marks/CombatEffectMarkHandler.h"
#include "matchbase/IDamageDealer.h"

namespace CombatConstructionSystem {

void CombatEffectMarkUIHandler::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEffectMarkUIHandler>(registry, "CombatEffectMarkUIHandler")
        .Component()
        .Event("onAddedEventExecution", &CombatEffectMarkUIHandler::onAddedEventExecution)
        .Event("onRemovedEventExecution", &CombatEffectMarkUIHandler::onRemovedEventExecution)
        .Event("combatEventExecution", &CombatEffectMarkUIHandler::combatEventExecution)
        .Value("reactForOnlyMarkOwner", &CombatEffectMarkUIHandler::reactForOnlyMarkOwner);
}

void CombatEffectMarkUIHandler::OnMarkChanged(IDamageable* damageable, IDamageDealer* dealer, bool removed,
                                              int32_t /*count*/, std::vector<EffectMark> marks) {
    // Stored ahead of the owner filter, so parameters follow the newest marks even when no event
    // is invoked.
    last = DamageableRef(damageable);
    lastMarks = std::move(marks);
    updated = true;
    if (reactForOnlyMarkOwner) {
        // A dealer that is null or not a CombatUnit fails the cast and is treated as not local.
        auto* unit = dynamic_cast<CombatUnit*>(dealer);
        if (!unit || !unit->IsLocalPlayer()) return;
    }
    combatEventExecution.Invoke(this, nullptr);
    if (removed) {
        onRemovedEventExecution.Invoke(this, nullptr);
    } else {
        onAddedEventExecution.Invoke(this, nullptr);
    }
}

bool CombatEffectMarkUIHandler::GetCombatParameterValue(const std::string& name, float& value) {
    return CombatEffectMarkHandler::MarksParameter(updated, lastMarks, name, value);
}

}  // namespace CombatConstructionSystem
