#pragma once
#include <cstdint>
#include <string>

namespace Engine {
class Transform;
}

namespace CombatConstructionSystem {

class IDamageable;

// How the kit sees an actor: its identity, team and controlling client.
class IDamageDealer {
public:
    virtual ~IDamageDealer() = default;
    virtual std::string idDealer() const = 0;
    virtual int32_t CurrentTeam() const = 0;
    virtual bool IsMine() const = 0;
    virtual IDamageable* Damageable() const = 0;
    virtual Engine::Transform* mainTransform() const = 0;
};

}  // namespace CombatConstructionSystem
