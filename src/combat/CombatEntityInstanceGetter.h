#pragma once
#include "combat/CombatEntityGetter.h"

namespace CombatConstructionSystem {

// A fixed entity.
class CombatEntityInstanceGetter : public CombatEntityGetter {
public:
    Engine::Ref<CombatEntity> entity;
    CombatEntity* GetEntity() override { return entity.Get(); }
};

}  // namespace CombatConstructionSystem
