#pragma once
#include "combat/CombatComponent.h"

namespace Render {
class Renderer;
}

namespace CombatConstructionSystem {

// Yields a renderer, or none.
class CombatRendererGetter : public CombatComponent {
public:
    virtual Render::Renderer* Get() = 0;
};

}  // namespace CombatConstructionSystem
