#pragma once
#include <functional>
#include <memory>
#include <string>

#include "combat/CombatEffectType.h"
#include "combat/ICombatVisualHandle.h"

namespace Engine {
class Collider;
class GameObject;
}

namespace CombatConstructionSystem {

class ICombatPlayerEntity;
class IDamageable;

// What the kit asks of later subsystems, through hooks they register in the current world:
// the effect-marks controller, the in-match target registry, the player visibility handle and
// the local player's entity.
// Without a registered hook the kit answers the neutral value.
class CombatLinks {
public:
    struct Statics {
        std::function<bool(IDamageable&, CombatEffectType)> isEffectTypeActive;
        std::function<bool(IDamageable&, const std::string&)> hasMarkType;
        std::function<IDamageable*(const std::string&)> findDamageable;
        std::function<IDamageable*(const Engine::Collider*)> damageableByCollider;
        std::function<bool(IDamageable*)> isProp;
        std::function<std::unique_ptr<ICombatVisualHandle>(Engine::GameObject*)> makeVisualHandle;
        std::function<ICombatPlayerEntity*()> localPlayerEntity;
    };
    static Statics& Hooks();

    static bool IsEffectTypeActive(IDamageable& d, CombatEffectType type);
    static bool HasMarkType(IDamageable& d, const std::string& markType);
    // The damageable the target registry knows under the id, or none.
    static IDamageable* FindDamageable(const std::string& id);
    // The damageable the target registry maps to the collider, or none.
    static IDamageable* DamageableByCollider(const Engine::Collider* collider);
    static bool IsProp(IDamageable* d);
    // A registered handle, else one that shows the object on attach.
    static std::unique_ptr<ICombatVisualHandle> MakeVisualHandle(Engine::GameObject* visual);
    // The local player's entity as the match controller holds it, or none.
    static ICombatPlayerEntity* LocalPlayerEntity();
};

}  // namespace CombatConstructionSystem
