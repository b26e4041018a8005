#pragma once
#include <cstdint>

namespace Quillory::Analytics {

// What killed the local player, as the in-battle counters name it.
enum class KillerKind : int32_t { Zone = 0, Trap = 1, Mob = 2, MobBoss = 3, Player = 4, Bot = 5 };

}  // namespace Quillory::Analytics
