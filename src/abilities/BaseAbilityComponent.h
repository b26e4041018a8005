#pragma once
#include <string>

#include "abilities/PlayerAbility.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Quillory::Abilities {

// Base of ability components: bound once to its ability, then switched on and off with it.
class BaseAbilityComponent : public Engine::Behaviour {
public:
    void BindAbility(PlayerAbility* ability, const std::string& name) {
        boundAbility = ability;
        abilityName = name;
    }
    virtual void Activate() {}
    virtual void Deactivate() {}
    PlayerAbility* Ability() const { return boundAbility.Get(); }
    const std::string& AbilityName() const { return abilityName; }

private:
    Engine::Ref<PlayerAbility> boundAbility;
    std::string abilityName;
};

}  // namespace Quillory::Abilities
