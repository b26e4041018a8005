#pragma once
#include <cstdint>

namespace Quillory::Mobs {

// How a mob attacks; read by the bots to judge it.
enum class MobAttackType : int32_t { NoAttack = 0, Meele = 1, SingleShoot = 2, Shotgun = 3, Bomber = 4, MultiBomber = 5 };
// Passive mobs attack only units that hurt them; aggressive ones any valid unit in range.
enum class MobAggression : int32_t { Passive = 0, Aggressive = 1 };
enum class MobMission : int32_t { Stay = 0, Patrol = 1 };
enum class MobMoveKind : int32_t { None = 0, GoToTarget = 1, GoToPoint = 2 };
enum class MobAnimState : int32_t { Idle = 0, Walk = 1, Attack = 2 };
// The first value of the kill message.
enum class KilledUnitKind : int32_t { Mob = 0 };
enum class TypeMob : int32_t { Melee = 0, Range = 1 };

// Every mob is on this team, which no player or bot has.
inline constexpr int32_t kMobTeam = 10000;

}  // namespace Quillory::Mobs
