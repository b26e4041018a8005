/*
 * Keeps the set of friend ids, first from stored preferences and then from three socket events:
 * the whole list, one friend added and one removed. The handlers also keep the related tables in
 * step, moving player records between the friend and other groups and dropping invitations that
 * are settled. The single instance lives in the world's statics and registers its handlers when it
 * is constructed, so events reach it only after the first call to Instance.
 */
#include "social/friends/FriendsList.h"

#include <vector>

#include "lobby/players/PlayersInfoService.h"
#include "net/WebSocketCallbacks.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsListService.h"
#include "social/friends/OutgoingFriendInvites.h"
#include "social/friends/SuggestedFriends.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Friends {

using Lobby::PlayersInfoService;

FriendsList::Statics& FriendsList::S() { return Engine::World::Current().Statics<FriendsList>(); }

FriendsList& FriendsList::Instance() {
    auto& s = S();
    if (!s.instance) s.instance = std::make_unique<FriendsList>();
    return *s.instance;
}

FriendsList* FriendsList::Existing() {
    // Looks the statics up without creating them, so asking whether the list exists does not bring
    // it into being.
    auto* s = Engine::World::Current().Find<Statics>();
    return s ? s->instance.get() : nullptr;
}

Engine::Event<>& FriendsList::Changed() { return S().Changed; }
Engine::Event<>& FriendsList::FriendAdded() { return S().FriendAdded; }

void FriendsList::Subscribe() { FriendsTransport::Get().Subscribe(kTopic, Engine::Json::object()); }
// Repeats the topic and the empty parameters of Subscribe, so both calls name the same
// subscription.
void FriendsList::Unsubscribe() { FriendsTransport::Get().Unsubscribe(kTopic, Engine::Json::object()); }

FriendsList::FriendsList() {
    // The stored ids are a starting point until the server's list arrives. Entries that are not
    // strings or are empty are skipped one by one, without giving up the rest.
    const auto stored = Engine::JsonText::Parse(Engine::PlayerPrefs::Current().GetString(kStoredKey, "[]"), nullptr, false);
    if (stored.is_array()) {
        for (const auto& id : stored)
            if (id.is_string() && !id.get<std::string>().empty()) FriendIds.insert(id.get<std::string>());
    } else {
        Engine::Debug::LogError("[Friends] the stored friend ids are unreadable; starting empty");
    }
    // Adapts the member handlers to the socket's callback form; they need just the data, so the
    // sent payload and attachments are dropped.
    auto add = [this](const char* event, void (FriendsList::*handler)(const Engine::Json*)) {
        WebSocketCallbacks::AddCallback(event, WebSocketCallback([this, handler](const Engine::Json* d, const SocketPayload&,
                                                                                 const SocketAttachments&) { (this->*handler)(d); }));
    };
    add("friends_list", &FriendsList::OnFriendsList);
    add("friend_added", &FriendsList::OnFriendAdded);
    add("friend_removed", &FriendsList::OnFriendRemoved);
}

void FriendsList::OnFriendsList(const Engine::Json* data) {
    // A reply without a friends entry says nothing about the list, so the known ids are kept.
    if (!data || !data->is_object() || !data->contains("friends")) return;
    const auto& friends = (*data)["friends"];
    // Collected apart from FriendIds so the two can be compared: with 1 and 2 known and 2 and 3
    // received, 1 is dropped, 2 stays and 3 is added.
    tsl::ordered_set<std::string> received;
    if (friends.is_array())
        for (const auto& v : friends)
            if (auto id = IdText(v); !id.empty()) received.insert(id);
    auto& info = PlayersInfoService::Instance();
    for (auto it = FriendIds.begin(); it != FriendIds.end();) {
        if (received.count(*it)) {
            ++it;
            continue;
        }
        info.FriendInfos.erase(*it);
        // Erasing invalidates the iterator, so the loop continues from the one that erase returns.
        it = FriendIds.erase(it);
    }
    std::vector<std::string> queued;
    for (const auto& id : received) {
        // Normally only friends without a record are requested; the refresh flag asks for all of
        // them again.
        if (!info.FriendInfos.count(id) || FriendsController::RefreshAllInfos()) queued.push_back(id);
        if (!FriendIds.count(id)) {
            // A player who is now a friend no longer needs a suggestion origin.
            if (auto* suggested = SuggestedFriends::Existing()) suggested->Origins.erase(id);
            FriendIds.insert(id);
            grown_ = true;
        }
    }
    if (!queued.empty()) info.RequestPlayers(queued);
    FriendsController::SaveSentInvites();
    if (grown_) S().Changed.Raise();
}

void FriendsList::OnFriendAdded(const Engine::Json* data) {
    if (data && data->is_object() && data->contains("id")) {
        const auto id = IdText((*data)["id"]);
        if (!id.empty()) {
            FriendIds.insert(id);
            OutgoingFriendInvites::Instance().SentInvites.erase(id);
            auto& info = PlayersInfoService::Instance();
            // Checked before the copy below, so a new friend's record is requested even when an
            // older one can be taken from the other players.
            if (!info.FriendInfos.count(id)) info.RequestPlayer(id);
            // The record moves between the groups: it must be copied before the erase that
            // follows, and the row has data to show until a reply comes.
            if (const auto other = info.OtherInfos.find(id); other != info.OtherInfos.end()) info.FriendInfos[id] = other->second;
            info.OtherInfos.erase(id);
            FriendsController::SaveSentInvites();
        }
        S().FriendAdded.Raise();
    }
    S().Changed.Raise();
}

void FriendsList::OnFriendRemoved(const Engine::Json* data) {
    if (data && data->is_object() && data->contains("id")) {
        const auto id = IdText((*data)["id"]);
        FriendIds.erase(id);
        if (!id.empty()) {
            // With the sent invitation gone, InviteFeedbackKey no longer reports an earlier one if
            // this player is invited again.
            OutgoingFriendInvites::Instance().SentInvites.erase(id);
            PlayersInfoService::Instance().FriendInfos.erase(id);
            FriendsController::SaveSentInvites();
        }
    }
    // Raised last, so listeners see the id, the invitation and the player record already removed.
    S().Changed.Raise();
}

}  // namespace Quillory::Friends
