#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "social/clans/Clan.h"
#include "social/clans/ClanNotice.h"

namespace Quillory::Clans {

// The player's own asks to join invite-only clans, and the leader's answers to the asks of
// others. Declines wait in a stored list until the server answers them and are sent again after
// each sign-in in the lobby, so that a decline made offline is delivered later.
class ClanJoinRequests {
public:
    struct Statics {
        Engine::Event<> AskSucceeded;
        Engine::Event<int32_t, int64_t> AskFailed;
        Engine::Event<const std::string&> RequestAccepted;
        Engine::Event<int32_t, const std::string&> AcceptFailed;
        Engine::Event<const std::string&> RequestRejected;
    };
    static constexpr const char* kRejectedKey = "Clan.RejectedRequests";

    static Engine::Event<>& AskSucceeded();
    static Engine::Event<int32_t, int64_t>& AskFailed();
    static Engine::Event<const std::string&>& RequestAccepted();
    static Engine::Event<int32_t, const std::string&>& AcceptFailed();
    static Engine::Event<const std::string&>& RequestRejected();

    ClanJoinRequests();
    ~ClanJoinRequests();
    ClanJoinRequests(const ClanJoinRequests&) = delete;
    ClanJoinRequests& operator=(const ClanJoinRequests&) = delete;

    bool IsAsked(const std::string& clanId) const { return asked_.count(clanId) > 0; }
    void Ask(const std::string& clanId, const std::string& name, const std::string& text);
    void Accept(const std::string& playerId, const std::shared_ptr<const Clan>& clan);
    void Reject(const std::string& playerId);
    // Only while the lobby is up: one decline per listed id, in order.
    void ResendRejects();

    const std::set<std::string>& AskedClans() const { return asked_; }
    void AddAsked(const std::string& clanId) { asked_.insert(clanId); }
    void RemoveAsked(const std::string& clanId) { asked_.erase(clanId); }
    void ClearAsked() { asked_.clear(); }
    const std::vector<ClanNotice>& OutgoingRequests() const { return outgoing_; }
    bool HasOutgoingFor(const std::string& clanId) const;
    void ClearOutgoing() { outgoing_.clear(); }
    const std::vector<std::string>& RejectedRequests() const { return rejected_; }
    bool IsRejected(const std::string& playerId) const;
    void ClearRejected();

    void OnAskReply(const Engine::Json* reply, const Engine::Json* request);
    void OnAcceptReply(const Engine::Json* reply, const Engine::Json* request);
    void OnRejectReply(const Engine::Json* request);

private:
    void SendReject(const std::string& playerId);
    void StoreRejected();

    std::set<std::string> asked_;
    std::vector<ClanNotice> outgoing_;
    std::vector<std::string> rejected_;
    std::vector<std::pair<std::string, WebSocketCallback>> handlers_;
    Engine::Event<>::Token authorizedToken_ = 0;
};

}  // namespace Quillory::Clans
