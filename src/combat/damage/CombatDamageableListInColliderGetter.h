/*
 * Holds the settings for a sphere swept up from a point, whose hits become the list.
 */
#pragma once
#include <string>
#include <vector>

#include "combat/CombatParameter.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/damage/CombatDamageableListGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Every damageable whose collider a sphere swept straight up from the start point touches.
class CombatDamageableListInColliderGetter : public CombatDamageableListGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // When this is empty, the sweep starts at the component's own transform position.
    Engine::Ref<CombatTransformPointGetter> startPointGetter;
    bool additionalRayCastChecking = false;
    // A negative value means radiusParam is read instead; 0 counts as a set radius.
    float radius = -1;
    CombatParameter radiusParam{"Radius", 2};
    std::vector<std::string> listHitLayerMask{"Default", "Static", "Player"};

    void Bind(CombatUnit* unit, CombatEntity* entity) override;

protected:
    void Collect() override;

private:
    // Stays 0 until Bind builds it from listHitLayerMask.
    int32_t layerMask = 0;
};

}  // namespace CombatConstructionSystem
