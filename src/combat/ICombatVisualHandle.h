#pragma once

namespace CombatConstructionSystem {

class CombatUnit;

// Drives the visibility of an entity's visual object from its unit.
class ICombatVisualHandle {
public:
    virtual ~ICombatVisualHandle() = default;
    virtual void Attach(CombatUnit* unit) = 0;
    virtual void Detach(bool show) = 0;
};

}  // namespace CombatConstructionSystem
