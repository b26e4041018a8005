#pragma once
#include <cstdint>
#include <string>

#include <tsl/ordered_map.h>

#include "social/friends/FriendsListService.h"
#include "social/friends/SentInvite.h"
#include "social/friends/SuggestionOrigin.h"

namespace Quillory::Friends {

// The friend requests this player sent and what became of them; kept on the device.
class OutgoingFriendInvites : public FriendsListService<OutgoingFriendInvites> {
public:
    static constexpr const char* kStoredKey = "Friends.SendedInvites";
    static constexpr const char* kTopic = "friend_invites";
    static constexpr int64_t kRejectedLifeSeconds = 24 * 60 * 60;

    struct Statics {
        Engine::Event<> SentInvitesExpired;
    };
    static Engine::Event<>& SentInvitesExpired();

    OutgoingFriendInvites();

    tsl::ordered_map<std::string, SentInvite> SentInvites;
    const SentInvite* TryGetSent(const std::string& id) const;

    void SendInvite(const std::string& id, SuggestionOrigin origin, ResultCallback callback);
    // Forgets rejections a day old; never while a match runs.
    void ExpireRejected(int64_t now, bool inMatch);
    void ClearPending() override;

    // The stored form of the table and back; unreadable text gives an empty table.
    Engine::Json ToJson() const;
    static tsl::ordered_map<std::string, SentInvite> Parse(const std::string& text);

    void OnInvites(const Engine::Json* data, const SocketPayload& sent, const SocketAttachments& a);
    void OnRejected(const Engine::Json* data, const SocketPayload& sent, const SocketAttachments& a);

protected:
    void RegisterCallbacks() override;
    uint32_t HandleResponse(const Engine::Json* reply, const SocketPayload& sent, const SocketAttachments& a) override;
};

}  // namespace Quillory::Friends
