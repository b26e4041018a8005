/*
 * Hands out one entity from a configured list of getters, picking at random or in turn. An empty
 * list, an unknown mode or an empty slot gives null.
 */
#include "combat/CombatEntitiesGetter.h"

#include "combat/CombatFields.h"
#include "core/tools/RandomSource.h"

namespace CombatConstructionSystem {

void CombatEntitiesGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntitiesGetter>(registry, "CombatEntitiesGetter")
        .Component()
        .Enum("typeAction", &CombatEntitiesGetter::typeAction, {0, 1})
        .Refs("getters", &CombatEntitiesGetter::getters);
}

CombatEntity* CombatEntitiesGetter::GetEntity() {
    if (getters.empty()) return nullptr;
    CombatEntityGetter* chosen = nullptr;
    switch (typeAction) {
        case TypeActionCombatEntittiesGetter::Random:
            chosen = getters[Core::RandomSource::Shared().Range(0, static_cast<int32_t>(getters.size()))].Get();
            break;
        case TypeActionCombatEntittiesGetter::Iteration:
            // Checked before use as well as after the step, because the list may have become
            // shorter since the last call. With three getters the indexes run 0, 1, 2, 0.
            if (index >= static_cast<int32_t>(getters.size())) index = 0;
            chosen = getters[index].Get();
            if (++index >= static_cast<int32_t>(getters.size())) index = 0;
            break;
        default: return nullptr;
    }
    return chosen ? chosen->Entity() : nullptr;
}

}  // namespace CombatConstructionSystem
