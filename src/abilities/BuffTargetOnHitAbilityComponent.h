#pragma once
#include <vector>

#include "abilities/BaseAbilityComponent.h"
#include "abilities/Buff.h"
#include "abilities/BuffAbilityComponent.h"

namespace CombatConstructionSystem {
struct CombatBulletHitInfo;
}
namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Abilities {

// While the ability is active, every target the owner's bullets hit gets the same prepared
// temporary buffs (on the owner's client only).
class BuffTargetOnHitAbilityComponent : public BaseAbilityComponent {
  public:
    std::vector<Buff> PreparedBuffs;
    std::vector<BuffAbilityComponent::AbilityBuffInfo> buffsType;

    void OnInit(const std::string& name) override;
    void Activate() override;
    void Deactivate() override;
    void OnDestroy() override { Unsubscribe(); }
    void OnBulletHit(const CombatConstructionSystem::CombatBulletHitInfo& hit);
    static void Register(Engine::ComponentRegistry& registry);

  private:
    void Unsubscribe();
    bool subscribed_ = false;
};

}  // namespace Quillory::Abilities
