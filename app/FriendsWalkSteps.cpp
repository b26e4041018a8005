// The lobby walk's friends checks: the request one client made in its friends window is confirmed,
// the other's counter shows it, both lists and each other's presence follow the acceptance, and the
// removal empties both lists.
#include <algorithm>
#include <string>

#include "LobbyWalk.h"
#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/World.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/friends/FriendsList.h"
#include "social/friends/IncomingFriendInvites.h"
#include "social/friends/OnlineStatusService.h"
#include "social/friends/OutgoingFriendInvites.h"

namespace {

using namespace Quillory::Friends;

// The first test in the dispatch to RunFriendsStep: a name here needs a branch there, and it must
// also stand in the loader's kActions, or a script using it is refused before the walk starts.
const char* const kFriendsActions[] = {"friendRequestSent", "friendInvite", "friendsList", "friendStatus",
                                       "friendRemoved"};

// These names are what a script's "status" is compared with as text. A state without a case reads
// "None".
const char* StatusName(OnlineStatus s) {
    switch (s) {
        case OnlineStatus::Offline: return "Offline";
        case OnlineStatus::Online: return "Online";
        case OnlineStatus::InLobby: return "InLobby";
        case OnlineStatus::InClan: return "InClan";
        case OnlineStatus::InGame: return "InGame";
        default: return "None";
    }
}

}  // namespace

bool LobbyWalk::IsFriendsAction(const std::string& action) {
    return std::find(std::begin(kFriendsActions), std::end(kFriendsActions), action) != std::end(kFriendsActions);
}

// Called once a frame, inside the world of the step's client, until it returns true. False with an
// empty verdict means wait, and st.pending then says what was missing if the frames run out.
bool LobbyWalk::RunFriendsStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    const std::string action = step["do"].get<std::string>();
    const std::string client = step.value("client", std::string(kMainClient));
    const std::string otherName = step.value("other", std::string(client == "A" ? "B" : "A"));
    // Read before the other world's scope opens below, so the id stored, under "B.id" for client
    // B, belongs to the client that runs the step.
    shared_[client + ".id"] = Quillory::MyPlayerInfo::PlayerId();
    Engine::World* otherWorld = ClientWorld(otherName);
    // Null also when that client was created but did not start, so the step is skipped rather than
    // left to run out of frames.
    if (!otherWorld) {
        verdict = "skipped (the walk runs no client " + otherName + ")";
        return true;
    }
    std::string other;
    {
        // The block ends this scope before the friends services are read: from there on they must
        // answer for the step's own client, with only the id carried over.
        Engine::World::Scope scope(*otherWorld);
        other = Quillory::MyPlayerInfo::PlayerId();
    }
    if (other.empty()) {
        st.pending = "client " + otherName + " has not signed in";
        return false;
    }
    auto* list = FriendsList::Existing();
    if (!list || !OutgoingFriendInvites::Existing()) {
        st.pending = "no friends services (not authorised)";
        return false;
    }
    const bool isFriend = list->FriendIds.count(other) > 0;
    if (action == "friendRequestSent") {
        const auto* sent = OutgoingFriendInvites::Instance().TryGetSent(other);
        // A request that is found but has another status keeps the step waiting, just like one not
        // found.
        if (!sent || sent->status != SentStatus::Sent) {
            st.pending = "the request is not confirmed";
            return false;
        }
        verdict = "passed (asked client " + otherName + " to be friends; the request is confirmed)";
        return true;
    }
    if (action == "friendInvite") {
        const auto& invites = IncomingFriendInvites::Instance().Invites;
        // Looked up by the other's id, so invitations from other players do not satisfy the step,
        // though the counter in the verdict includes them.
        if (!invites.count(other)) {
            st.pending = "no invitation from client " + otherName;
            return false;
        }
        verdict = "passed (invite counter " + std::to_string(invites.size()) + ", from client " + otherName + ")";
        return true;
    }
    if (action == "friendsList") {
        auto& info = Quillory::Lobby::PlayersInfoService::Instance();
        // The id in the list and the cached player record are separate conditions, and the step
        // waits until both hold.
        if (!isFriend || !info.FriendInfos.count(other)) {
            st.pending = "client " + otherName + " is not in the friends list with a record";
            return false;
        }
        verdict = "passed (" + std::to_string(list->FriendIds.size()) + " friend: client " + otherName + ", its record cached)";
        return true;
    }
    if (action == "friendStatus") {
        auto& status = OnlineStatusService::Instance();
        // The phase lives in the step's state, so Watch is asked for once and later frames only
        // compare the status.
        if (st.phase == 0) {
            status.Watch({other});
            st.phase = 1;
        }
        const std::string want = step.value("status", std::string("InLobby"));
        const std::string seen = StatusName(status.StatusOf(other));
        // A "status" that StatusName never returns cannot match, and such a step waits until its
        // frame limit.
        if (seen != want) {
            st.pending = "client " + otherName + " shows " + seen;
            return false;
        }
        verdict = "passed (client " + otherName + " is " + seen + "; mine is " + StatusName(status.Own()) + ")";
        return true;
    }
    if (action == "friendRemoved") {
        // Absence is the whole test, so the step passes on its first frame if the two were not
        // friends; a friendsList step before it gives the removal its meaning.
        if (isFriend) {
            st.pending = "client " + otherName + " is still a friend";
            return false;
        }
        verdict = "passed (client " + otherName + " is no longer a friend; " + std::to_string(list->FriendIds.size()) + " friends)";
        return true;
    }
    return false;
}
