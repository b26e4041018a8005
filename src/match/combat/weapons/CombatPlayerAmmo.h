#pragma once

namespace Quillory::Match {
class AmmoController;
class LocalPlayerEntity;
class PlayerBaseEntity;
}  // namespace Quillory::Match

namespace CombatConstructionSystem {

class CombatComponent;
class CombatDamageableGetter;
class IDamageable;

// How the ammunition bridges reach a player's ammunition: through the local player entity on the
// player's object. Every answer may be none.
class CombatPlayerAmmo {
  public:
    static Quillory::Match::PlayerBaseEntity* PlayerOf(IDamageable* damageable);
    static Quillory::Match::PlayerBaseEntity* PlayerOf(CombatDamageableGetter* getter);
    // The component's own unit, when it is a player entity.
    static Quillory::Match::PlayerBaseEntity* UnitPlayer(const CombatComponent& component);
    static Quillory::Match::LocalPlayerEntity* LocalEntityOf(Quillory::Match::PlayerBaseEntity* player);
    static Quillory::Match::AmmoController* AmmoOf(Quillory::Match::PlayerBaseEntity* player);
    // The unit's damage dealer is this client's.
    static bool UnitIsMine(const CombatComponent& component);
};

}  // namespace CombatConstructionSystem
