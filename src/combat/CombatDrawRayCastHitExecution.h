#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "combat/CombatExecution.h"
#include "combat/DamageableRef.h"

namespace CombatConstructionSystem {

class IDamageable;

// An aim line from a start node; what the stream synchroniser of a drawn line reads and drives.
class CombatDrawRayCastHitExecution : public CombatExecution {
public:
    Engine::Ref<Engine::Transform> lineStartPoint;

    IDamageable* HittedDamagable() const { return hitted.Get(); }
    void SetHittedDamagable(IDamageable* d) { hitted = DamageableRef(d); }
    const std::vector<glm::vec3>& LinePoints() const { return linePoints; }
    bool IsLineShown() const { return shown; }

    void DrawToPoint(glm::vec3 end);
    void Hide();

private:
    DamageableRef hitted;
    std::vector<glm::vec3> linePoints;
    bool shown = false;
};

}  // namespace CombatConstructionSystem
