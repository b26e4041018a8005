#pragma once
#include <string>

#include "abilities/PlayerAbility.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Quillory::Abilities {

// Something an ability does as it ends: bound once to its ability, applied at every deactivation.
class BaseAbilityDeactEffect : public Engine::Behaviour {
  public:
    void BindAbility(PlayerAbility* ability, const std::string& name) {
        if (bound) return;
        boundAbility = ability;
        OnInit(name);
        bound = true;
    }
    virtual void OnInit(const std::string& /*name*/) {}
    virtual void Apply() {}
    PlayerAbility* Ability() const { return boundAbility.Get(); }
    bool IsBound() const { return bound; }

  private:
    Engine::Ref<PlayerAbility> boundAbility;
    bool bound = false;
};

}  // namespace Quillory::Abilities
