/*
 * Connects the party with the lobby, the result screen, the mode screens, matchmaking and the
 * realtime connection. Those parts expose structures of callable links and events; the functions
 * here fill them with small lambdas, mostly over SquadController. The lambdas ask for squad state
 * when they are called, so no second copy of it is kept that could grow stale. Wire starts with
 * the squad itself, since the other links lean on it. Objects that may not exist yet, such as the
 * lobby or its windows, are looked up inside the lambdas and checked for null there.
 */
#include "social/party/PartyModule.h"

#include <algorithm>

#include "visuals/PartyMembership.h"

#include "core/scene/SceneLoader.h"
#include "core/tools/RandomSource.h"
#include "match/room/PhotonConnectionManager.h"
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
#include "net/config/ConfigSystem.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/realtime/RealtimeClient.h"
#include "progress/player/MyPlayerInfo.h"

#include <functional>
#include <string>
#include "economy/TokensManager.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "economy/rewards/BattleReward.h"
#include "economy/rewards/BattleRewardUI.h"

#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/presentation/PlayerPresentation.h"
#include <algorithm>
#include "match/hud/AboveHeadUIContainer.h"
#include "match/hud/HpBarUI.h"
#include "match/player/animation/PlayerAnimationController.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/control/PlayerController.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "platform/engine/Transform.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "match/player/presentation/PlayerPresentation.h"
#include "visuals/AboveHeadUIController.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/world/grass/GrassCollider.h"
#include "match/world/grass/GrassGroup.h"
#include "platform/engine/GameObject.h"
#include "abilities/AbilityVisibility.h"
#include "combat/CombatUnit.h"
#include "platform/particles/ParticleSystem.h"
#include "visuals/CanShowPlayerGameObject.h"
#include "visuals/CanShowPlayerParticle.h"
#include "visuals/CharacterTargetCircle.h"
#include "visuals/CharacterViewSortController.h"
#include "visuals/CharacterViewSortManager.h"
#include "visuals/DamagePopupController.h"
#include "visuals/PlayerCharacterSkin.h"
#include "visuals/PlayerGrassVisualController.h"

#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "economy/CatRewardData.h"
#include "economy/ItemsObtainingIndicationsController.h"
#include "economy/RewardsManager.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyMainSlideController.h"
#include "lobby/characters/CatGalleryView.h"
#include "lobby/characters/CatUpgradeWindow.h"
#include "lobby/characters/CatsGalleryUI.h"
#include "lobby/characters/CharactersLinks.h"
#include "lobby/characters/LobbyCharacterRotator.h"
#include "progress/items/CatItem.h"
#include "social/party/SquadController.h"
#include "lobby/players/PlayersInfoService.h"
#include "ui/markers/CatNewMarkers.h"

#include "economy/chests/ChestsManager.h"
#include "lobby/LobbyLinks.h"
#include "lobby/ReviewHUDWindow.h"
#include "lobby/MyPlayerProfileWindow.h"
#include "lobby/players/LeaderboardsUI.h"
#include "lobby/players/OtherPlayerProfileWindow.h"
#include "modes/hud/StatsTableController.h"
#include "platform/engine/World.h"

#include "social/party/ChatMessageSquadWrapGridCell.h"
#include "social/party/ChatSquadShortMessage.h"
#include "social/party/SquadCharactersPreview.h"
#include "social/party/SquadChatPanel.h"
#include "social/party/SquadControlPanel.h"
#include "social/party/SquadInviteWindow.h"
#include "social/party/SquadSuggestCat.h"
#include "social/party/SquadStatusController.h"
#include "social/party/SquadStatusEntry.h"
#include "social/party/SquadCatRecomendationPanel.h"
#include "social/party/SquadModeRecomendationPanel.h"
#include "social/party/SquadMemberBubbleElement.h"
#include "social/party/SquadShortMessageBubbleElement.h"
#include "social/party/UICharacterPreview.h"
#include "social/party/UISquadLobbyCharacterPreview.h"
#include "social/party/SquadCharacterViewElement.h"

