/*
 * Runs several full clients in one process against a real realtime service and moves them forward
 * together. Add starts each client and leaves it at the sign-in; a join then connects it, enters
 * the room, publishes the player's properties and waits for the scene. The waiting goes through
 * Await, which steps all clients and not just the one that is joining. Since each client has its
 * own world, methods open a scope on the right one before they touch world-bound state, whereas
 * ShippedMode and UseStats rely on the caller's scope.
 */
#include "MatchClients.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../match/player/entity/PlayerServiceFakes.h"
#include "core/scene/SceneLoader.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/PhotonConnectionManager.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/scene/GameController.h"
#include "match/scene/IMatchModeDriver.h"
#include "modes/MatchModeDriver.h"
#include "modes/slots/GameModesConfigData.h"
#include "net/config/RemoteConfigs.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Services.h"
#include "platform/realtime/RealtimeClient.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "support/ClientWorld.h"
#include "support/WaitBudget.h"

namespace Testing {

using namespace Quillory::Match;

namespace {
// The world's mode driver, whose spawn points are there.
struct SpawnPointsThere : Quillory::Modes::MatchModeDriver {
    bool SpawnPointsReceived() override { return true; }
};
}  // namespace

namespace {
// Generous: a loaded machine may keep the service or a client off the processor for seconds.
constexpr auto kSettle = std::chrono::seconds(30);
constexpr auto kJoin = std::chrono::seconds(60);
constexpr auto kStartUp = std::chrono::seconds(60);
constexpr const char* kAppVersion = "0.1";
}  // namespace

// A service that does not start is only recorded as a failure here and construction goes on, so
// tests should ask Ready() before adding clients.
MatchClients::MatchClients(std::vector<std::string> serviceArgs) : service_(std::move(serviceArgs)) {
    EXPECT_TRUE(service_.Running()) << "the realtime service did not start"; }

std::vector<std::string> MatchClients::MatchPluginArgs() {
    const auto plugin = std::filesystem::path(QUIL_SOURCE_DIR) / "tools" / "realtime-server" / "match-plugin.js";
    return {"--plugin", plugin.string(), "--join-seconds", "600", "--ready-seconds", "600"};
}

// A vector does not promise the order in which it destroys its elements, so the clients are
// removed one by one from the back.
MatchClients::~MatchClients() {
    // Each world keeps itself current for its lifetime: end them in reverse order.
    while (!clients_.empty()) clients_.pop_back();
}

void MatchClients::Add(size_t n, const std::function<void(size_t, Engine::World&)>& extra) {
    for (size_t k = 0; k < n; ++k) {
        ClientWorld::Options options;
        options.offline = true;  // no game server: the test signs its players in itself
        options.realtime = service_.Address();
        // Taken from the clients present so far, not from k, so seeds run 1, 2, 3 across several
        // Add calls and repeat from run to run.
        options.seed = static_cast<uint32_t>(clients_.size() + 1);
        clients_.push_back(std::make_unique<ClientWorld>(options));
        ClientWorld& client = *clients_.back();
        Engine::World& w = client.world();
        {
            Engine::World::Scope s(w);
            // The index also counts on across calls: Add(2) followed by Add(1) passes 0, 1 and
            // then 2.
            if (extra) extra(clients_.size() - 1, w);
        }
        // The start-up scenes leave their persistent objects (the scene loader, the coroutine runner,
        // the connection manager) and come to rest at the sign-in, which offline waits there.
        const bool started = client.LoadFirstScene() && client.Until([&] {
            // The scene name alone is not enough, because the loader may still be busy or fading
            // and a join will soon ask it for another scene.
            auto* loader = Core::SceneLoader::Instance();
            return loader && loader->IsIdle() && !loader->IsFading() && client.ActiveScene() == "AuthorizationScene";
        }, kStartUp);
        // A client that fails to start stays in the list, so the indices of the others still hold.
        EXPECT_TRUE(started) << "client " << clients_.size() - 1 << " did not start up (at \"" << client.ActiveScene()
                             << "\")";
    }
}

TestWorld& MatchClients::World(size_t i) { return clients_.at(i)->test(); }

Realtime::RealtimeClient& MatchClients::Client(size_t i) { return Realtime::RealtimeClient::Of(World(i).world()); }

// Failing to settle marks the test as failed but does not stop the stepping.
void MatchClients::Settle(size_t i) {
    if (Client(i).Settle(kSettle)) return;
    std::string tail;
    const auto lines = service_.Lines();
    // Starts at the eighth line from the end: 20 lines give 12 to 19, and 5 lines start at 0.
    // Without the comparison the unsigned subtraction would wrap around.
    for (size_t k = lines.size() > 8 ? lines.size() - 8 : 0; k < lines.size(); ++k) tail += "\n  " + lines[k];
    ADD_FAILURE() << "client " << i << " did not settle with the realtime service; its last lines:" << tail;
}

// Holds when there are no clients, and worlds after the first false one are not asked.
bool MatchClients::Every(const std::function<bool(size_t)>& pred) {
    for (size_t i = 0; i < clients_.size(); ++i) {
        Engine::World::Scope s(World(i).world());
        if (!pred(i)) return false;
    }
    return true;
}

// Because clients take turns, client 1 can see in the same round what client 0 has just sent,
// while client 0 sees the reply a round later.
void MatchClients::Step(int frames) {
    for (int f = 0; f < frames; ++f) {
        for (size_t i = 0; i < clients_.size(); ++i) {
            Settle(i);
            World(i).Step();
            Settle(i);
        }
    }
}

bool MatchClients::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int f = 0; f < maxFrames; ++f) {
        if (pred()) return true;
        Step();
    }
    // Checked once more after the last round, since that round may be the one that fulfils it.
    return pred();
}

