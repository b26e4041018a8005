/*
 * Runs a search from request to result. StartSearch hooks the socket callbacks, arms a timeout
 * routine and sends the request, whose id is kept in the shared statics. OnMatchParams accepts
 * just the answer carrying that id, and either joins the room or reports the squad member's
 * status. Every way a search finishes passes through EndSearch, and it does so before result or
 * error handlers are raised, so a handler may start the next search at once.
 */
#include "modes/matchmaking/MatchmakingController.h"

#include <cmath>

#include "core/collections/DictionaryValues.h"
#include "core/platform/VersionController.h"
#include "core/singletons/CoroutineRunner.h"
#include "modes/slots/ModesNeighbours.h"
#include "net/AuthorizationManager.h"
#include "net/ServerEvents.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/NumberConvert.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"

namespace Quillory {

using Engine::Json;
using GameModesSelection::ModesNeighbours;
using GameModesSelection::SquadMemberStatusCode;
using Core::DictionaryValues;

namespace {

const std::string kMmAdd(ServerEvents::MmAdd);
const std::string kMmParams(ServerEvents::MmParams);
const std::string kMmRemove(ServerEvents::MmRemove);
const std::string kMmStatus(ServerEvents::MmStatus);

// Without a socket the id written back is -1, which OnMatchParams treats as a request that cannot
// be answered; the search then ends by timeout, by a status error or by Stop.
void Send(const std::string& event, Json payload, int32_t* id = nullptr) {
    auto* socket = WebSocketManager::Instance();
    const int32_t sent = socket ? socket->Send(event, std::make_shared<Json>(std::move(payload))) : -1;
    if (id) *id = sent;
}

}  // namespace

MatchmakingController::Statics& MatchmakingController::S() {
    return Engine::World::Current().Statics<MatchmakingController>();
}

Core::FeatureLogger& MatchmakingController::Logger() {
    auto& s = S();
    if (!s.logger) s.logger = std::make_unique<Core::FeatureLogger>(kFeature, true);
    return *s.logger;
}

const char* MatchmakingController::ErrorName(MatchmakingError kind) {
    switch (kind) {
        case MatchmakingError::None: return "None";
        case MatchmakingError::ServerError: return "ServerError";
        case MatchmakingError::Timeout: return "Timeout";
    }
    // Reached by a value outside the enum, such as a cast integer.
    return "None";
}

void MatchmakingController::EnsureCallbacks() {
    auto& s = S();
    // The three callbacks are created together, so testing one is enough. They are kept in the
    // statics because RemoveCallback has to be given the same object that AddCallback got.
    if (s.onMatchParams) return;
    s.onMatchParams = WebSocketCallback([](const Json* d, const SocketPayload&, const SocketAttachments&) { OnMatchParams(d); });
    s.onStatus = WebSocketCallback([](const Json* d, const SocketPayload&, const SocketAttachments&) { OnStatus(d); });
    s.onStatusError = WebSocketCallback([](const Json* d, const SocketPayload&, const SocketAttachments&) { OnStatusError(d); });
}

void MatchmakingController::Init() {
    auto& s = S();
    // A second call must not add a second handler, or one re-authorisation would restart the
    // search twice.
    if (s.initialised) return;
    s.initialised = true;
    EnsureCallbacks();
    s.quietToken = AuthorizationManager::QuietAuthorizationSucceeded().Add(&OnQuietReauthorized).Detach();
}

int32_t MatchmakingController::RoundedClock() {
    const float clock = S().links.gameClock ? S().links.gameClock() : 0.0f;
    // A missing clock, or a value that does not fit the integer, counts as second 0.
    return Engine::RoundToInteger<int32_t>(clock).value_or(0);
}

int32_t MatchmakingController::TimeoutSeconds() {
    const int32_t configured = S().links.timeoutConfig ? S().links.timeoutConfig() : 0;
    // Zero and negative settings fall back to the default, so a search cannot time out
    // immediately.
    return configured < 1 ? kDefaultTimeoutSeconds : configured;
}

const std::string& MatchmakingController::VersionToken() {
    auto& s = S();
    // Built on first use and then kept, so it holds the hashes as they were at that call. The form
    // is version:hash1:hash2; without a hash link the two colons stay and the hashes are empty.
    if (s.versionToken.empty()) {
        std::string token = Core::VersionController::MatchVersion;
        for (ConfigId id : HashedConfigs) token += ":" + (s.links.configHash ? s.links.configHash(id) : std::string());
        s.versionToken = std::move(token);
    }
    return s.versionToken;
}

bool MatchmakingController::TimeoutRunning() { return S().timeout.IsRunning(); }

double MatchmakingController::WinRate(int32_t victories, int32_t rankedMatches) {
    // Avoids dividing by zero: 5 victories with no ranked matches give 5.0, not a ratio. Otherwise
    // 1 victory in 3 gives 33.33 hundredths, rounded to 33, hence 0.33.
    if (rankedMatches == 0) return static_cast<double>(victories);
    const double rate = static_cast<double>(victories) / static_cast<double>(rankedMatches);
    const auto hundredths = Engine::RoundToInteger<int64_t>(rate * 100.0);
    return hundredths ? static_cast<double>(*hundredths) / 100.0 : 0.0;
}

Json MatchmakingController::BuildRequest(const Modes::GameModeSlotInfo& selection) {
    const auto& l = S().links;
    const auto& n = ModesNeighbours::Current();
    auto stat = [&](const char* key) { return l.statistic ? l.statistic(key) : 0; };
    const bool inSquad = n.IsInSquad();
    const std::vector<std::string> squad = inSquad ? n.SquadMemberIds() : std::vector<std::string>{};
    Json request = Json::object();
    request["rn"] = std::max(1, l.characterRank ? l.characterRank() : 1);
    request["wr"] = WinRate(stat("v"), stat("b"));
    request["pt"] = VersionToken();
    request["cat"] = l.characterText ? l.characterText() : std::string();
    // A squad sends its real member count; a lone player sends the team size of the selected mode.
    request["tm_cnt"] = inSquad ? static_cast<int32_t>(squad.size()) : selection.TeamSize;
    request["pl_cnt"] = selection.PlayersCount;
    request["m_cnt"] = stat("b");
    request["sqd"] = squad;
    request["params"] = Json::array({static_cast<int32_t>(selection.GameMode), selection.Map, 0});
    return request;
}

void MatchmakingController::StartSearch() {
    auto& s = S();
    EnsureCallbacks();
    // Checked before any state is touched, so a refused start leaves the statics and a running
    // timeout as they were.
    const auto selection = ModesNeighbours::Current().Selection();
    if (!selection) {
        Engine::Debug::LogError("[MatchmakingController.StartSearch] no game mode is selected: no search started");
        return;
    }
    s.IsSearching = true;
    s.startTime = RoundedClock();
    // The previous timeout must go first, or it would later fire and stop the new search.
    Core::CoroutineRunner::StopAndClear(s.timeout);
    s.timeout = Core::CoroutineRunner::Start(TimeoutRoutine());
    // -1 means that no queue status has come in yet; OnStatus fills both values.
    s.PlayerCount = -1;
    s.WaitTime = -1;
    // Registered ahead of the send, so the answer finds its handler in place.
    WebSocketCallbacks::AddCallback(kMmAdd, s.onMatchParams);
    WebSocketCallbacks::AddCallback(kMmParams, s.onStatus);
    Json request = BuildRequest(*selection);
    s.IsSquadSearch = ModesNeighbours::Current().IsInSquad();
    Send(kMmAdd, std::move(request), &s.RequestId);
    const int32_t matches = s.links.statistic ? s.links.statistic("bt") : 0;
    // Only early searches are reported: 0 earlier matches send StartFinding_1, 6 send
    // StartFinding_7, and 7 send nothing.
    if (matches + 1 <= kStartFindingEvents && s.links.sendEvent10) {
        auto& sync = ProgressSyncManager::Instance();
        sync.BeginChanges(ProgressOperation::Analytics);
        s.links.sendEvent10(0, Engine::Format("StartFinding_{0}", matches + 1), std::string());
        sync.EndChanges();
    }
    WebSocketCallbacks::AddCallback(kMmStatus, s.onStatusError);
    if (auto* socket = WebSocketManager::Instance()) socket->Subscribe(kMmStatus, std::make_shared<Json>(Json::object()));
}

// Shared teardown for an answer, an error, a cancel and a restart. It sends no remove request to
// the server; Stop does that itself. RequestId keeps its value until the next StartSearch.
void MatchmakingController::EndSearch() {
    auto& s = S();
    s.IsSearching = false;
    Core::CoroutineRunner::StopAndClear(s.timeout);
    s.IsSquadSearch = false;
    s.stopTime = RoundedClock();
    WebSocketCallbacks::RemoveCallback(kMmAdd, s.onMatchParams);
    if (auto* socket = WebSocketManager::Instance()) socket->Unsubscribe(kMmStatus);
    WebSocketCallbacks::RemoveCallback(kMmStatus, s.onStatusError);
}

void MatchmakingController::Stop() {
    auto& s = S();
    if (!s.IsSearching) return;
    // Set here already because SearchDuration, read for the event below, subtracts startTime from
    // stopTime; EndSearch sets it again only afterwards.
    s.stopTime = RoundedClock();
    if (s.links.sendEvent33) {
        auto& sync = ProgressSyncManager::Instance();
        sync.BeginChanges(ProgressOperation::Analytics);
        s.links.sendEvent33(SearchDuration());
        sync.EndChanges();
    }
    EndSearch();
    Send(kMmRemove, Json::object());
}

void MatchmakingController::OnMatchParams(const Json* data) {
    auto& s = S();
    // An answer without an id reads as -2, which can never equal a request id that passed the
    // negative test below.
    const int32_t reqId = DictionaryValues::GetOrDefault<int32_t>(data, "req_id", -2);
    // An unsent request (-1) has no answer.
    if (s.RequestId < 0 || reqId != s.RequestId) return;
    EndSearch();
    auto* log = &Logger();
    s.roomId = DictionaryValues::GetOrDefault<std::string>(data, "room_id", std::string(), true, log);
    s.team = DictionaryValues::GetOrDefault<int32_t>(data, "team", -1, true, log);
    s.rn = DictionaryValues::GetOrDefault<int32_t>(data, "rn", -1, true, log);
    s.pc = DictionaryValues::GetOrDefault<int32_t>(data, "pc", -1, true, log);
    // The defaults above fail these tests, so a missing field is handled like an invalid one. Team
    // and rn may be 0, but pc must be at least 1.
    if (!s.roomId.empty() && s.team >= 0 && s.rn >= 0 && s.pc >= 1) {
        Core::JsonList players;
        // A missing or unconvertible list becomes null, which JoinFoundRoom turns into an empty
        // player list; the match is still joined.
        s.players = DictionaryValues::TryGetConverted(data, "players", players) ? players.value : Json();
        if (ModesNeighbours::Current().IsInSquad()) {
            // The party joins once every member has found the match.
            ModesNeighbours::Current().SetMySquadStatus(static_cast<int32_t>(SquadMemberStatusCode::MatchFounded));
        } else {
            JoinFoundRoom();
        }
        return;
    }
    s.OnMatchmakingError.Raise(MatchmakingError::ServerError, kRoomIdError);
}

void MatchmakingController::JoinFoundRoom() {
    auto& s = S();
    std::vector<std::string> players;
    if (s.players.is_array()) {
        // Entries that are not strings are passed on as their JSON text, so the number 17 becomes
        // "17".
        for (const auto& p : s.players) players.push_back(p.is_string() ? p.get<std::string>() : p.dump());
    }
    if (s.links.setMatchmakingInfo) s.links.setMatchmakingInfo(s.rn, players, s.pc);
    // Copies: a handler may start the next search, which overwrites the found match.
    const std::string room = s.roomId;
    const int32_t team = s.team;
    const Json list = s.players;
    s.OnMatchmakingEvent.Raise(room, team, s.rn, list);
    // Without a match controller or a join link the match is only announced through the event
    // above.
    if (s.links.matchControllerExists && s.links.matchControllerExists() && s.links.joinNewGame) {
        s.links.joinNewGame(room, team);
    }
}

void MatchmakingController::OnStatusError(const Json* data) {
    // State 1 is the one value that does not end the search; a push without the field reads as 0
    // and therefore counts as an error.
    if (DictionaryValues::GetOrDefault<int32_t>(data, "mm_state", 0) == 1) return;
    EndSearch();
    S().OnMatchmakingError.Raise(MatchmakingError::ServerError, kStateError);
}

void MatchmakingController::OnStatus(const Json* data) {
    // Here state 1 leaves the last known count and wait time untouched.
    if (DictionaryValues::GetOrDefault<int32_t>(data, "mm_state", 0) == 1) return;
    auto& s = S();
    s.PlayerCount = DictionaryValues::GetOrDefault<int32_t>(data, "player_cnt", -1);
    s.WaitTime = DictionaryValues::GetOrDefault<int32_t>(data, "wait_time", 5);
}

Engine::Routine MatchmakingController::TimeoutRoutine() {
    co_await Engine::WaitForSeconds(static_cast<float>(TimeoutSeconds()));
    // The handle is dropped before Stop, because EndSearch would otherwise stop this very routine
    // through it and the timeout error below would not be raised.
    S().timeout = Engine::RoutineHandle();
    Stop();
    S().OnMatchmakingError.Raise(MatchmakingError::Timeout, kTimeoutError);
}

void MatchmakingController::OnQuietReauthorized() {
    // A live timeout routine is the sign of a running search. The restart sends a new request,
    // whose id replaces the old one, and begins a fresh timeout and start time.
    if (!S().timeout.IsRunning()) return;
    EndSearch();
    StartSearch();
}

}  // namespace Quillory