namespace Quillory {

// Each class adds its own entry through its Register; the list here only decides which party
// classes take part.
void PartyModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    UI::UICharacterPreview::Register(registry);
    UI::UISquadLobbyCharacterPreview::Register(registry);
    Party::SquadCharacterViewElement::Register(registry);
    UI::SquadCharactersPreview::Register(registry);
    Party::SquadController::Register(registry);
    Party::SquadControlPanel::Register(registry);
    Party::SquadInviteWindow::Register(registry);
    Party::SquadSuggestCat::Register(registry);
    Party::SquadStatusController::Register(registry);
    Party::SquadStatusEntry::Register(registry);
    Party::SquadMemberBubbleElement::Register(registry);
    Party::SquadShortMessageBubbleElement::Register(registry);
    Party::SquadCatRecomendationPanel::Register(registry);
    Party::SquadModeRecomendationPanel::Register(registry);
    Party::Chat::SquadChatPanel::Register(registry);
    Party::Chat::ChatSquadShortMessage::Register(registry);
    Party::Chat::ChatMessageSquadWrapGridCell::Register(registry);
}

namespace {

// The openers call static Show functions, so nothing has to exist yet when they are wired; the
// window is dealt with when a profile or the leaderboard is asked for.
void WireProfiles() {
    auto& lobby = Quillory::Lobby::LobbyLinks::Current();
    lobby.openLeaderboards = [] { Quillory::Lobby::LeaderboardsUI::Show(); };
    lobby.openProfile = [] { Quillory::Lobby::MyPlayerProfileWindow::Show(); };
    Quillory::Lobby::LeaderboardsUI::GetLinks().openPlayerProfile = [](const std::string& id, const std::string& name) {
        Quillory::PlayerProfile::OtherPlayerProfileWindow::Show(id, name);
    };
    // Other players' profiles from the squad stage and the match's score table.
    Quillory::UI::UICharacterPreview::S().links.openProfile = [](const std::string& id, Engine::Transform*) {
        // The squad stage passes an id but no name, so the window is opened with an empty name;
        // the leaderboard and the score table pass both.
        Quillory::PlayerProfile::OtherPlayerProfileWindow::Show(id, std::string());
    };
    Quillory::Hud::StatsTableController::S().defaults.openProfile = [](Engine::GameObject*, const std::string& id,
                                                                        const std::string& name) {
        Quillory::PlayerProfile::OtherPlayerProfileWindow::Show(id, name);
    };
    // The chests manager calls this when the big lobby chest's screen closes.
    Quillory::ChestsManager::GetLinks().showWindowRating = [] {
        Quillory::Lobby::ReviewHUDWindow::OnChestOpened(Quillory::Lobby::ReviewHUDWindow::kBigLobbyChest);
    };
}

}  // namespace