bool MatchClients::Await(const std::function<bool()>& pred, std::chrono::seconds limit) {
    WaitBudget budget(limit);
    // A condition that already holds costs no frame. The predicate runs without a scope opened
    // here, so one that reads world-bound state must open its own.
    while (!pred()) {
        if (budget.Spent()) return false;
        Step();
        budget.Frame();
    }
    return true;
}

bool MatchClients::JoinEach(const std::string& room) {
    for (size_t i = 0; i < Count(); ++i)
        if (!Join(i, room, int32_t(i) + 1, "u" + std::to_string(i + 1))) return false;
    return true;
}

void MatchClients::SpawnPlayersInLine() {
    for (size_t i = 0; i < Count(); ++i) {
        Engine::World::Scope s(World(i).world());
        // Clients 0, 1 and 2 spawn at z = 0, 5 and 10. The quaternion takes w first, so this one
        // means no rotation.
        Client(i).Instantiate("Player", {0, 0, 5.0f * float(i)}, glm::quat(1, 0, 0, 0), {false});
    }
}

void MatchClients::ShowInterface(size_t i) {
    Engine::World::Scope s(World(i).world());
    auto& resources = Engine::Resources::Current();
    const auto ui = resources.LoadTemplate(Quillory::Match::GameController::kInGameUIPrefab);
    // The template is checked first, so a failed load is reported and not dereferenced.
    EXPECT_TRUE(ui && resources.Instantiate(*ui, nullptr)) << "client " << i << " shows no match interface";
}

bool MatchClients::Join(size_t i, const std::string& room, int32_t team, const std::string& user,
                        const std::string& character, const std::string& scene) {
    auto& c = Client(i);
    {
        Engine::World::Scope s(World(i).world());
        Quillory::MyPlayerInfo::SetPlayerId(user);
        // A client that is still connected skips this step.
        if (!c.IsConnected() && !c.ConnectToRegion("sa", kAppVersion)) return false;
    }
    using Realtime::ClientState;
    // Disconnected also ends the wait, so a refused connection is reported at once and does not
    // use up the whole limit. The second test then tells the two outcomes apart.
    if (!Await([&] { return c.IsConnectedAndReady() || c.State() == ClientState::Disconnected; }, kJoin) ||
        !c.IsConnectedAndReady()) {
        ADD_FAILURE() << "client " << i << " could not connect to the realtime service";
        return false;
    }
    if (!c.JoinOrCreateRoom(room, {})) return false;
    // Works the same way: falling back to ConnectedToMaster means that the join was turned down.
    if (!Await([&] { return c.InRoom() || c.State() == ClientState::ConnectedToMaster; }, kJoin) || !c.InRoom()) {
        ADD_FAILURE() << "client " << i << " could not join room \"" << room << "\"";
        return false;
    }
    {
        Engine::World::Scope s(World(i).world());
        // Written before the scene is loaded, so that what starts with the scene can find the
        // local player's properties.
        RealtimePlayerProperties::SetTeam(c, c.LocalActor(), team);
        RealtimePlayerProperties::SetUserID(c, c.LocalActor(), user);
        RealtimePlayerProperties::SetCharacter(c, c.LocalActor(), character);
        RealtimePlayerProperties::SetCharacterLevel(c, c.LocalActor(), 1);
        auto* loader = Core::SceneLoader::Instance();
        if (!loader) {
            ADD_FAILURE() << "client " << i << " has no scene loader";
            return false;
        }
        loader->LoadScene(scene, 0.0f);
    }
    if (!Await([&] { return clients_.at(i)->ActiveScene() == scene; }, kJoin)) {
        ADD_FAILURE() << "client " << i << " did not load the scene \"" << scene << "\"";
        return false;
    }
    {
        // Leaving the sign-in switches the engine log off, as a release run does; the tests read it.
        Engine::World::Scope s(World(i).world());
        Engine::Debug::SetLogEnabled(true);
    }
    // Two more rounds for all clients give the others frames in which to take in the new player.
    Step(2);
    return true;
}

