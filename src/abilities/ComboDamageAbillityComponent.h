#pragma once
#include <cstdint>
#include <vector>

#include "abilities/BaseAbilityComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace CombatConstructionSystem {
class IDamageDealer;
struct CombatBulletHitInfo;
}  // namespace CombatConstructionSystem
namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Abilities {

// Every hit of the owner adds a damage buff, up to a cap; all of them go once no hit came for the
// reset time.
class ComboDamageAbillityComponent : public BaseAbilityComponent {
  public:
    float upgradeWeaponComboValue = 1;
    float timeToResetCombo = 1;
    float maxCommo = 1;
    std::vector<int32_t> ComboBuffIds;

    // Listens to the owner's bullet hits and, with a zone-damage weapon, to its zone hits.
    void Activate() override;
    void Deactivate() override;
    void OnDestroy() override { Unsubscribe(); }
    void OnBulletHit(const CombatConstructionSystem::CombatBulletHitInfo& hit);
    // A hit of the owner, on the client that controls it.
    virtual void AddCombo(CombatConstructionSystem::IDamageDealer* entity);
    void ResetCombo();
    static void Register(Engine::ComponentRegistry& registry);

  private:
    void Unsubscribe();
    Engine::Routine ResetRoutine();
    bool subscribed_ = false;
    Engine::Ref<Engine::Component> zoneWeapon_;
    Engine::RoutineHandle reset_;
};

}  // namespace Quillory::Abilities