namespace {

namespace {
using Quillory::Lobby::LobbyController;
// May be null, so each caller checks it before playing a sound.
Quillory::Sound::InLobbyInterfaceSoundsController* Sounds() { return Quillory::Sound::InLobbyInterfaceSoundsController::Instance(); }
}  // namespace

// Gives the character screens what they need from rewards, squad and markers, and attaches the
// lobby handlers for sounds, "new" marks and the turning of the main character.
void WireCharacters() {
    // A squad member's menu offers a friend invite only to players who are not friends yet.
    Quillory::UI::UICharacterPreview::S().links.isFriend = [](const std::string& id) {
        return Quillory::Lobby::PlayersInfoService::Instance().FriendInfos.count(id) > 0;
    };
    auto& links = Quillory::Lobby::CharactersLinks::Current();
    links.hasCatReward = [](int32_t catId) {
        // A temporary that only carries the character's id into the query; its address is valid
        // for this call and must not be kept.
        const Quillory::CatRewardData data(catId);
        return Quillory::RewardsManager::Instance().HasReward(&data, "provider.cats");
    };
    links.showObtained = [](const std::vector<Quillory::ItemParamsPtr>& items, Engine::Transform* parent, Engine::Transform* start) {
        // The argument order differs: the link receives the items first, while Show takes the
        // parent first. Without a controller nothing is shown.
        if (auto* indications = Quillory::ItemsObtainingIndicationsController::Instance()) indications->Show(parent, items, start);
    };
    // Detach lets the subscription outlive this expression and yields the token that
    // removeSquadUpdated takes back. Whoever adds a handler has to return its token, or the
    // handler stays attached along with all it captures.
    links.addSquadUpdated = [](std::function<void()> h) { return Quillory::Party::SquadController::OnLobbyUpdated().Add(std::move(h)).Detach(); };
    links.removeSquadUpdated = [](uint64_t t) { Quillory::Party::SquadController::OnLobbyUpdated().Remove(t); };
    links.squadMembers = [] { return static_cast<int32_t>(Quillory::Party::SquadController::MemberIds().size()); };
    links.setChoosingCat = [] { Quillory::Party::SquadController::SetMyStatus(Quillory::Party::SquadMemberStatus::ChoosingCat); };

    // A character looked at is no longer new.
    Quillory::Lobby::CatUpgradeWindow::AddOpenedHandler([](int32_t catId) { Quillory::Markers::CatNewMarkers::ClearNewMarker(catId); }).Detach();
    // The selection may be empty: then no marker is cleared, but the swipe sound still plays.
    Quillory::Lobby::CatsGalleryUI::OnCatSelected().Add([](const Quillory::Lobby::CatItemPtr& cat) {
        if (cat) Quillory::Markers::CatNewMarkers::ClearNewMarker(cat->Id());
        if (auto* s = Sounds()) s->PlayGalleryPlayerSwipe();
    }).Detach();
    Quillory::Lobby::CatGalleryView::AddCatSelectedHandler([](const std::shared_ptr<Quillory::CatItem>&) {
        if (auto* s = Sounds()) s->PlaySelectNewPlayer();
    }).Detach();
    // The main slide's character may not be turned for a moment after the slide is selected.
    LobbyController::CurrentSlideTypeChanged().Add([](Quillory::UI::SlideType type) {
        auto* lobby = LobbyController::Instance();
        // Other slides leave the rotation alone, and the event may come while no lobby exists.
        if (!lobby || type != Quillory::UI::SlideType::Main) return;
        auto* main = lobby->_mainSlideController.Get();
        // Each link of this chain may be missing; a null is passed on to the last test, so the
        // rotator is paused only when slide, object and component are all there.
        Engine::GameObject* go = main ? main->characterRotator.Get() : nullptr;
        if (auto* rotator = go ? go->GetComponent<Quillory::Lobby::LobbyCharacterRotator>() : nullptr) rotator->PauseRotation();
    }).Detach();
}

}  // namespace

namespace {

// BattleReward needs only to know whether there is a squad; the result screen gets the full set of
// squad queries and actions.
void WirePartyResults() {
    Quillory::BattleReward::GetLinks().isInSquad = [] { return Quillory::Party::SquadController::IsInSquad(); };
    // The result screen follows the squad: its members, its master, leaving it and the statuses.
    auto& result = Quillory::BattleRewardUI::GetLinks();
    result.isInSquad = [] { return Quillory::Party::SquadController::IsInSquad(); };
    result.isSquadMaster = [] { return Quillory::Party::SquadController::IsSquadMaster(); };
    result.isRandomSquad = [] { return Quillory::Party::SquadController::IsTeammateSquad(); };
    result.squadId = [] { return Quillory::Party::SquadController::Current().id; };
    // A squad that a member has left closes: fewer than two members remain.
    result.squadClosing = [] {
        // The squad test has to stay: a player without a squad could also have fewer than two
        // members, yet nothing is closing then. In a squad, two members give false and one gives
        // true.
        return Quillory::Party::SquadController::IsInSquad() && Quillory::Party::SquadController::MemberCount() < 2;
    };
    result.allMembersReady = [] { return Quillory::Party::SquadController::Current().AllMembersReady(); };
    result.memberStatus = [](const std::string& id) {
        // The cast carries the number over unchanged, so the result screen's MemberStatus and the
        // squad's own status must number their values alike. setMyStatus below casts the other way
        // under the same condition.
        return static_cast<Quillory::BattleRewardUI::MemberStatus>(Quillory::Party::SquadController::Current().GetMember(id));
    };
    // Pairs with removeSquadUpdated in the same way as the character links: the returned token is
    // the only handle for taking the handler off again.
    result.addSquadUpdated = [](std::function<void()> handler) {
        return Quillory::Party::SquadController::OnLobbyUpdated().Add(std::move(handler)).Detach();
    };
    result.removeSquadUpdated = [](uint64_t token) { Quillory::Party::SquadController::OnLobbyUpdated().Remove(token); };
    result.leaveSquad = [] { Quillory::Party::SquadController::LeaveCurrent(); };
    // Leaving the result screen while searching stops the common search.
    result.sendNoModeParams = [] { Quillory::Party::SquadController::SendSquadParams(-1, std::nullopt, std::string(), std::nullopt, 1); };
    result.setMyStatus = [](Quillory::BattleRewardUI::MemberStatus status) {
        Quillory::Party::SquadController::SetMyStatus(static_cast<Quillory::Party::SquadMemberStatus>(status));
    };
}

}  // namespace

