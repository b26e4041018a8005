#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"

namespace Engine {
class Component;
struct RaycastHit;
}  // namespace Engine

namespace CombatConstructionSystem {

class IDamageable;
class IDamageDealer;

// One bullet's hit as the bullets report it: who fired it, from which weapon, when, and where.
struct CombatBulletHitInfo {
    Engine::RefTo<IDamageDealer> owner;
    Engine::Ref<const Engine::Component> weapon;
    float launchTime = 0;
    glm::vec3 position{0};
    Engine::RefTo<IDamageable> damageable;
    // The ray's hit where the flight ended on a collider; valid during the raise only.
    const Engine::RaycastHit* hit = nullptr;
};

}  // namespace CombatConstructionSystem
