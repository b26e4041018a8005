/*
 * Keeps player records current from socket messages and tells listeners when they change. Requests
 * and watches go out through Send and Subscribe; answers come back through callbacks that the
 * constructor registers, and their shape is checked before any data reaches Store or
 * ParseIntoEvery. A full record creates or updates an entry in the friend or other cache and also
 * in Infos, while a delta only updates records already cached. Update events are raised after the
 * caches are written. The two watch sets remember what to subscribe to again after authorisation.
 */
#include "lobby/players/PlayersInfoService.h"

#include "core/settings/Defs.h"
#include "net/AuthorizationState.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Quillory::Lobby {

namespace {

constexpr const char* kFullListEvent = "get_all_short_info_by_id_v2";
constexpr const char* kWatchedListEvent = "all_short_info_by_id_v2";
constexpr const char* kOneEvent = "get_info_by_id_v2";
constexpr const char* kOnePushEvent = "info_by_id_v2";
constexpr const char* kFriendRemovedEvent = "friend_removed";

// Any err_code key rejects the message, whatever its value.
bool Usable(const Engine::Json* message) {
    return message && message->is_object() && !message->contains("err_code");
}

WebSocketManager* Socket() { return WebSocketManager::Instance(); }
bool SocketReady() {
    auto* socket = Socket();
    return socket && socket->IsReady();
}

void Send(const char* event, Engine::Json payload) {
    if (auto* socket = Socket()) socket->Send(event, std::make_shared<Engine::Json>(std::move(payload)));
}
void Subscribe(const char* type, Engine::Json list, bool on) {
    auto* socket = Socket();
    if (!socket) return;
    auto payload = std::make_shared<Engine::Json>(Engine::Json{{"list", std::move(list)}});
    if (on) {
        socket->Subscribe(type, std::move(payload));
    } else {
        socket->Unsubscribe(type, std::move(payload));
    }
}

}  // namespace

PlayersInfoService::Statics& PlayersInfoService::S() { return Engine::World::Current().Statics<PlayersInfoService>(); }

PlayersInfoService& PlayersInfoService::Instance() {
    auto& s = S();
    if (!s.instance) s.instance = std::make_unique<PlayersInfoService>();
    return *s.instance;
}

bool PlayersInfoService::Exists() { return S().instance != nullptr; }
PlayersInfoService::Links& PlayersInfoService::GetLinks() { return S().links; }
Engine::Event<>& PlayersInfoService::InfoUpdated() { return S().InfoUpdated; }
Engine::Event<const std::string&>& PlayersInfoService::FriendRemoved() { return S().FriendRemoved; }
Engine::Event<const std::vector<std::string>&>& PlayersInfoService::PlayersUpdated() { return S().PlayersUpdated; }

PlayersInfoService::PlayersInfoService() {
    auto add = [this](const char* event, void (PlayersInfoService::*handler)(const Engine::Json*)) {
        WebSocketCallback cb([this, handler](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
            (this->*handler)(data);
        });
        WebSocketCallbacks::AddCallback(event, cb);
        callbacks_.emplace_back(event, cb);
    };
    add(kFullListEvent, &PlayersInfoService::OnFullList);
    add(kWatchedListEvent, &PlayersInfoService::OnWatchedList);
    add(kOneEvent, &PlayersInfoService::OnOne);
    add(kOnePushEvent, &PlayersInfoService::OnOnePush);
    add(kFriendRemovedEvent, &PlayersInfoService::OnFriendRemoved);
    authorized_ = AuthorizationState::Current().Authorized.Add([this] { Resubscribe(); });
}

// The service lives as long as its world, and with it the world's handler tables: nothing to remove.
PlayersInfoService::~PlayersInfoService() = default;

PlayerPublicInfo* PlayersInfoService::Get(const std::string& id) const {
    if (id.empty()) return nullptr;
    // The friend copy wins, then the other one, then Infos. The returned pointer is borrowed:
    // Remove can destroy the record behind it.
    for (const Cache* cache : {&FriendInfos, &OtherInfos, &Infos}) {
        auto it = cache->find(id);
        if (it != cache->end() && it->second) return it->second.get();
    }
    return nullptr;
}

