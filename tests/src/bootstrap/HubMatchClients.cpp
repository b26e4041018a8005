/*
 * Sets up worlds on the in-process hub with the real wiring and replaces only the services a match
 * part needs under control. Add prepares the worlds and has to come first, since Join, Player and
 * StartMatchController work on worlds that already exist. StartMatchController puts a wrapping
 * session and a mode driver into the world's services before its controller becomes active.
 * UseBotStats works on whichever world is current, so its caller must hold a scope.
 */
#include "HubMatchClients.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "../match/player/entity/PlayerServiceFakes.h"
#include "bootstrap/Bootstrap.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/scene/GameController.h"
#include "match/scene/IMatchSession.h"
#include "matchbase/InGameTargets.h"
#include "modes/MatchModeDriver.h"
#include "platform/engine/DocumentCache.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestHub.h"

namespace Testing {

using namespace Quillory::Match;

namespace {

// The world's session, as a new game of the named user.
struct Session : IMatchSession {
    // Identity and the reconnect flag are answered here, while every other question is forwarded
    // to the inner session. The forwarding has no null check, so the inner session must exist.
    Session(std::shared_ptr<IMatchSession> i, std::string u) : inner(std::move(i)), user(std::move(u)) {}
    GameMode CurrentMode() override { return inner->CurrentMode(); }
    std::optional<LocalPlayerInfo> LocalPlayer() override {
        return GameController::LocalPlayerInfo{user, "nick", "Bomber", "", 1, {}};
    }
    bool IsReconnect() override { return false; }
    void DisconnectAndLoadLobby() override { inner->DisconnectAndLoadLobby(); }
    void DisconnectAndFail() override { inner->DisconnectAndFail(); }
    std::optional<size_t> RegisteredPlayerCount() override { return inner->RegisteredPlayerCount(); }
    std::optional<int32_t> OwnerOfPlayer(const std::string& id) override { return inner->OwnerOfPlayer(id); }
    std::shared_ptr<IMatchSession> inner;
    std::string user;
};

// The world's mode driver, whose spawn points are there.
struct ModeDriver : Quillory::Modes::MatchModeDriver {
    bool SpawnPointsReceived() override { return true; }
};

}  // namespace

void HubMatchClients::Add(TestHub& hub, size_t n, const std::function<void(size_t, Engine::World&)>& extra) {
    // One table of component types for all the worlds, as a process hosting them would keep.
    const auto types = Bootstrap::AllComponentTypes();
    // And one parse of each asset document, shared by the worlds that read it.
    const auto documents = std::make_shared<Engine::DocumentCache>();
    for (size_t i = 0; i < n; ++i) {
        Engine::World& w = hub.AddClient().world();
        // The cache is put in place before SetUpWorld, so that documents read during the set-up
        // can already be shared.
        w.Get<Engine::SharedDocuments>().cache = documents;
        Bootstrap::SetUpWorld(w, std::filesystem::path(QUIL_SOURCE_DIR) / "assets", std::nullopt, types);
        Engine::World::Scope s(w);
        w.CreateGameObject("Targets")->AddComponent<InGameTargets>();
        // Runs last, so the callback finds the wiring and the target registry in place and may
        // replace services in them.
        if (extra) extra(i, w);
    }
}

bool HubMatchClients::Join(TestHub& hub, size_t i, const std::string& room, int32_t team, const std::string& user,
                        const std::string& character) {
    // The properties belong to the local actor in the room, so they are written only once the join
    // has succeeded.
    if (!hub.ConnectAndJoin(i, room)) return false;
    auto& c = hub.Client(i);
    RealtimePlayerProperties::SetTeam(c, c.LocalActor(), team);
    RealtimePlayerProperties::SetUserID(c, c.LocalActor(), user);
    RealtimePlayerProperties::SetCharacter(c, c.LocalActor(), character);
    RealtimePlayerProperties::SetCharacterLevel(c, c.LocalActor(), 1);
    // Two hub steps let the property changes travel before the caller looks at them.
    hub.Step(2);
    return true;
}

PlayerBaseEntity* HubMatchClients::Player(TestHub& hub, size_t i, const std::string& id) {
    Engine::World::Scope s(hub.World(i).world());
    auto* t = InGameTargets::Instance();
    // The cast gives null when the id belongs to a dealer that is not a player, so callers see the
    // same result as for an unknown id.
    return t ? dynamic_cast<PlayerBaseEntity*>(t->GetDealerById(id)) : nullptr;
}

GameController* HubMatchClients::StartMatchController(Engine::World& w, const std::string& user) {
    Engine::World::Scope s(w);
    Engine::GameObject* go = w.CreateGameObject("GameController");
    // The object stays inactive while it is assembled, so the view has its id and both services
    // are bound before the controller is activated.
    go->SetActive(false);
    go->AddComponent<Realtime::RealtimeView>()->SetViewID(3);
    auto& services = Engine::Services::Of(w);
    auto session = services.Shared<IMatchSession>();
    // A world without a bound session gets a plain one, which keeps the wrapper's inner pointer
    // from being null.
    if (!session) session = std::make_shared<IMatchSession>();
    services.Bind<IMatchSession>(std::make_shared<Session>(std::move(session), user));
    services.Bind<IMatchModeDriver>(std::make_shared<ModeDriver>());
    auto* gc = go->AddComponent<GameController>();
    go->SetActive(true);
    return gc;
}

void HubMatchClients::UseBotStats(const std::function<void(Quillory::CatStatsRow&)>& change) {
    Quillory::CatStatsRow row;
    row.health = 100;
    row.moveSpeed = 4;
    row.ammoSlots = 3;
    row.ammoForShoot = 1;
    // The change is applied before the lambda copies the row, so later edits by the caller have no
    // effect on the balance.
    if (change) change(row);
    BindFake<Quillory::Match::IPlayerBalance>(Engine::World::Current(), std::make_shared<BalanceFrom>())->row =
        [row](const std::string&, int32_t) { return std::optional<Quillory::CatStatsRow>(row); };
}

}  // namespace Testing
