#pragma once
#include <glm/glm.hpp>

#include "match/player/weapons/WeaponComponentRangeTargets.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// Sweeps a box ahead of the component; each registered damageable it meets counts once.
class WeaponComponentBoxCastRangeTargets : public WeaponComponentRangeTargets {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    glm::vec3 boxCenter{0};
    glm::vec3 boxSize{1};
    bool showBoxInEditor = true;

    std::vector<CombatConstructionSystem::IDamageable*> GetTargets() override;
};

}  // namespace Quillory::Match
