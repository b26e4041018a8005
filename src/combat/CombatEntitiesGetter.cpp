#include "combat/CombatEntitiesGetter.h"

#include "core/tools/RandomSource.h"

namespace CombatConstructionSystem {

CombatEntity* CombatEntitiesGetter::GetEntity() {
    if (getters.empty()) return nullptr;
    CombatEntityGetter* chosen = nullptr;
    switch (typeAction) {
        case TypeActionCombatEntittiesGetter::Random:
            chosen = getters[Core::RandomSource::Shared().Range(0, static_cast<int32_t>(getters.size()))].Get();
            break;
        case TypeActionCombatEntittiesGetter::Iteration:
            if (index >= static_cast<int32_t>(getters.size())) index = 0;
            chosen = getters[index].Get();
            if (++index >= static_cast<int32_t>(getters.size())) index = 0;
            break;
        default: return nullptr;
    }
    return chosen ? chosen->Entity() : nullptr;
}

}  // namespace CombatConstructionSystem
