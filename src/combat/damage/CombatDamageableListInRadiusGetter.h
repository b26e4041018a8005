/*
 * Holds the settings for a flat distance search around a point, whose results the base class
 * prunes and caps.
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

// Every damageable within a horizontal radius of a start point, nearest first when capped.
class CombatDamageableListInRadiusGetter : public CombatDamageableListGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Without it the search is centred on the component's own transform.
    Engine::Ref<CombatTransformPointGetter> startPointGetter;
    float radius = -1;
    // Read at each Collect, but only while radius is below 0.
    CombatParameter radiusParam{"Radius", 2};
    bool drawRadiusSphere = false;
    bool additionalRayCastChecking = false;
    std::vector<std::string> listHitLayerMask{"Default", "Static", "Player"};

    void Bind(CombatUnit* unit, CombatEntity* entity) override;

protected:
    void Collect() override;

private:
    // Set in Bind from listHitLayerMask, so a later change to those names has no effect until Bind
    // runs again.
    int32_t layerMask = 0;
};

}  // namespace CombatConstructionSystem
