/*
 * Holds the table of incoming requests, seeded from the player preferences and then replaced or
 * extended by the lists HandleResponse receives. Senders whose public record is needed are queued
 * on the way and asked for in one request at the end. OutgoingFriendInvites edits Invites directly
 * when a request is answered, so the table is shared state.
 */
#include "social/friends/IncomingFriendInvites.h"

#include <vector>

#include "core/settings/Settings.h"
#include "lobby/players/PlayersInfoService.h"
#include "platform/prefs/PlayerPrefs.h"
#include "social/friends/FriendsController.h"
#include "social/friends/RejectFriendInvite.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Friends {

IncomingFriendInvites::IncomingFriendInvites() {
    const auto stored = Engine::JsonText::Parse(Engine::PlayerPrefs::Current().GetString(kStoredKey, "{}"), nullptr, false);
    // Anything but an object leaves the table empty until a list arrives.
    if (!stored.is_object()) return;
    for (const auto& [id, o] : stored.items())
        if (o.is_number_integer()) Invites[id] = o.get<int32_t>();
}

int32_t IncomingFriendInvites::KnownInviteCount() const {
    const auto& others = Lobby::PlayersInfoService::Instance().OtherInfos;
    int32_t n = 0;
    for (const auto& [id, o] : Invites) n += others.count(id) ? 1 : 0;
    return n;
}

void IncomingFriendInvites::RegisterCallbacks() { On("friend_invites", &IncomingFriendInvites::OnEvent); }

uint32_t IncomingFriendInvites::HandleResponse(const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
    if (!data || !data->is_object() || !data->contains("incoming")) return 1;
    const bool delta = data->contains("delta") && (*data)["delta"] == 1;
    // Without delta the message is the whole list, so old entries go first; a delta only adds.
    if (!delta) Invites.clear();
    const bool ignore = Core::Settings::IgnoreInvitesEnabled().Value();
    auto& info = Lobby::PlayersInfoService::Instance();
    std::vector<std::string> queued;
    const auto& list = (*data)["incoming"];
    // An "incoming" that is not an array adds nothing, but without delta the table has already
    // been emptied by then.
    if (list.is_array()) {
        for (const auto& e : list) {
            if (!e.is_object() || !e.contains("id") || !e["id"].is_string()) continue;
            const auto id = e["id"].get<std::string>();
            if (id.empty()) continue;
            // An id already held keeps its first origin; a missing or non-integer "o" is stored as
            // 0.
            if (!Invites.count(id) && !FriendsController::IsFriend(id))
                Invites[id] = e.contains("o") && e["o"].is_number_integer() ? e["o"].get<int32_t>() : 0;
            if (ignore) RejectFriendInvite::Instance().Reject(id, nullptr);
            if (!info.OtherInfos.count(id) || FriendsController::RefreshAllInfos()) queued.push_back(id);
        }
    }
    if (!ignore && !queued.empty()) info.RequestPlayers(queued);
    return 0;
}

}  // namespace Quillory::Friends
