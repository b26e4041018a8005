#include "HubMatchClients.h"

#include <filesystem>

#include "bootstrap/Bootstrap.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/scene/GameController.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestHub.h"

namespace Testing {

using namespace Quillory::Match;

void HubMatchClients::Add(TestHub& hub, size_t n, const std::function<void(size_t, Engine::World&)>& extra) {
    for (size_t i = 0; i < n; ++i) {
        Engine::World& w = hub.AddClient().world();
        Bootstrap::SetUpWorld(w, std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        Engine::World::Scope s(w);
        w.CreateGameObject("Targets")->AddComponent<InGameTargets>();
        if (extra) extra(i, w);
    }
}

bool HubMatchClients::Join(TestHub& hub, size_t i, const std::string& room, int32_t team, const std::string& user,
                        const std::string& character) {
    if (!hub.ConnectAndJoin(i, room)) return false;
    auto& c = hub.Client(i);
    RealtimePlayerProperties::SetTeam(c, c.LocalActor(), team);
    RealtimePlayerProperties::SetUserID(c, c.LocalActor(), user);
    RealtimePlayerProperties::SetCharacter(c, c.LocalActor(), character);
    RealtimePlayerProperties::SetCharacterLevel(c, c.LocalActor(), 1);
    hub.Step(2);
    return true;
}

PlayerBaseEntity* HubMatchClients::Player(TestHub& hub, size_t i, const std::string& id) {
    Engine::World::Scope s(hub.World(i).world());
    auto* t = InGameTargets::Instance();
    return t ? dynamic_cast<PlayerBaseEntity*>(t->GetDealerById(id)) : nullptr;
}

GameController* HubMatchClients::StartMatchController(Engine::World& w, const std::string& user) {
    Engine::World::Scope s(w);
    Engine::GameObject* go = w.CreateGameObject("GameController");
    go->SetActive(false);
    go->AddComponent<Realtime::RealtimeView>()->SetViewID(3);
    auto* gc = go->AddComponent<GameController>();
    gc->links.localPlayer = [user] { return GameController::LocalPlayerInfo{user, "nick", "Bomber", "", 1, {}}; };
    gc->links.spawnPointsReceived = [] { return true; };
    gc->links.isReconnect = [] { return false; };
    go->SetActive(true);
    return gc;
}

}  // namespace Testing
