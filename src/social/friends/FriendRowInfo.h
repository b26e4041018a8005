#pragma once
#include <cstdint>
#include <string>

#include "lobby/players/PlayerPublicInfo.h"

namespace Quillory::Friends {

// A row of the friends window: a copy of a player's public record, its place, whether the player is
// online and whether the row is an incoming invitation; a caption row names a section instead.
class FriendRowInfo : public Lobby::PlayerPublicInfo {
public:
    FriendRowInfo() = default;
    FriendRowInfo(const Lobby::PlayerPublicInfo& info, int32_t place, bool online, bool invite)
        : Lobby::PlayerPublicInfo(info), Place(place), IsOnline(online), IsInvite(invite) {}

    int32_t Place = 0;
    bool IsOnline = false;
    bool IsInvite = false;
    // Set on a section's caption row only.
    std::string Caption;
    bool IsHeader() const { return !Caption.empty(); }
};

}  // namespace Quillory::Friends
