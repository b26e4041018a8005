#pragma once
#include <string>

#include "combat/widgets/CombatProgressBar.h"
#include "platform/engine/RefTo.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class IAboveHeadProgressBar;

// A named bar of the unit's above-head container, found when the bar is bound.
class CombatAboveHeadProgressBar : public CombatProgressBar {
public:
    std::string barID = "DamageableBar";

    void Bind(CombatUnit* unit, CombatEntity* entity) override;
    void SetVisible(bool visible) override;
    void SetValue(float value, float maximum) override;
    IAboveHeadProgressBar* Widget() const { return widget.Get(); }

    static void Register(Engine::ComponentRegistry& registry);

private:
    // Owned by the container, which lives as long as the unit's player.
    Engine::RefTo<IAboveHeadProgressBar> widget;
};

}  // namespace CombatConstructionSystem
