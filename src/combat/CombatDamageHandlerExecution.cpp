/*
 * Adds itself to its unit's damage handlers when executed and removes itself on reset. For a hit,
 * Absorb lets an event adjust the stored amount and returns what is left there.
 */
#include "combat/CombatDamageHandlerExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "matchbase/IDamageDealer.h"

namespace CombatConstructionSystem {

void CombatDamageHandlerExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamageHandlerExecution>(registry, "CombatDamageHandlerExecution")
        .Execution()
        .Event("handleDamageExecution", &CombatDamageHandlerExecution::handleDamageExecution)
        .Event("handleGetDamageExecution", &CombatDamageHandlerExecution::handleGetDamageExecution);
}

namespace {
CombatUnit* AsUnit(IDamageDealer* dealer) {
    return dynamic_cast<CombatUnit*>(dealer);
}
}  // namespace

void CombatDamageHandlerExecution::OnExecute() {
    if (CombatUnit* u = GetCombatUnit()) u->AddDamageHandler(this);
}

void CombatDamageHandlerExecution::OnReset() {
    if (CombatUnit* u = GetCombatUnit()) u->RemoveDamageHandler(this);
}

float CombatDamageHandlerExecution::Absorb(float amount, IDamageDealer* dealer) {
    if (!IsExecuted()) return 0;
    handledDealer = dealer;
    // Stored before the event so that executions inside it can read or replace it. If 30 comes in
    // and the event sets 10, Absorb returns 10; if nothing changes it, 30.
    handledDamage = amount;
    handleDamageExecution.Invoke(this, AsUnit(dealer));
    return handledDamage;
}

// The amount is ignored and the handled damage stays untouched, so "HandledDamage" still answers
// with the last absorbed hit.
void CombatDamageHandlerExecution::HandleGetDamage(float, IDamageDealer* dealer) {
    if (IsExecuted()) handleGetDamageExecution.Invoke(this, AsUnit(dealer));
}

bool CombatDamageHandlerExecution::GetCombatParameterValue(const std::string& name, float& value) {
    if (name == "HandledDamage") {
        value = handledDamage;
        return true;
    }
    value = 0;
    return false;
}

}  // namespace CombatConstructionSystem
