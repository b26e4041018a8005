#pragma once
#include <cstdint>

namespace Quillory::Match {

// What killed the local player, for the in-battle analytics.
enum class DeathSource : int32_t { Zone = 0, Trap = 1, Mob = 2, MobBoss = 3, Player = 4, Bot = 5 };

}  // namespace Quillory::Match