void PlayersInfoService::Remove(const std::string& id) {
    FriendInfos.erase(id);
    OtherInfos.erase(id);
    Infos.erase(id);
}

void PlayersInfoService::RequestPlayers(const std::vector<std::string>& ids) {
    Send(kFullListEvent, Engine::Json{{"ids", ids}});
}

void PlayersInfoService::Watch(const std::string& id) {
    // The id is remembered before sending, so a watch made while there is no socket is still there
    // for Resubscribe to send.
    single_.insert(id);
    Subscribe(kOnePushEvent, Engine::Json::array({id}), true);
}

void PlayersInfoService::Unwatch(const std::string& id) {
    single_.erase(id);
    Subscribe(kOnePushEvent, Engine::Json::array({id}), false);
}

void PlayersInfoService::WatchMany(std::vector<std::string>& ids) {
    if (!SocketReady() || ids.empty()) return;
    // Edits the caller's own vector: the local player's id is taken out and so is not watched.
    std::erase_if(ids, [](const std::string& id) { return PlayerPublicInfo::IsOwnId(id); });
    Engine::Json added = Engine::Json::array();
    for (const auto& id : ids) {
        // insert reports whether the id is new. With a and b already watched, a call for b and c
        // sends only c.
        if (many_.insert(id).second) added.push_back(id);
    }
    if (!added.empty()) Subscribe(kWatchedListEvent, std::move(added), true);
}

void PlayersInfoService::UnwatchMany(const std::vector<std::string>& ids) {
    if (!SocketReady() || ids.empty()) return;
    for (const auto& id : ids) many_.erase(id);
    // Unlike WatchMany this sends the whole list, including ids that were not in many_.
    Subscribe(kWatchedListEvent, Engine::Json(ids), false);
}

void PlayersInfoService::UnwatchAll() {
    if (!SocketReady()) return;
    many_.clear();
    Subscribe(kWatchedListEvent, Engine::Json::array({"-1"}), false);
}

void PlayersInfoService::Resubscribe() {
    const auto& links = S().links;
    // Leaves both sets intact, so a later authorisation outside the room can restore them.
    if (links.inRealtimeRoom && links.inRealtimeRoom()) return;
    // Every single watch is restored, not only the first.
    if (!single_.empty()) {
        // Watch inserts into single_, so the loop must run over a copy and not over the set it
        // changes.
        const std::vector<std::string> ids(single_.begin(), single_.end());
        single_.clear();
        for (const auto& id : ids) Watch(id);
    }
    if (!many_.empty()) {
        std::vector<std::string> ids(many_.begin(), many_.end());
        // Must be emptied first: WatchMany sends only the ids it newly inserts, so with the set
        // still full it would send nothing.
        many_.clear();
        WatchMany(ids);
    }
}

void PlayersInfoService::Store(const Engine::Json& entry, Cache& cache, const std::string& id) {
    const Engine::Json* record = nullptr;
    if (auto it = entry.find("player"); it != entry.end() && it->is_object()) record = &*it;
    auto existing = cache.find(id);
    // An existing object is parsed into rather than replaced, so pointers to it stay valid and
    // fields the message omits survive.
    if (existing != cache.end() && existing->second) {
        if (record) existing->second->Parse(*record);
        return;
    }
    // Without a player object the entry is still cached, with the id and default fields.
    cache[id] = std::make_shared<PlayerPublicInfo>(id, record);
}

void PlayersInfoService::StoreOne(const std::string& id, const Engine::Json& entry) {
    const auto& links = S().links;
    // The condition spans the whole isFriend test, so an unset link counts as no friend and picks
    // OtherInfos.
    Store(entry, links.isFriend && links.isFriend(id) ? FriendInfos : OtherInfos, id);
    Store(entry, Infos, id);
}

