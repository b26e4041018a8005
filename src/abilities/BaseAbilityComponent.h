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
        if (bound) return;
        boundAbility = ability;
        abilityName = name;
        OnInit(name);
        bound = true;
    }
    virtual void OnInit(const std::string& /*name*/) {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    PlayerAbility* Ability() const { return boundAbility.Get(); }
    const std::string& AbilityName() const { return abilityName; }
    bool IsBound() const { return bound; }

  private:
    Engine::Ref<PlayerAbility> boundAbility;
    std::string abilityName;
    bool bound = false;
};

}  // namespace Quillory::Abilities
