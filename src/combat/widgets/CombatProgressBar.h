#pragma once
#include "combat/CombatComponent.h"
#include "combat/CombatFields.h"
#include "platform/render/Color.h"

namespace CombatConstructionSystem {

// A bar that shows a combat value against its maximum.
class CombatProgressBar : public CombatComponent {
public:
    // The template fields this block shares with the blocks built on it.
    template <class T>
    static CombatFields<T> BindFields(CombatFields<T> f) {
        f.Component();
        f.Value("colorBar", &CombatProgressBar::colorBar);
        return f;
    }
    Render::Color colorBar{1, 0, 0, 1};

    virtual void SetVisible(bool visible) = 0;
    virtual void SetValue(float value, float maximum) = 0;
};

}  // namespace CombatConstructionSystem
