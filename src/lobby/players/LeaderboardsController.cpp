/*
 * Sends the local player's scores to the server and handles the boards it returns. Init hooks
 * inventory, authorisation and socket events. Authorisation triggers a full report and starts the
 * reporter routine; after that, inventory changes collect in a map that the routine sends once per
 * frame at most. Trophies answers are merged into the cached board, saved, then announced, while
 * clans answers are parsed and announced without being cached. All state sits in one Statics
 * object per world.
 */
#include "lobby/players/LeaderboardsController.h"

#include "core/collections/DictionaryValues.h"
#include "core/platform/StorePlatform.h"
#include "core/settings/Defs.h"
#include "core/singletons/CoroutineRunner.h"
#include "lobby/players/ClansLeaderboardParser.h"
#include "net/AuthorizationManager.h"
#include "net/AuthorizationState.h"
#include "net/ServerEvents.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "progress/catalog/ItemParams.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"

namespace Quillory::Lobby {

using Engine::Json;

namespace {

constexpr int32_t kTrophiesId = 3003;
constexpr int32_t kCatTrophiesId = 7003;

int32_t PlatformNumber() {
    const auto store = Core::StorePlatform::Current();
    // The enum value itself goes to the server, so renumbering the stores changes the message. An
    // unknown store is sent as 101.
    return store == Core::StorePlatform::Store::Unknown ? 101 : static_cast<int32_t>(store);
}

void Send(std::string_view event, Json payload) {
    // Without a socket the message is dropped; it is not queued here.
    if (auto* socket = WebSocketManager::Instance()) {
        socket->Send(std::string(event), std::make_shared<Json>(std::move(payload)));
    }
}

}  // namespace

LeaderboardsController::Statics& LeaderboardsController::S() {
    return Engine::World::Current().Statics<LeaderboardsController>();
}

bool LeaderboardsController::IsInitialized() { return S().initialized; }
LeaderboardsController::Links& LeaderboardsController::GetLinks() { return S().links; }
const std::map<int32_t, int64_t>& LeaderboardsController::PendingScores() { return S().pendingScores; }
bool LeaderboardsController::ReporterRunning() { return S().reporter.IsRunning(); }
LeaderboardCache& LeaderboardsController::Cache() { return S().cache; }

std::string LeaderboardsController::Region() {
    const auto* auth = AuthorizationManager::InstanceOrNull();
    // Empty while there is no authorisation manager.
    return auth ? auth->Country() : std::string();
}

void LeaderboardsController::Init() {
    auto& s = S();
    // A second call in the same world must not subscribe again, or each event would be handled
    // twice.
    if (s.initialized) return;
    s.initialized = true;
    auto& inventory = InventoryManager::Instance();
    // Shared by both inventory events. It reads the current count instead of a difference, so
    // handling one change twice does no harm.
    auto changed = [](const ItemParamsPtr& item) {
        if (!item || (item->Id() != kTrophiesId && item->Id() != kCatTrophiesId)) return;
        OnItemChanged(item->Id(), item->Owner(), InventoryManager::Instance().GetCount(*item));
    };
    inventory.ItemChanged.Add(changed).Detach();
    inventory.ItemSpent.Add(changed).Detach();
    // Each authorisation sends the full scores, which also covers changes made while no reporter
    // was running.
    AuthorizationState::Current().Authorized.Add([] { SyncTrophies(); }).Detach();
    auto add = [&s](std::string_view event, void (*handler)(const Json*)) {
        WebSocketCallback cb([handler](const Json* data, const SocketPayload&, const SocketAttachments&) { handler(data); });
        WebSocketCallbacks::AddCallback(std::string(event), cb);
        s.handlers.emplace_back(std::string(event), cb);
    };
    add(ServerEvents::GetLeaderboard, &OnTrophiesLeaderboard);
    add(ServerEvents::GetLeaderboardClans, &OnClansLeaderboard);
}

void LeaderboardsController::OnItemChanged(int32_t itemId, int32_t owner, int64_t count) {
    if (itemId != kTrophiesId && itemId != kCatTrophiesId) return;
    auto& s = S();
    // Key 0 holds the total and other keys a cat id, taken from the item's owner. A later count
    // replaces the earlier one: 5 and then 7 within a frame leave 7.
    s.pendingScores[itemId == kTrophiesId ? 0 : owner] = count;
    s.lastChangeFrame = Engine::Time::frameCount();
}

void LeaderboardsController::SyncTrophies() {
    auto& s = S();
    // The old routine is stopped first, so repeated calls do not leave two reporters running.
    Core::CoroutineRunner::StopAndClear(s.reporter);
    std::vector<std::pair<int32_t, int64_t>> ordered{{0, Player::MyPlayerInfo::Trophies()}};
    for (const auto& item : InventoryManager::Instance().GetOwnedItems(ItemType::Cat, 0)) {
        if (auto cat = std::dynamic_pointer_cast<CatItem>(item)) ordered.emplace_back(cat->Id(), cat->Trophies());
    }
    Json scores = Json::object();
    // JSON object keys are text: a total of 120 and cat 5 with 80 give {"0": 120, "5": 80}.
    for (const auto& [key, value] : ordered) scores[std::to_string(key)] = value;
    s.log.Log("Synch trophies");
    Send(ServerEvents::UpdateScore, Json{{"scores", scores},
                                         {"league", 0},
                                         {"platform", PlatformNumber()},
                                         {"region", Region()},
                                         {"test", Core::Defs::IsVerboseLogging}});
    // Started after the full report, so later changes follow it.
    s.reporter = Core::CoroutineRunner::Start(Reporter());
}

// Sends the same message shape as SyncTrophies, but with only the scores given; keep the two in
// step.
void LeaderboardsController::SendScores(const std::map<int32_t, int64_t>& scores) {
    Json object = Json::object();
    for (const auto& [key, value] : scores) object[std::to_string(key)] = value;
    S().log.Log("Synch trophies");
    Send(ServerEvents::UpdateScore, Json{{"scores", object},
                                         {"league", 0},
                                         {"platform", PlatformNumber()},
                                         {"region", Region()},
                                         {"test", Core::Defs::IsVerboseLogging}});
}

Engine::Routine LeaderboardsController::Reporter() {
    while (true) {
        auto& s = S();
        const auto* auth = AuthorizationManager::InstanceOrNull();
        if (!auth || !auth->IsAuthorized()) {
            // Ends when authorisation is gone and clears the handle, so ReporterRunning turns
            // false. Unsent scores stay in the map until a new reporter, started by SyncTrophies,
            // picks them up.
            s.reporter = Engine::RoutineHandle();
            co_return;
        }
        // Waits for a later frame than the last change, so all changes of one frame go out
        // together: changes in frame 100 are sent in frame 101 at the earliest.
        if (s.lastChangeFrame < Engine::Time::frameCount() && !s.pendingScores.empty()) {
            const auto scores = std::move(s.pendingScores);
            // A moved-from map has no guaranteed content, so it is emptied explicitly; otherwise
            // old scores could be sent again.
            s.pendingScores.clear();
            SendScores(scores);
        }
        co_await Engine::NextFrame{};
    }
}

void LeaderboardsController::RequestTrophiesLeaderboard(const std::string& region, int32_t catId) {
    auto& s = S();
    const LeaderboardData& board = s.cache.Get(region, catId);
    // The id and time stamps tell the server what the device already holds. A new board sends a
    // null id and zeros.
    Json request{{"leaderboard_id", board.id ? Json(*board.id) : Json(nullptr)},
                 {"lb_time", board.lb_time},
                 {"dt_time", board.dt_time},
                 {"platform", PlatformNumber()},
                 {"region", region},
                 {"test", Core::Defs::IsVerboseLogging}};
    // The total board, id 0, is requested by leaving "cat" out.
    if (catId != 0) request["cat"] = catId;
    s.log.Log("Request leaderboard");
    Send(ServerEvents::GetLeaderboard, std::move(request));
}

void LeaderboardsController::RequestClansLeaderboard(const std::string& region) {
    S().log.Log("Request clans leaderboard");
    Send(ServerEvents::GetLeaderboardClans, Json{{"region", region}});
}

void LeaderboardsController::OnTrophiesLeaderboard(const Json* message) {
    auto& s = S();
    s.log.Log("Trophies leaderboard received");
    std::string region;
    int32_t cat = 0;
    // The answer itself must name its region and cat, since nothing here remembers which request
    // it belongs to.
    if (!Core::DictionaryValues::TryGetConverted(message, "region", region)) {
        s.log.LogError("Trophies leaderboard answer without \"region\"");
        return;
    }
    if (!Core::DictionaryValues::TryGetConverted(message, "cat", cat)) {
        s.log.LogError("Trophies leaderboard answer without \"cat\"");
        return;
    }
    LeaderboardData& board = s.cache.Get(region, cat);
    if (board.ApplyDelta(*message, Quillory::MyPlayerInfo::PlayerId(), s.log)) {
        // Saved before the handlers run, so the stored copy is up to date whatever they do.
        s.cache.Save(region, cat, board);
        s.log.Log("Trophies leaderboard changes applied");
        // A copy: a handler may request again, which may replace the cached board.
        const LeaderboardData shown = board;
        s.trophiesReceived.Raise(region, cat, shown);
    } else {
        s.log.Log("Applying trophies leaderboard error, clearing cache...");
        // A failed merge may have left the board half changed. Dropping it makes the next request
        // start from an empty board; no handler is told. The board reference must not be used
        // after this.
        s.cache.Clear(region, cat);
    }
}

void LeaderboardsController::OnClansLeaderboard(const Json* message) {
    auto& s = S();
    s.log.Log("Clans leaderboard received");
    std::string region;
    if (!Core::DictionaryValues::TryGetConverted(message, "region", region)) {
        s.log.LogError("Clans leaderboard answer without \"region\"");
        return;
    }
    ClansLeaderboardParser parser;
    // The parser gets the own clan id, or an empty text when the link is unset.
    parser.Parse(*message, s.links.localClanId ? s.links.localClanId() : std::string(), s.log);
    s.clansReceived.Raise(region, parser.clans);
}

// The caller gets the connection back and decides how long the handler stays.
Engine::Connection LeaderboardsController::AddTrophiesLeaderboardReceived(TrophiesHandler h) {
    return S().trophiesReceived.Add(std::move(h));
}
void LeaderboardsController::RemoveTrophiesLeaderboardReceived(Engine::Event<>::Token token) {
    S().trophiesReceived.Remove(token);
}
Engine::Connection LeaderboardsController::AddClansLeaderboardReceived(ClansHandler h) {
    return S().clansReceived.Add(std::move(h));
}
void LeaderboardsController::RemoveClansLeaderboardReceived(Engine::Event<>::Token token) {
    S().clansReceived.Remove(token);
}

}  // namespace Quillory::Lobby
