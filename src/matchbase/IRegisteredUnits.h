#pragma once
#include <string>

namespace CombatConstructionSystem {
class IDamageable;
}

namespace Quillory::Match {

// How the target registry sees a player or bot entity.
class IRegisteredPlayer {
public:
    virtual ~IRegisteredPlayer() = default;
    virtual std::string PlayerId() const = 0;
    virtual CombatConstructionSystem::IDamageable* Damageable() = 0;
};

// How the target registry sees a mob.
class IRegisteredMob {
public:
    virtual ~IRegisteredMob() = default;
    virtual CombatConstructionSystem::IDamageable* Damageable() = 0;
};

// How the target registry sees a bot controller.
class IRegisteredBot {
public:
    virtual ~IRegisteredBot() = default;
    virtual IRegisteredPlayer* Entity() = 0;
};

}  // namespace Quillory::Match
