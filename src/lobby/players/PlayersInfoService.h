#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "lobby/players/PlayerPublicInfo.h"
#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"

namespace Quillory::Lobby {

// Other players' public records, received by request or pushed for the watched ones: kept in
// caches by player id, updated by full records and deltas, and watched again after every
// authorisation. One per world; main thread only.
class PlayersInfoService {
public:
    using InfoPtr = std::shared_ptr<PlayerPublicInfo>;
    using Cache = tsl::ordered_map<std::string, InfoPtr>;

    // What the service reads of the friends and online-status services; unset links answer no.
    struct Links {
        std::function<bool(const std::string& id)> isFriend;
        std::function<bool(const std::string& id)> foundOnLocalNetwork;
        std::function<void(const std::string& id)> markFoundLocally;
        // After a full list: the friends controller's flag cleared, its change event, its invites saved.
        std::function<void()> fullListReceived;
        std::function<void()> friendsChanged;
        std::function<int32_t(const std::string& id)> onlineStatus;
        std::function<bool()> inRealtimeRoom;
    };
    struct Statics {
        std::unique_ptr<PlayersInfoService> instance;
        Links links;
        Engine::Event<> InfoUpdated;
        Engine::Event<const std::string&> FriendRemoved;
        Engine::Event<const std::vector<std::string>&> PlayersUpdated;
    };

    static PlayersInfoService& Instance();
    static bool Exists();
    static Links& GetLinks();
    static Engine::Event<>& InfoUpdated();
    static Engine::Event<const std::string&>& FriendRemoved();
    static Engine::Event<const std::vector<std::string>&>& PlayersUpdated();

    PlayersInfoService();
    ~PlayersInfoService();
    PlayersInfoService(const PlayersInfoService&) = delete;
    PlayersInfoService& operator=(const PlayersInfoService&) = delete;

    Cache Infos;
    Cache FriendInfos;
    Cache OtherInfos;
    // Shown by the profile window for a player no cache holds; only for the id it carries.
    InfoPtr SubstituteInfo;

    PlayerPublicInfo* Get(const std::string& id) const;
    // Drops every cached copy of the player's record (a match's teammates are read afresh).
    void Remove(const std::string& id);
    void RequestPlayers(const std::vector<std::string>& ids);
    void RequestPlayer(const std::string& id) { RequestPlayers({id}); }
    void Watch(const std::string& id);
    void Unwatch(const std::string& id);
    void WatchMany(std::vector<std::string>& ids);
    void UnwatchMany(const std::vector<std::string>& ids);
    void UnwatchAll();
    // Every watch again, after an authorisation outside a match room.
    void Resubscribe();

    const tsl::ordered_set<std::string>& SingleWatched() const { return single_; }
    const tsl::ordered_set<std::string>& ManyWatched() const { return many_; }

    // The handlers of the server's answers and pushes.
    void OnFullList(const Engine::Json* message);
    void OnWatchedList(const Engine::Json* message);
    void OnOne(const Engine::Json* message);
    void OnOnePush(const Engine::Json* message);
    void OnFriendRemoved(const Engine::Json* message);

private:
    static Statics& S();
    static void Store(const Engine::Json& entry, Cache& cache, const std::string& id);
    void StoreOne(const std::string& id, const Engine::Json& entry);
    void FullList(const Engine::Json& info);
    void DeltaList(const Engine::Json& info);
    void OneDelta(const std::string& id, const Engine::Json& info);
    void ParseIntoEvery(const std::string& id, const Engine::Json& record);

    tsl::ordered_set<std::string> single_;
    tsl::ordered_set<std::string> many_;
    std::vector<std::pair<std::string, WebSocketCallback>> callbacks_;
    Engine::Connection authorized_;  // goes with the service
};

}  // namespace Quillory::Lobby