namespace {

namespace {

using CM = Quillory::Match::PhotonConnectionManager;
using Quillory::GameConnectionController;
using Quillory::MatchmakingController;
using Quillory::Party::SquadController;
using Quillory::Party::SquadMemberStatus;
using Quillory::GameModesSelection::ModesNeighbours;

// Whether the "Lobby" scene has been shown at least once in this world.
struct LobbySeen {
    // Set by the sceneLoaded handler in WireNeighbours and not cleared when the lobby is unloaded,
    // so it tells that the lobby has been there, not that it is there now. It lives in the world,
    // so a new world starts with false.
    bool seen = false;
};

// "mmTimeout" of the bad-connection table: its "parameters" object, or the document itself.
int32_t MatchmakingTimeout() {
    // The instance is checked first because BadConnection is only asked when the configurations
    // exist. No instance or no document gives 0 without a log entry.
    const auto* doc = Quillory::RemoteConfigs::Instance() ? Quillory::RemoteConfigs::BadConnection() : nullptr;
    if (!doc) return 0;
    const Engine::Json* table = &doc->json;
    // Both layouts are read: {"parameters": {"mmTimeout": 20}} and {"mmTimeout": 20} each give 20.
    // Once "parameters" is an object, only that object is searched, even if the key also stands at
    // the top.
    if (const auto p = doc->json.find("parameters"); p != doc->json.end() && p->is_object()) table = &*p;
    const auto it = table->find("mmTimeout");
    // Only a whole number is taken; the text "20" or the number 20.5 is logged and gives 0, the
    // same result as a missing document.
    if (it == table->end() || !it->is_number_integer()) {
        Engine::Debug::LogError("[BadConnection] no integer under the key mmTimeout");
        return 0;
    }
    return it->get<int32_t>();
}

// Gives the mode screens the current selection and the squad's state. Functions whose signatures
// fit are handed over directly; the lambdas convert between the types of the two sides.
void WireNeighbours() {
    auto& n = ModesNeighbours::Current();
    using Quillory::Modes::GlobalGameModeInfo;
    using Info = Quillory::Modes::GameModeSlotInfo;
    n.selection = []() -> std::optional<Info> {
        const auto s = GlobalGameModeInfo::Selection();
        // The selection is copied into the optional, so the caller's value does not change with a
        // later selection; no selection becomes nullopt.
        return s ? std::optional<Info>(*s) : std::nullopt;
    };
    n.setGemsGrabSelection = [](const std::optional<Info>& s) {
        // The reverse conversion: the choice becomes a new shared, constant copy, and nullopt
        // becomes a null pointer, which stands for no selection.
        GlobalGameModeInfo::SetGemsGrabSelection(s ? std::make_shared<const Info>(*s) : nullptr);
    };
    n.setContainerIndex = &GlobalGameModeInfo::SetContainerIndex;
    n.isInSquad = &SquadController::IsInSquad;
    n.isSquadMaster = &SquadController::IsSquadMaster;
    n.squadMemberIds = &SquadController::MemberIds;
    // The status arrives as a plain number and is cast without a range check, so callers must pass
    // a value of SquadMemberStatus.
    n.setMySquadStatus = [](int32_t status) { SquadController::SetMyStatus(static_cast<SquadMemberStatus>(status)); };
    // The master's cancel of the search window stops the common search.
    n.sendSquadParamsWithoutMode = [] { SquadController::SendSquadParams(-1, std::nullopt, std::string(), std::nullopt, 1); };
    // Returns the address of the event itself, so handlers added through the link join the same
    // event that the squad raises.
    n.squadLobbyUpdated = []() -> Engine::Event<>* { return &SquadController::OnLobbyUpdated(); };
    // Until the lobby controller exists: the lobby has woken once its scene has been loaded.
    Engine::SceneManager::Current().sceneLoaded.Add([](Engine::Scene scene, Engine::LoadSceneMode) {
        // The name is compared exactly; scenes with other names leave the flag as it is.
        if (scene.name == "Lobby") Engine::World::Current().Get<LobbySeen>().seen = true;
    }).Detach();
    n.isLobbyAwake = [] { return Engine::World::Current().Get<LobbySeen>().seen; };
}

// Fills two sets of links: those of the search itself and those of the window that runs it and
// joins the found room. The second set reuses a link of the first, so their order matters.
void WireMatchmaking() {
    auto& l = MatchmakingController::GetLinks();
    l.characterRank = [] {
        const auto cat = Quillory::Player::MyPlayerInfo::SelectedCatItem();
        // Without a selected character the search goes on with rank 1.
        return cat ? cat->Rank() : 1;
    };
    l.characterText = []() -> std::string {
        const auto cat = Quillory::Player::MyPlayerInfo::SelectedCatItem();
        // The form is id, colon, role, so character 7 with the role "tank" gives "7:tank". Without
        // a character the lone colon remains, so a reader that splits at it still finds two parts,
        // both empty.
        return cat ? std::to_string(cat->Id()) + ":" + cat->Role() : std::string(":");
    };
    l.statistic = [](const char* key) { return Quillory::Match::PlayerStatistics::Get(key); };
    // Handed over as a function, so the timeout is read anew at each call and a table that arrives
    // after the wiring still counts.
    l.timeoutConfig = &MatchmakingTimeout;
    l.configHash = [](Quillory::ConfigId id) { return Quillory::ConfigSystem::GetRequestHash(id); };
    l.gameClock = [] { return Engine::Time::time(); };
    // The search's funnel step (event 10) and the stopped search's duration (event 33).
    l.sendEvent10 = [](int32_t number, const std::string& text1, const std::string& text2) {
        Quillory::Analytics::AnalyticsEvents::SendEvent10(Quillory::Analytics::InhouseAnalytics::Instance(), number,
                                                          text1, text2);
    };
    l.sendEvent33 = [](int32_t seconds) {
        Quillory::Analytics::AnalyticsEvents::SendMatchSearchStopped(Quillory::Analytics::InhouseAnalytics::Instance(),
                                                                     seconds);
    };
    l.setMatchmakingInfo = [](int32_t rn, const std::vector<std::string>& players, int32_t pc) {
        CM::SetMatchmakingInfo(rn, players, pc);
    };
    l.matchControllerExists = [] { return Quillory::Match::GameController::Instance() != nullptr; };
    l.joinNewGame = [](const std::string& room, int32_t team) {
        // The manager is looked up when a room has been found. If there is none, the room is not
        // joined, and the log entry is the only trace.
        if (auto* cm = CM::Instance()) {
            cm->JoinNewGame(room, team);
        } else {
            Engine::Debug::LogError("[Matchmaking] no realtime connection manager to join the found room");
        }
    };

    auto& w = GameConnectionController::GetLinks();
    // Being loaded is enough here, even if another scene is the active one; the realtime link
    // inLobby in WireSquad asks for the active scene instead.
    w.lobbyExists = [] { return Engine::SceneManager::Current().GetSceneByName("Lobby").isLoaded; };
    w.showConfirmation = [](const std::string& title, const std::string& text, const std::string& button) {
        Quillory::Lobby::LobbyController::ShowConfirmation(title, text, button, nullptr, false);
    };
    // A float holds each whole number up to 1 << 24 exactly, so neither the cast nor the division
    // by a power of two rounds: a draw of 4194304 gives exactly 0.25.
    w.random01 = [] { return static_cast<float>(Core::RandomSource::Shared().Next(1 << 24)) / float(1 << 24); };
    w.realtimeConnected = [] { return Realtime::RealtimeClient::Instance().IsConnected(); };
    // Copies the link set above, so it has to come after that assignment; changing l.joinNewGame
    // later would not change this copy.
    w.joinNewGame = l.joinNewGame;
    w.disconnectRealtime = [] {
        // With no manager there is no connection to end, so unlike joining this logs nothing.
        if (auto* cm = CM::Instance()) cm->Disconnect();
    };
    // The event is reached through the manager's shared state and not through an instance, so
    // handlers can be added before a manager exists.
    w.connectionFailed = []() -> Engine::Event<>* { return &CM::S().connectionLost; };
    // Messages held back while a match scene loaded flow again once the lobby's window is up.
    w.resumeMessageQueue = [] { Realtime::RealtimeClient::Instance().SetIncomingPaused(false); };
    w.hideMapName = [] {
        if (auto* sl = Core::SceneLoader::Instance()) sl->HideMapNamePanel();
    };
    // The lobby's battle button starts the search through the lobby's matchmaking window.
    Quillory::Lobby::LobbyLinks::Current().startMatchmaking = [] {
        // The instance is looked up at the press; without one the button does nothing.
        if (auto* window = GameConnectionController::Instance()) window->StartMatchmakingGame();
    };
    // The configuration stops its subscription while a search runs.
    GameConnectionController::S().SearchStarted.Add(&Quillory::ConfigSystem::OnMatchmakingStarted).Detach();
    // The counterpart of the line above: with only the start attached, the configuration would
    // learn that a search runs but not that it has ended.
    GameConnectionController::S().SearchEnded.Add(&Quillory::ConfigSystem::OnMatchmakingAborted).Detach();
}

// The match start window's bot count is the developer bot settings'; the character choice is the
// local player's.
void WireMatchStart() {
    auto& l = Quillory::Modes::DevGameStartController::GetLinks();
    l.selectCharacter = [](const std::string& name) { Quillory::Player::MyPlayerInfo::SetSelectedCharacter(name); };
    // A developer restart asked for in a match opens the window again when the lobby starts.
    Quillory::Lobby::LobbyController::LobbyStarted().Add([] {
        // This runs at each start of the lobby, and usually there is no request to act on, so it
        // returns early when the controller is missing or nothing was asked for.
        auto* restart = Quillory::Modes::DevRestartGameController::Instance();
        if (!restart || !restart->RestartRequested()) return;
        // The owner flag is taken before the request is cleared, because it is needed afterwards.
        // Clearing comes before the window opens, so the next start of the lobby does not open it
        // again.
        const bool owner = restart->AsOwner();
        restart->ClearRestart();
        if (auto* lobby = Quillory::Lobby::LobbyController::Instance()) lobby->ShowDevGameStart(owner);
    }).Detach();
}

// The mode window's token marks are the game-slot rewards; a squad member's choice is a proposal.
void WireModeScreens() {
    auto& l = Quillory::GameModesSelection::GameModesUI::GetLinks();
    l.hasRewardFor = [](const std::string& tag) {
        // The set holds the slot's own tag and the one shared by game slots, and exists only for
        // this query, which receives its address.
        ZAZozidur::TagSet tags;
        tags.Add(tag);
        tags.Add("provider.gameslots");
        return Quillory::RewardsManager::Instance().HasRewardFor(&tags, "provider.gameslots");
    };
    l.sendGameModeOpened = [](int32_t position, const std::string& name, const std::vector<std::string>& modes) {
        Quillory::Analytics::AnalyticsEvents::SendModeChosen(Quillory::Analytics::InhouseAnalytics::Instance(), position,
                                                             name, modes);
    };
    // The tokens of a slot's first opening come on top of what matches may still pay out.
    l.setTokensCountAgainstLimit = &Quillory::TokensManager::SetCountObtainedTokens;
    l.sendSquadParams = [](const Quillory::Modes::GameModeSlotInfo& mode) {
        // A proposal carries the mode and this player's id and ends with -1. The calls that stop a
        // common search send no mode and an empty id and end with 1, so the two kinds must not be
        // mixed up.
        SquadController::SendSquadParams(-1, mode, Quillory::MyPlayerInfo::PlayerId(), std::nullopt, -1);
    };
    // The lobby's game-mode button opens and closes the window.
    using Quillory::GameModesSelection::GameModesUI;
    auto& lobby = Quillory::Lobby::LobbyController::GetLinks();
    // The instance is tested first, so a window that does not exist counts as not shown and the
    // button takes the path that opens it.
    lobby.isGameModesShown = [] { return GameModesUI::Instance() && GameModesUI::Instance()->IsShown(); };
    lobby.showGameModes = [] {
        if (auto* w = GameModesUI::Instance()) w->Show();
    };
    lobby.hideGameModes = [] {
        if (auto* w = GameModesUI::Instance()) w->Hide();
    };
}

}  // namespace

// Binds the mode configuration's row to the type that holds its value, then fills the links of the
// mode side one area at a time.
void WireModes() {
    Quillory::RemoteConfigs::SetValueType<Quillory::GameModesSelection::GameModesConfigData>(
        Quillory::RemoteConfigs::Row::GameModesConfig);
    WireNeighbours();
    WireMatchmaking();
    WireMatchStart();
    WireModeScreens();
}

}  // namespace

