/*
 * Turns an execution run into an active effect on the unit. The effect's name is resolved through
 * the storage, which supplies the target component and parameter. A run then builds an entry with
 * the current modificator, duration and start time, and hands it to the unit's modifiers. The same
 * entry is kept here so that a reset can withdraw it.
 */
#include "combat/CombatParameterEffectExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatParameterEffect.h"
#include "combat/CombatParameterModifiers.h"
#include "combat/CombatParametersEffectsStorage.h"
#include "combat/CombatUnit.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace CombatConstructionSystem {

void CombatParameterEffectExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatParameterEffectExecution>(registry, "CombatParameterEffectExecution")
        .Execution()
        .Ref("damageableGetter", &CombatParameterEffectExecution::damageableGetter)
        .Value("effectName", &CombatParameterEffectExecution::effectName)
        .Param("modificator", &CombatParameterEffectExecution::modificator)
        .Value("activeTime", &CombatParameterEffectExecution::activeTime)
        .Enum("mergeType", &CombatParameterEffectExecution::mergeType, {0, 1})
        .Value("maxActiveEffectsCount", &CombatParameterEffectExecution::maxActiveEffectsCount)
        .Value("minExecutionDelay", &CombatParameterEffectExecution::minExecutionDelay);
}

void CombatParameterEffectExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatExecution::Bind(unit, entity);
    // OnExecute reads the modificator through its owner, so this must happen before the first run.
    modificator.Initialize(this);
}

int32_t CombatParameterEffectExecution::SourceId() {
    // Assigned on first request and kept from then on. The counter is incremented before use, so
    // the first id in a world is 1, and a negative value means none was given yet.
    if (sourceId < 0) sourceId = ++world()->Statics<CombatParameterEffectExecution>().lastSourceId;
    return sourceId;
}

const CombatParameterEffect* CombatParameterEffectExecution::Effect() {
    // Only a successful lookup is cached. A failed one is repeated, and logged again, on the next
    // run, while a later change of effectName has no effect once an entry was found.
    if (cachedEffect) return cachedEffect;
    CombatParametersEffectsStorage* storage = CombatParametersEffectsStorage::Instance();
    cachedEffect = storage ? storage->Get(effectName) : nullptr;
    if (!cachedEffect) {
        SubLogger().LogError("Cant' find ParameterEffect " + effectName +
                             "! Check CombatParametersEffectsStorage or effect name!");
    }
    return cachedEffect;
}

void CombatParameterEffectExecution::OnExecute() {
    const CombatParameterEffect* effect = Effect();
    if (!effect) return;
    CombatUnit* unit = GetCombatUnit();
    if (!unit || !unit->ParameterModifiers()) return;
    auto entry = std::make_shared<CombatParameterEffectEntry>();
    entry->holderComponentId = effect->effectDestParam.holderComponentID;
    entry->holderParamName = effect->effectDestParam.holderParamName;
    entry->effectName = effect->effectName;
    // The value is sampled now; later changes to the modificator do not alter an entry already
    // registered.
    entry->value = modificator.Value();
    entry->duration = activeTime;
    entry->sourceId = SourceId();
    entry->startTime = Engine::Time::time();
    // Registers before the move below, which leaves the local pointer empty.
    unit->ParameterModifiers()->Register(entry);
    registered.push_back(std::move(entry));
}

void CombatParameterEffectExecution::OnReset() {
    CombatUnit* unit = GetCombatUnit();
    CombatParameterModifiers* m = unit ? unit->ParameterModifiers() : nullptr;
    // The list is emptied before the modifiers are checked, so a reset without a unit still
    // forgets its entries.
    auto entries = std::move(registered);
    registered.clear();
    if (!m) return;
    for (const auto& e : entries) {
        // Entries that already expired are gone from the index: skip them without a log line.
        if (m->Contains(e)) m->Unregister(e);
    }
}

}  // namespace CombatConstructionSystem
