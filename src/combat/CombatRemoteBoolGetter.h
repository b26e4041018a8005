#pragma once
#include <string>

#include "combat/CombatBoolGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatEntity;
class CombatEntityGetter;

// The answer of a bool getter registered by combat id in another entity or in the unit.
class CombatRemoteBoolGetter : public CombatBoolGetter {
public:
    Engine::Ref<CombatEntity> targetEntity;
    Engine::Ref<CombatEntityGetter> entityGetter;
    std::string targetCombatId;

    static void Register(Engine::ComponentRegistry& registry);

    bool Get() override;
};

}  // namespace CombatConstructionSystem
