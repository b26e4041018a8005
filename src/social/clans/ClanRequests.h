#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "social/clans/Clan.h"

namespace Quillory::Clans {

// Other clans by id, kept in a cache that the server's short clan messages keep current.
class ClanRequests {
public:
    using ClanMap = std::map<std::string, std::shared_ptr<Clan>>;
    struct Statics {
        Engine::Event<> Finished;
        Engine::Event<const ClanMap&> ClansReceived;
        Engine::Event<const std::string&> Failed;
    };
    static Engine::Event<>& Finished();
    // The clans of one reply; subscribers copy what they keep.
    static Engine::Event<const ClanMap&>& ClansReceived();
    static Engine::Event<const std::string&>& Failed();

    ClanRequests();
    ClanRequests(const ClanRequests&) = delete;
    ClanRequests& operator=(const ClanRequests&) = delete;

    void RequestClan(const std::string& clanId) { RequestClans(std::vector<std::string>{clanId}); }
    void RequestClans(const std::vector<int32_t>& ids);
    void RequestClans(std::vector<std::string> ids);

    const ClanMap& Cache() const { return cache_; }
    std::shared_ptr<Clan> Cached(const std::string& clanId) const;

    void OnClanInfo(const Engine::Json* reply);
    void OnShortClan(const Engine::Json* message);

private:
    ClanMap cache_;
    WebSocketCallback infoHandler_;
    WebSocketCallback shortHandler_;
};

}  // namespace Quillory::Clans
