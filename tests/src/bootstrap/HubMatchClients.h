#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Quillory {
struct CatStatsRow;
}
namespace Engine {
class World;
}
namespace Quillory::Match {
class GameController;
class PlayerBaseEntity;
}  // namespace Quillory::Match

namespace Testing {

class TestHub;

// Match clients on the in-process hub, each world set up with the game's wiring and assets, with
// the target registry and the match controller made by hand: for unit tests of one Part that need
// the hub's scripted plugin. Road tests use MatchClients.
class HubMatchClients {
  public:
    // Adds n clients, each with a target registry; `extra` runs inside each new world's scope.
    static void Add(TestHub& hub, size_t n, const std::function<void(size_t, Engine::World&)>& extra = {});
    // Joins client i to the room as a player with the properties a match reads.
    static bool Join(TestHub& hub, size_t i, const std::string& room, int32_t team, const std::string& user,
                     const std::string& character = "Bomber");
    // Client i's entity of the player with this id, or none.
    static Quillory::Match::PlayerBaseEntity* Player(TestHub& hub, size_t i, const std::string& id);
    // A match controller on the world that spawns the local player `user` (a Bomber) itself.
    static Quillory::Match::GameController* StartMatchController(Engine::World& w, const std::string& user = "u1");
    // Every player of the current world reads the bots' test row (100 health, speed 4, three
    // ammo slots, one per shot), changed as the caller says.
    static void UseBotStats(const std::function<void(Quillory::CatStatsRow&)>& change = {});
};

}  // namespace Testing
