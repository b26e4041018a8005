#pragma once
#include "matchbase/CombatBulletHitInfo.h"
#include "platform/engine/Event.h"
#include "platform/engine/World.h"

namespace CombatConstructionSystem {

// The world's bullet-hit events: bullets raise them, ability components listen. BulletHit is a hit
// on a damageable; AnyBulletHit every hit, walls and floors included (its damageable may be none).
class CombatBulletEvents {
public:
    struct Statics {
        Engine::Event<const CombatBulletHitInfo&> bulletHit;
        Engine::Event<const CombatBulletHitInfo&> anyBulletHit;
    };
    static Engine::Event<const CombatBulletHitInfo&>& BulletHit() {
        return Engine::World::Current().Statics<CombatBulletEvents>().bulletHit;
    }
    static Engine::Event<const CombatBulletHitInfo&>& AnyBulletHit() {
        return Engine::World::Current().Statics<CombatBulletEvents>().anyBulletHit;
    }
};

}  // namespace CombatConstructionSystem
