#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "social/clans/Clan.h"

namespace Quillory::Clans {

// Leaving the clan and kicking members. Kicks wait in a stored set until the server answers them
// and are sent again after each sign-in in the lobby, so that a kick made offline is delivered later.
class ClanKickedPlayers {
public:
    struct Statics {
        Engine::Event<> Left;
        Engine::Event<> LeaveFailed;
        Engine::Event<const std::string&> KickRequested;
    };
    static constexpr const char* kKickedKey = "Clan.KickedPlayers";

    static Engine::Event<>& Left();
    static Engine::Event<>& LeaveFailed();
    static Engine::Event<const std::string&>& KickRequested();

    ClanKickedPlayers();
    ~ClanKickedPlayers();
    ClanKickedPlayers(const ClanKickedPlayers&) = delete;
    ClanKickedPlayers& operator=(const ClanKickedPlayers&) = delete;

    void Leave(const std::shared_ptr<const Clan>& clan);
    void Kick(const std::string& playerId);
    // Only while the lobby is up: one kick per listed id.
    void ResendKicks();
    const std::set<std::string>& KickedPlayers() const { return kicked_; }
    void Clear();

    void OnLeaveReply(const Engine::Json* reply, const Engine::Json* request);
    void OnKickReply(const Engine::Json* request);

private:
    void SendKick(const std::string& playerId);
    void Store();

    std::set<std::string> kicked_;
    std::vector<std::pair<std::string, WebSocketCallback>> handlers_;
    Engine::Event<>::Token authorizedToken_ = 0;
};

}  // namespace Quillory::Clans
