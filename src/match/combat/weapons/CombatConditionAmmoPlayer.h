#pragma once
#include <functional>
#include <string>
#include <vector>

#include "combat/CombatConditionInfoInteger.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "platform/engine/World.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {
class AmmoController;
}

namespace CombatConstructionSystem {

// Compares a player's ammunition count with the first threshold entry; later entries are never read.
class CombatConditionAmmoPlayer : public CombatExecution {
  public:
    // The bots manager's answer for a bot's ammunition, by player id; set by the bots manager.
    struct Statics {
        std::function<Quillory::Match::AmmoController*(const std::string& botId)> botAmmo;
    };
    static std::function<Quillory::Match::AmmoController*(const std::string&)>& BotAmmo() {
        return Engine::World::Current().Statics<CombatConditionAmmoPlayer>().botAmmo;
    }

    Engine::Ref<CombatDamageableGetter> playerDamagable;
    bool onlyEquals = false;
    std::vector<CombatConditionInfoInteger> conditions;

    static void Register(Engine::ComponentRegistry& registry);

  protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
