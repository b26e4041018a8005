#pragma once
#include <functional>
#include <vector>

#include "abilities/AbilityParameter.h"
#include "abilities/BaseAbilityComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/engine/Routine.h"

namespace CombatConstructionSystem {
class IDamageDealer;
}
namespace Engine {
class ComponentRegistry;
class GameObject;
class Transform;
}  // namespace Engine
namespace Quillory::Match {
class ITargetable;
}

namespace Quillory::Abilities {

// While its ability is active, a drone beside the owner turns to the nearest enemy it can see in
// range and fires its own weapon at it every ShotInterval seconds. Aiming and shooting run on the
// owner's controlling client only; the drone is shown everywhere.
class NearbyEnemyShootAbilityComponent : public BaseAbilityComponent {
public:
    // What the drone asks of the player actor and the character visuals (layers above this one);
    // each unset link answers the neutral value.
    struct Links {
        // Sets the weapon on that object up for the owner with the three value getters.
        std::function<void(Engine::GameObject* weapon, CombatConstructionSystem::IDamageDealer* owner,
                           std::function<float()> damage, std::function<float()> bulletSpeed,
                           std::function<float()> range)>
            setupWeapon;
        // The weapon's shot at the target (it raises the weapon's shot event).
        std::function<void(Engine::GameObject* weapon, Match::ITargetable* target)> fire;
        // The height of the weapon's aim point; the component's own height when unset.
        std::function<float(Engine::GameObject* weapon)> aimPointHeight;
        // The owner's bullet speed times its bullet-speed buff.
        std::function<float(CombatConstructionSystem::IDamageDealer* owner)> ownerBulletSpeed;
        // A player target whose character view is invisible (hidden by an ability).
        std::function<bool(Match::ITargetable* target)> isInvisible;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();

    static constexpr float kTurnSpeed = 15.0f;

    AbilityParameter damageParameter;
    AbilityParameter shootSpeedParameter;
    AbilityParameter rangeParameter;
    float Damage = 0;
    float ShotInterval = 0;
    float RangeSqr = 0;
    Engine::Ref<Engine::GameObject> weapon;
    Engine::Ref<Engine::Transform> dronObjectTransform;
    Engine::Ref<Engine::GameObject> dronObject;
    int32_t TargetLayerMask = 0;
    Links links;

    static void Register(Engine::ComponentRegistry& registry);

    void OnInit(const std::string& name) override;
    void Activate() override;
    void Deactivate() override;
    void OnDestroy() override;

    Match::ITargetable* CurrentTarget() const { return Registered(currentTarget_.Get()) ? currentTarget_.Get() : nullptr; }
    bool IsValidTarget(Match::ITargetable* target) const;
    bool HasLineOfFire(Match::ITargetable* target) const;
    // Sorts the list by distance from the owner, nearest first, and answers the first valid
    // target with a line of fire; none when none qualifies.
    Match::ITargetable* FindTarget(std::vector<Match::ITargetable*>& targets) const;
    int32_t ShotsFired() const { return shotsFired_; }

private:
    Links Resolved() const;
    Engine::Routine AimRoutine();
    Engine::Routine ShootRoutine();
    void StopRoutines();
    // The registry still holds the target and, when it is a component, it still exists (a removed
    // or destroyed one is never touched).
    bool Registered(Match::ITargetable* target) const;
    void SetTarget(Match::ITargetable* target);

    Engine::RefTo<Match::ITargetable> currentTarget_;
    Engine::RoutineHandle aim_;
    Engine::RoutineHandle shoot_;
    int32_t shotsFired_ = 0;
};

}  // namespace Quillory::Abilities
