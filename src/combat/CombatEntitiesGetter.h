#pragma once
#include <cstdint>
#include <vector>

#include "combat/CombatEntityGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

enum class TypeActionCombatEntittiesGetter : int32_t { Random = 0, Iteration = 1 };

// One entity chosen among several getters: at random or in turn.
class CombatEntitiesGetter : public CombatEntityGetter {
public:
    TypeActionCombatEntittiesGetter typeAction = TypeActionCombatEntittiesGetter::Random;
    std::vector<Engine::Ref<CombatEntityGetter>> getters;

    static void Register(Engine::ComponentRegistry& registry);

    CombatEntity* GetEntity() override;

private:
    int32_t index = 0;
};

}  // namespace CombatConstructionSystem
