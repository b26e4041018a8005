#pragma once
#include <cstdint>

namespace Quillory::Friends {

// Where a player is; the client itself reports only InLobby, InClan and InGame.
enum class OnlineStatus : int32_t { None = 0, Offline = 1, Online = 2, InLobby = 3, InCharacters = 4, InFriends = 5, InClan = 6, InGame = 7 };

}  // namespace Quillory::Friends
