/*
 * Supplies the mode selection, the matchmaking, the match start window and the mode window with
 * callbacks into the party, the player, the configuration, the network and the lobby. WireModes
 * gives the modes table its value type and then runs four steps, each filling one or more link
 * tables. The callbacks fetch their values when they are called, so a later change of character,
 * party or scene is seen without wiring again. Some steps also subscribe to scene, search and
 * lobby events.
 */
#include "bootstrap/ModesWiring.h"

#include "core/scene/SceneLoader.h"
#include "core/tools/RandomSource.h"
#include "lobby/LobbyController.h"
#include "match/room/PhotonConnectionManager.h"
#include "match/scene/GameController.h"
#include "match/stats/PlayerStatistics.h"
#include "modes/matchmaking/GameConnectionController.h"
#include "modes/matchmaking/MatchmakingController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/rotation/GameModeSlotsController.h"
#include "modes/slots/GameModesConfigData.h"
#include "modes/slots/ModesNeighbours.h"
#include "modes/screens/GameModesUI.h"
#include "modes/start/DevGameStartController.h"
#include "modes/start/DevRestartGameController.h"
#include "devtools/BotDevSettings.h"
#include "economy/RewardsManager.h"
#include "net/config/ConfigSystem.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "social/party/SquadController.h"

namespace Bootstrap {

namespace {

using CM = Quillory::Match::PhotonConnectionManager;
using Quillory::GameConnectionController;
using Quillory::MatchmakingController;
using Quillory::SquadController;
using Quillory::SquadMemberStatus;
using Quillory::GameModesSelection::ModesNeighbours;

// Whether the "Lobby" scene has been shown at least once in this world.
struct LobbySeen {
    // Kept per world and set by the sceneLoaded handler in WireNeighbours; nothing here resets it,
    // so leaving the lobby does not undo it.
    bool seen = false;
};

// "mmTimeout" of the bad-connection table: its "parameters" object, or the document itself.
int32_t MatchmakingTimeout() {
    // The instance is checked first so that the table is not asked for without one. A missing
    // table gives 0 silently, while a table with a missing or unusable value gives 0 with a logged
    // error.
    const auto* doc = Quillory::RemoteConfigs::Instance() ? Quillory::RemoteConfigs::BadConnection() : nullptr;
    if (!doc) return 0;
    const Engine::Json* table = &doc->json;
    // Both {"parameters": {"mmTimeout": 20}} and {"mmTimeout": 20} give 20. A "parameters" that is
    // not an object is ignored and the document itself is searched.
    if (const auto p = doc->json.find("parameters"); p != doc->json.end() && p->is_object()) table = &*p;
    const auto it = table->find("mmTimeout");
    // A fraction or a text such as "20" is refused, not converted.
    if (it == table->end() || !it->is_number_integer()) {
        Engine::Debug::LogError("[BadConnection] no integer under the key mmTimeout");
        return 0;
    }
    return it->get<int32_t>();
}

void WireNeighbours() {
    auto& n = ModesNeighbours::Current();
    using Quillory::Modes::GlobalGameModeInfo;
    using Info = Quillory::Modes::GameModeSlotInfo;
    n.selection = []() -> std::optional<Info> {
        const auto s = GlobalGameModeInfo::Selection();
        // The caller gets a copy, not a pointer into the shared selection.
        return s ? std::optional<Info>(*s) : std::nullopt;
    };
    n.setGemsGrabSelection = [](const std::optional<Info>& s) {
        // An empty optional is passed on as a null pointer; otherwise a fresh copy is stored,
        // independent of the caller's object.
        GlobalGameModeInfo::SetGemsGrabSelection(s ? std::make_shared<const Info>(*s) : nullptr);
    };
    n.setContainerIndex = &GlobalGameModeInfo::SetContainerIndex;
    n.isInSquad = &SquadController::IsInSquad;
    n.isSquadMaster = &SquadController::IsSquadMaster;
    n.squadMemberIds = &SquadController::MemberIds;
    // The number has to be a value of SquadMemberStatus, since the cast does not check it.
    n.setMySquadStatus = [](int32_t status) { SquadController::SetMyStatus(static_cast<SquadMemberStatus>(status)); };
    n.sendSquadParamsWithoutMode = [] {
        SquadController::SendSquadParams(0, std::nullopt, Quillory::Player::MyPlayerInfo::Nickname(), std::string(), false);
    };
    n.squadLobbyUpdated = []() -> Engine::Event<>* { return &SquadController::OnLobbyUpdated(); };
    // Until the lobby controller exists: the lobby has woken once its scene has been loaded.
    Engine::SceneManager::Current().sceneLoaded.Add([](Engine::Scene scene, Engine::LoadSceneMode) {
        if (scene.name == "Lobby") Engine::World::Current().Get<LobbySeen>().seen = true;
    });
    n.isLobbyAwake = [] { return Engine::World::Current().Get<LobbySeen>().seen; };
}

void WireMatchmaking() {
    auto& l = MatchmakingController::GetLinks();
    l.characterRank = [] {
        const auto cat = Quillory::Player::MyPlayerInfo::SelectedCatItem();
        // Without a selected character the rank falls back to 1, and the text below to a lone
        // colon.
        return cat ? cat->Rank() : 1;
    };
    l.characterText = []() -> std::string {
        const auto cat = Quillory::Player::MyPlayerInfo::SelectedCatItem();
        // Id and role joined by a colon: id 7 with the role "tank" gives "7:tank". The colon is
        // there even without a character, so the text can still be split at it.
        return cat ? std::to_string(cat->Id()) + ":" + cat->Role() : std::string(":");
    };
    l.statistic = [](const char* key) { return Quillory::Match::PlayerStatistics::Get(key); };
    l.timeoutConfig = &MatchmakingTimeout;
    l.configHash = [](Quillory::ConfigId id) { return Quillory::ConfigSystem::GetRequestHash(id); };
    l.gameClock = [] { return Engine::Time::time(); };
    // The analytics events 10 and 33 wait for the analytics catalogue.
    l.setMatchmakingInfo = [](int32_t rn, const std::vector<std::string>& players, int32_t pc) {
        CM::SetMatchmakingInfo(rn, players, pc);
    };
    l.matchControllerExists = [] { return Quillory::Match::GameController::Instance() != nullptr; };
    l.joinNewGame = [](const std::string& room, int32_t team) {
        // Without a connection manager the request is dropped without a message.
        if (auto* cm = CM::Instance()) cm->JoinNewGame(room, team);
    };

    auto& w = GameConnectionController::GetLinks();
    // True only while the lobby scene is loaded, unlike isLobbyAwake, which stays true after the
    // first load.
    w.lobbyExists = [] { return Engine::SceneManager::Current().GetSceneByName("Lobby").isLoaded; };
    w.showConfirmation = [](const std::string& title, const std::string& text, const std::string& button) {
        Quillory::Lobby::LobbyController::ShowConfirmation(title, text, button, nullptr, false);
    };
    // A float holds every integer up to 2^24 = 16777216 exactly, so neither the cast nor the
    // division rounds: a draw of 8388608 gives 0.5. The result stays below 1 as long as Next
    // excludes its bound.
    w.random01 = [] { return static_cast<float>(Core::RandomSource::Shared().Next(1 << 24)) / float(1 << 24); };
    w.realtimeConnected = [] { return Realtime::RealtimeClient::Instance().IsConnected(); };
    // A copy of the link set above, so both controllers join rooms the same way; it has to come
    // after that assignment.
    w.joinNewGame = l.joinNewGame;
    w.disconnectRealtime = [] {
        if (auto* cm = CM::Instance()) cm->Disconnect();
    };
    w.connectionFailed = []() -> Engine::Event<>* { return &CM::S().connectionLost; };
    w.hideMapName = [] {
        if (auto* sl = Core::SceneLoader::Instance()) sl->HideMapNamePanel();
    };
    // The configuration stops its subscription while a search runs.
    GameConnectionController::S().SearchStarted.Add(&Quillory::ConfigSystem::OnMatchmakingStarted);
    GameConnectionController::S().SearchEnded.Add(&Quillory::ConfigSystem::OnMatchmakingAborted);
}

// The match start window's bot count is the developer bot settings'; the character choice is the
// local player's.
void WireMatchStart() {
    auto& l = Quillory::Modes::DevGameStartController::GetLinks();
    l.botsCount = &Quillory::BotDevSettings::MyBotsCount;
    l.setBotsCount = &Quillory::BotDevSettings::SetMyBotsCount;
    l.selectCharacter = [](const std::string& name) { Quillory::Player::MyPlayerInfo::SetSelectedCharacter(name); };
    // A developer restart asked for in a match opens the window again when the lobby starts.
    Quillory::Lobby::LobbyController::LobbyStarted().Add([] {
        auto* restart = Quillory::Modes::DevRestartGameController::Instance();
        // A lobby start without a pending request leaves the window closed.
        if (!restart || !restart->RestartRequested()) return;
        // The owner flag is read before ClearRestart, which may reset it. The request is cleared
        // before the window opens, so it is used up even when there is no lobby controller, and
        // the next lobby start does not repeat it.
        const bool owner = restart->AsOwner();
        restart->ClearRestart();
        if (auto* lobby = Quillory::Lobby::LobbyController::Instance()) lobby->ShowDevGameStart(owner);
    });
}

// The mode window's token marks are the game-slot rewards; a squad member's choice is a proposal.
void WireModeScreens() {
    auto& l = Quillory::GameModesSelection::GameModesUI::GetLinks();
    l.hasRewardFor = [](const std::string& tag) {
        // The set holds the mode's own tag together with the provider's, and lives only for this
        // call.
        ZAZozidur::TagSet tags;
        tags.Add(tag);
        tags.Add("provider.gameslots");
        return Quillory::RewardsManager::Instance().HasRewardFor(&tags, "provider.gameslots");
    };
    l.sendSquadParams = [](const Quillory::Modes::GameModeSlotInfo& mode) {
        // The party parameters carry the mode as JSON, so the slot is serialised first;
        // sendSquadParamsWithoutMode passes nullopt in the same position.
        Engine::Json j;
        to_json(j, mode);
        SquadController::SendSquadParams(0, j, Quillory::MyPlayerInfo::PlayerId(), std::string(), false);
    };
    // The lobby's game-mode button opens and closes the window.
    using Quillory::GameModesSelection::GameModesUI;
    auto& lobby = Quillory::Lobby::LobbyController::GetLinks();
    // Before the window exists it counts as not shown, and the show and hide links below do
    // nothing.
    lobby.isGameModesShown = [] { return GameModesUI::Instance() && GameModesUI::Instance()->IsShown(); };
    lobby.showGameModes = [] {
        if (auto* w = GameModesUI::Instance()) w->Show();
    };
    lobby.hideGameModes = [] {
        if (auto* w = GameModesUI::Instance()) w->Hide();
    };
}

}  // namespace

// Called only for its effect of creating the controller; the returned instance is not needed.
void InitGameModeSlots() { Quillory::GameModesSelection::GameModeSlotsController::Instance(); }

void WireModes() {
    // The row gets its value type before the steps below install callbacks that may lead to
    // reading it.
    Quillory::RemoteConfigs::SetValueType<Quillory::GameModesSelection::GameModesConfigData>(
        Quillory::RemoteConfigs::Row::GameModesConfig);
    WireNeighbours();
    WireMatchmaking();
    WireMatchStart();
    WireModeScreens();
}

}  // namespace Bootstrap
