#pragma once
#include "platform/engine/Event.h"

namespace CombatConstructionSystem {
class IDamageable;
class IDamageDealer;
}  // namespace CombatConstructionSystem

namespace Quillory::Match {

class ITargetable;

// The shot events of a damage dealer (dealer, target), relayed by the target registry.
class IShootAtTargetSource {
public:
    using ShotEvent = Engine::Event<CombatConstructionSystem::IDamageDealer*, ITargetable*>;
    virtual ~IShootAtTargetSource() = default;
    virtual ShotEvent& OnShootAtTarget() = 0;
    virtual ShotEvent& OnPreShootAtTarget() = 0;
};

// The kill event of an aimable damageable, relayed by the target registry.
class IKilledDamagableSource {
public:
    virtual ~IKilledDamagableSource() = default;
    virtual Engine::Event<CombatConstructionSystem::IDamageable*>& OnKilledDamagable() = 0;
};

}  // namespace Quillory::Match