bool MatchClients::JoinMatch(size_t i, const std::string& room, int32_t team, const std::string& user) {
    {
        // The driver must be bound before Join loads the match scene, because the controller comes
        // with that scene.
        Engine::World::Scope s(World(i).world());
        // The plain match scene's base mode hands out no spawn points.
        Engine::Services::Of(World(i).world()).Bind<IMatchModeDriver>(std::make_shared<SpawnPointsThere>());
    }
    return Join(i, room, team, user, "Bomber", kMatchScene);
}

bool MatchClients::JoinNewGame(size_t i, const std::string& room, int32_t team, const std::string& user,
                               const std::vector<std::string>& players, const std::string& map) {
    auto& c = Client(i);
    {
        Engine::World::Scope s(World(i).world());
        Quillory::MyPlayerInfo::SetPlayerId(user);
        // Handed over before JoinNewGame starts the join, with the expected player count taken
        // from the list, so two names give 2.
        PhotonConnectionManager::SetMatchmakingInfo(1, players, static_cast<int32_t>(players.size()));
        auto* manager = PhotonConnectionManager::Instance();
        if (!manager) {
            ADD_FAILURE() << "client " << i << " has no connection manager";
            return false;
        }
        manager->JoinNewGame(room, team);
    }
    if (!Await([&] { return c.InRoom(); }, kJoin)) {
        ADD_FAILURE() << "client " << i << " did not join room \"" << room << "\"";
        return false;
    }
    {
        Engine::World::Scope s(World(i).world());
        // The team is not set here, as it was already passed to the connection manager. The other
        // properties wait until the client is in the room.
        RealtimePlayerProperties::SetUserID(c, c.LocalActor(), user);
        RealtimePlayerProperties::SetCharacter(c, c.LocalActor(), "Bomber");
        RealtimePlayerProperties::SetCharacterLevel(c, c.LocalActor(), 1);
    }
    if (!Await([&] { return clients_.at(i)->ActiveScene() == map; }, kJoin)) {
        ADD_FAILURE() << "client " << i << " did not load the map \"" << map << "\" (at \"" << clients_.at(i)->ActiveScene() << "\")";
        return false;
    }
    Engine::World::Scope s(World(i).world());
    Engine::Debug::SetLogEnabled(true);
    return true;
}

PlayerBaseEntity* MatchClients::Player(size_t i, const std::string& id) {
    Engine::World::Scope s(World(i).world());
    auto* t = InGameTargets::Instance();
    // Null covers three cases: no registry yet, an unknown id, and a target that is not a player.
    return t ? dynamic_cast<PlayerBaseEntity*>(t->GetDealerById(id)) : nullptr;
}

GameController* MatchClients::Controller(size_t i) {
    Engine::World::Scope s(World(i).world());
    return GameController::Instance();
}

// Returns the first entry with this name, searching slot by slot, and null when the configuration
// has not been loaded.
std::shared_ptr<const Quillory::Modes::GameModeSlotInfo> MatchClients::ShippedMode(const std::string& name) {
    auto* holder = Quillory::RemoteConfigs::GameModesConfig<Quillory::GameModesSelection::GameModesConfigData>();
    const auto* config = holder ? holder->Value() : nullptr;
    if (!config) return nullptr;
    for (const auto& slot : config->Slots) {
        for (const auto& mode : slot->Modes) {
            if (mode->Name == name) return mode;
        }
    }
    return nullptr;
}

Quillory::CatStatsRow MatchClients::DuelStats() {
    Quillory::CatStatsRow row;
    row.health = 100;
    row.damage = 10;
    row.bulletSpeed = 30;
    row.bulletDistance = 12;
    return row;
}

// The row is copied into the lambda, so a temporary will do. Binding affects the current world
// only, so each client needs its own call, for instance from Add's callback.
void MatchClients::UseStats(const Quillory::CatStatsRow& row) {
    Testing::BindFake<Quillory::Match::IPlayerBalance>(Engine::World::Current(), std::make_shared<Testing::BalanceFrom>())->row =
                [row](const std::string&, int32_t) {
        return std::optional<Quillory::CatStatsRow>(row);
    };
}

}  // namespace Testing
