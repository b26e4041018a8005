#pragma once
#include "combat/CombatComponent.h"
#include "platform/render/Color.h"

namespace CombatConstructionSystem {

// A bar that shows a combat value against its maximum.
class CombatProgressBar : public CombatComponent {
public:
    Render::Color colorBar{1, 0, 0, 1};

    virtual void SetVisible(bool visible) = 0;
    virtual void SetValue(float value, float maximum) = 0;
};

}  // namespace CombatConstructionSystem
