#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/GameModeSlotInfo.h"
#include "progress/config/CatStatsRow.h"
#include "support/RealtimeService.h"

namespace Engine {
class World;
}
namespace Realtime {
class RealtimeClient;
}
namespace Quillory::Match {
class GameController;
class PlayerBaseEntity;
}  // namespace Quillory::Match

namespace Testing {

class ClientWorld;
class TestWorld;

// Match clients started as the executable starts them (the composition root with the shipped assets,
// a data folder each), on the self-hosted realtime service the rig starts on a free loopback port.
// Each comes to rest at the sign-in as an offline start does; it then joins its room and loads a
// shipped match scene through the scene loader, which brings the target registry, the pools and
// (in the match scene) the match controller. Frames run in lockstep: before and after
// each world's frame its client settles with the service, so every world sees what the others sent.
class MatchClients {
  public:
    // The match scene a mode without a map of its own plays on: its match controller spawns the
    // local player the room knows.
    static constexpr const char* kMatchScene = "MatchScene";
    // A match world without a match controller: players come only from the test.
    static constexpr const char* kPlayersScene = "MobsTest";

    // `serviceArgs` go to the realtime service (its room plugin, say).
    explicit MatchClients(std::vector<std::string> serviceArgs = {});
    // The service's arguments for the shipped match plugin, for a test whose expected players all
    // join: the start's time-outs wait as long as the test, so a slow machine cannot start the room
    // short of its players.
    static std::vector<std::string> MatchPluginArgs();
    ~MatchClients();
    MatchClients(const MatchClients&) = delete;
    MatchClients& operator=(const MatchClients&) = delete;

    // False when the service could not start (the test fails with the reason logged).
    bool Ready() const { return service_.Running(); }
    RealtimeService& Service() { return service_; }

    // Adds n clients; `extra` runs inside each new world's scope once the composition root set it up.
    void Add(size_t n, const std::function<void(size_t, Engine::World&)>& extra = {});
    size_t Count() const { return clients_.size(); }
    TestWorld& World(size_t i);
    Realtime::RealtimeClient& Client(size_t i);

    // pred(i) inside each world's scope in turn; false at the first world where it is false.
    bool Every(const std::function<bool(size_t)>& pred);
    // One frame of every world, in the order they were added.
    void Step(int frames = 1);
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600);
    // Steps in lockstep until pred holds or both `limit` of real time (what the realtime service's
    // plugin times by its clock) and `limit` of the worlds' time have passed.
    bool Await(const std::function<bool()>& pred, std::chrono::seconds limit);

    // Client i signs in as `user`, joins the room as a player with the properties a match reads, and
    // loads `scene` through the scene loader as the connection manager does once it is in.
    bool Join(size_t i, const std::string& room, int32_t team, const std::string& user,
              const std::string& character = "Bomber", const std::string& scene = kPlayersScene);
    // Every client i joins the room as "u<i+1>" on team i+1 with the defaults of Join.
    bool JoinEach(const std::string& room);
    // Every client spawns its own player, 5 m apart along z in the order they were added.
    void SpawnPlayersInLine();
    // Client i shows the shipped match interface as a match controller does when it starts (the
    // players scene has none): the above-head containers and the floating numbers live in it.
    void ShowInterface(size_t i);
    // Join on the match scene: its controller spawns client i's own player through the wiring. The
    // plain scene's mode hands out no spawn points, so the controller is told not to wait for them.
    bool JoinMatch(size_t i, const std::string& room, int32_t team, const std::string& user);
    // Client i signs in as `user` and joins the room as matchmaking's answer makes it join (the
    // connection manager creates the room with the selected mode's plugin parameters), then waits
    // until the connection manager has loaded the selection's map.
    bool JoinNewGame(size_t i, const std::string& room, int32_t team, const std::string& user,
                     const std::vector<std::string>& players, const std::string& map);
    // Client i's entity of the player with this id, or none.
    Quillory::Match::PlayerBaseEntity* Player(size_t i, const std::string& id);
    // Client i's match controller (the match scene's), or none.
    Quillory::Match::GameController* Controller(size_t i);

    // The entry of the current world's GameModes configuration with this name, as the mode selection
    // offers it; none when the configuration has no such entry.
    static std::shared_ptr<const Quillory::Modes::GameModeSlotInfo> ShippedMode(const std::string& name);

    // The balance row of a short duel: 100 health, 10 damage, bullets at 30 for 12.
    static Quillory::CatStatsRow DuelStats();
    // Every player of the current world reads this row, whatever its character and level.
    static void UseStats(const Quillory::CatStatsRow& row);

  private:
    void Settle(size_t i);

    RealtimeService service_;
    std::vector<std::unique_ptr<ClientWorld>> clients_;  // creation order, ended in reverse
};

}  // namespace Testing
