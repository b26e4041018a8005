#pragma once
#include "matchbase/CombatBulletHitInfo.h"
#include "platform/engine/Event.h"
#include "platform/engine/World.h"

namespace CombatConstructionSystem {

// The world's bullet-hit event: bullets raise it, ability components listen.
class CombatBulletEvents {
public:
    struct Statics {
        Engine::Event<const CombatBulletHitInfo&> bulletHit;
    };
    static Engine::Event<const CombatBulletHitInfo&>& BulletHit() {
        return Engine::World::Current().Statics<CombatBulletEvents>().bulletHit;
    }
};

}  // namespace CombatConstructionSystem
