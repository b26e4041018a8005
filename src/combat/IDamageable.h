#pragma once
#include <string>

namespace Engine {
class Transform;
}

namespace CombatConstructionSystem {

// What can be damaged, as far as the kit's core reads it.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual Engine::Transform* mainTransform() const = 0;
    virtual bool IsKilled() const = 0;
    virtual std::string DamagableId() const = 0;
};

}  // namespace CombatConstructionSystem
