#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "progress/config/CatStatsRow.h"

namespace Engine {
class World;
}
namespace Quillory::Match {
class GameController;
class PlayerBaseEntity;
}  // namespace Quillory::Match

namespace Testing {

class TestHub;

// Match clients on one hub, each set up by the composition root with the game's assets.
class MatchClients {
  public:
    static const std::filesystem::path& Assets();
    // Adds n clients, each with a target registry; `extra` runs inside each new world's scope.
    static void Add(TestHub& hub, size_t n, const std::function<void(size_t, Engine::World&)>& extra = {});
    // Joins client i to the room as a player with the properties a match reads.
    static bool Join(TestHub& hub, size_t i, const std::string& room, int32_t team, const std::string& user,
                     const std::string& character = "Bomber");
    // Client i's entity of the player with this id, or none.
    static Quillory::Match::PlayerBaseEntity* Player(TestHub& hub, size_t i, const std::string& id);
    // The balance row of a short duel: 100 health, 10 damage, bullets at 30 for 12.
    static Quillory::CatStatsRow DuelStats();
    // Every player of the current world reads this row, whatever its character and level.
    static void UseStats(const Quillory::CatStatsRow& row);
    // A match controller on the world that spawns the local player `user` (a Bomber) itself.
    static Quillory::Match::GameController* StartMatchController(Engine::World& w, const std::string& user = "u1");
};

}  // namespace Testing