namespace {

// The party itself: its controller, its neighbours' events and the realtime side's party links.
void WireSquad() {
    // The controller is created before it subscribes and before the links and handlers below are
    // attached.
    Quillory::Party::SquadController::EnsureInstance();
    Quillory::Party::SquadController::Subscribe();
    // The links sit in the manager's shared state, so they can be set whether or not a manager
    // instance exists yet.
    auto& cm = CM::S().links;
    cm.isInSquad = [] { return Quillory::Party::SquadController::IsInSquad(); };
    // Compares the active scene, so a lobby that is loaded behind another active scene does not
    // count.
    cm.inLobby = [] { return Engine::SceneManager::Current().GetActiveScene().name == "Lobby"; };
    cm.sendSquadReadyState = [](int32_t state) {
        // The state comes as a plain number and is cast unchanged, so its values must match those
        // of SquadMemberStatus.
        Quillory::Party::SquadController::SendReadyState(static_cast<Quillory::Party::SquadMemberStatus>(state));
    };
    // The lobby shows the squad stage for a squad of two or more.
    using Quillory::Lobby::LobbyController;
    LobbyController::GetLinks().isSquadMode = [] {
        // A squad of one keeps the ordinary lobby; the result screen's squadClosing is true in
        // that same case. With two members the stage shows and squadClosing is false.
        return Quillory::Party::SquadController::IsInSquad() && Quillory::Party::SquadController::MemberCount() > 1;
    };
    // An invitation shows in the lobby's invitation window.
    Quillory::Party::SquadController::InvitationReceived().Add([](const Quillory::Party::SquadController::Invitation& invitation) {
        auto* lobby = LobbyController::Instance();
        // A missing lobby, object or component ends as a null window, so the one test below covers
        // all three.
        auto* go = lobby ? lobby->squadInviteWindow.Get() : nullptr;
        auto* window = go ? go->GetComponent<Quillory::Party::SquadInviteWindow>() : nullptr;
        // The invitation is dropped here, not kept for later: once the lobby exists, nothing in
        // this handler shows it again.
        if (!window) {
            Engine::Debug::LogError("[Squad] no invitation window in the lobby for the invitation to " + invitation.squadId);
            return;
        }
        window->Show(invitation.inviterId, invitation.squadId);
    }).Detach();
    Quillory::Party::SquadController::OnLobbyUpdated().Add([] {
        auto* lobby = LobbyController::Instance();
        // The squad can change while no lobby exists, and then there is nothing to refresh.
        if (!lobby) return;
        lobby->OnSquadUpdated();
        // The lobby is told first, then its main slide, if there is one.
        if (auto* main = lobby->MainSlideController()) main->OnSquadUpdated();
    }).Detach();
}

}  // namespace

// Meant to run once for a world: assigned links would merely be replaced by a second run, but the
// handlers are added to events with their tokens dropped, so each would then be called twice.
void PartyModule::Wire(Engine::World&) {
    WireSquad();
    // A teammate in the local player's party takes the party colour over its head.
    Engine::World::Current().Get<PartyMembership>().isInLocalParty = [](const std::string& playerId) {
        // An empty id belongs to nobody and is refused before the members are read.
        if (playerId.empty() || !SquadController::IsInSquad()) return false;
        // Held in a local so that begin and end below belong to the same container.
        const auto ids = SquadController::MemberIds();
        return std::find(ids.begin(), ids.end(), playerId) != ids.end();
    };
    WireProfiles();
    WireCharacters();
    WirePartyResults();
    WireModes();
}

}  // namespace Quillory
