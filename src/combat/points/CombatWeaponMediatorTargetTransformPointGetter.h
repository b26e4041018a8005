#pragma once
#include "combat/CombatTransformPointGetter.h"
#include "combat/points/ICombatPointSources.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A weapon's target, pushed beyond it by the muzzle's forward offset plus 0.1.
class CombatWeaponMediatorTargetTransformPointGetter : public CombatTransformPointGetter {
public:
    Engine::Ref<Engine::Component> weapon;
    bool compensateShootPointPosition = true;

    static void Register(Engine::ComponentRegistry& registry);

    Engine::Transform* PointNode() override;
    glm::vec3 Point() override;

private:
    ICombatWeaponTargetSource* Source() const { return dynamic_cast<ICombatWeaponTargetSource*>(weapon.Get()); }
};

}  // namespace CombatConstructionSystem
