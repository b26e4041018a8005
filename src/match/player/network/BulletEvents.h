#pragma once
#include "platform/engine/Event.h"

namespace Engine {
class Object;
class World;
struct RaycastHit;
}  // namespace Engine
namespace CombatConstructionSystem {
class IDamageable;
}

namespace Quillory::Match {

// The world's bullet events, raised by every bullet: a hit (the damageable hit, or none for a wall;
// the physics hit when a collider was struck, for surface effects) and the end of a flight, before the bullet goes back to its pool or stops existing.
class BulletEvents {
  public:
    using Bullet = Engine::Object*;

    Engine::Event<Bullet, CombatConstructionSystem::IDamageable*, const Engine::RaycastHit*> BulletHit;
    Engine::Event<Bullet> BulletEnded;
    // A pooled bullet going back to its pool: it is forgotten before it flies again.
    Engine::Event<Bullet> BulletReleased;

    static BulletEvents& Of(Engine::World& world);
};

}  // namespace Quillory::Match
