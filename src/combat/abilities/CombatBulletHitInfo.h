#pragma once
#include <glm/glm.hpp>

namespace Engine {
class Component;
}

namespace CombatConstructionSystem {

class IDamageable;
class IDamageDealer;

// One bullet's hit as the bullets report it: who fired it, from which weapon, when, and where.
struct CombatBulletHitInfo {
    IDamageDealer* owner = nullptr;
    const Engine::Component* weapon = nullptr;
    float launchTime = 0;
    glm::vec3 position{0};
    IDamageable* damageable = nullptr;
};

}  // namespace CombatConstructionSystem
