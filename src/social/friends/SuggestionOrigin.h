#pragma once
#include <cstdint>

namespace Quillory::Friends {

// Where a player to befriend was found; also the "origin" of a friend request.
enum class SuggestionOrigin : int32_t { None = 0, Local = 1, Facebook = 2, RandomPlayer = 3, RecentlyPlayed = 4, RecentlyTeamed = 5, Clan = 6 };

}  // namespace Quillory::Friends