void PlayersInfoService::FullList(const Engine::Json& info) {
    const auto& links = S().links;
    std::vector<std::string> ids;
    for (const auto& [id, entry] : info.items()) {
        if (!entry.is_object()) continue;
        if (links.isFriend && links.isFriend(id)) {
            Store(entry, FriendInfos, id);
        } else {
            Store(entry, OtherInfos, id);
            // Only a non-friend other than the local player is marked, and only when both links
            // are set.
            if (!PlayerPublicInfo::IsOwnId(id) && links.foundOnLocalNetwork && links.foundOnLocalNetwork(id) &&
                links.markFoundLocally) {
                links.markFoundLocally(id);
            }
        }
        Store(entry, Infos, id);
        ids.push_back(id);
    }
    // Raised once for the batch after the entries are stored, so listeners can already read each
    // listed id; the list may be empty.
    S().PlayersUpdated.Raise(ids);
    if (links.fullListReceived) links.fullListReceived();
}

void PlayersInfoService::ParseIntoEvery(const std::string& id, const Engine::Json& record) {
    // Separate objects can exist for one player, so each copy has to take the delta, or Get and
    // Infos could disagree.
    for (Cache* cache : {&FriendInfos, &OtherInfos, &Infos}) {
        auto it = cache->find(id);
        if (it != cache->end() && it->second) it->second->Parse(record);
    }
}

void PlayersInfoService::DeltaList(const Engine::Json& info) {
    for (const auto& [id, entry] : info.items()) {
        if (!entry.is_object()) continue;
        auto player = entry.find("player");
        if (player == entry.end() || !player->is_object()) continue;
        ParseIntoEvery(id, *player);
    }
}

void PlayersInfoService::OneDelta(const std::string& id, const Engine::Json& info) {
    auto player = info.find("player");
    if (player == info.end() || !player->is_object()) return;
    // Here the members of player are themselves records: each object value is parsed in turn and
    // its key is unused. So {"x": {"k": 5}} sets Kills to 5, while a plain {"k": 5} changes
    // nothing. DeltaList instead parses player directly.
    for (const auto& [name, value] : player->items()) {
        if (value.is_object()) ParseIntoEvery(id, value);
    }
}

void PlayersInfoService::OnFullList(const Engine::Json* message) {
    if (!Usable(message)) return;
    auto info = message->find("info");
    if (info == message->end() || !info->is_object()) return;
    FullList(*info);
}

void PlayersInfoService::OnWatchedList(const Engine::Json* message) {
    if (!Usable(message)) return;
    auto info = message->find("info");
    if (info == message->end() || !info->is_object()) return;
    // The presence of the delta key decides, not its value.
    if (!message->contains("delta")) {
        FullList(*info);
        return;
    }
    DeltaList(*info);
    const auto& links = S().links;
    if (links.friendsChanged) links.friendsChanged();
}

void PlayersInfoService::OnOne(const Engine::Json* message) {
    if (!Usable(message)) return;
    auto id = message->find("id");
    auto info = message->find("info");
    if (id == message->end() || !id->is_string() || info == message->end() || !info->is_object()) return;
    StoreOne(id->get<std::string>(), *info);
    S().InfoUpdated.Raise();
}

void PlayersInfoService::OnOnePush(const Engine::Json* message) {
    if (!Usable(message)) return;
    auto id = message->find("id");
    auto info = message->find("info");
    if (id == message->end() || !id->is_string() || info == message->end() || !info->is_object()) return;
    if (message->contains("delta")) {
        OneDelta(id->get<std::string>(), *info);
    } else {
        StoreOne(id->get<std::string>(), *info);
    }
    // Carries no id and is raised even if the delta matched no cached player, so listeners have to
    // look up the record themselves.
    S().InfoUpdated.Raise();
}

void PlayersInfoService::OnFriendRemoved(const Engine::Json* message) {
    if (!message || !message->is_object() || message->empty()) {
        if (Core::Defs::IsVerboseLogging) Engine::Debug::LogError("OnGetFriendRemoved response is null or empty");
        return;
    }
    if (message->contains("err_code")) return;
    std::string id;
    if (auto it = message->find("id"); it != message->end() && it->is_string()) id = it->get<std::string>();
    // A missing or non-string id reaches the listeners as an empty string. The caches are left
    // alone here.
    S().FriendRemoved.Raise(id);
}

}  // namespace Quillory::Lobby
