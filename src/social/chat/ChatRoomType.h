#pragma once
#include <cstdint>

namespace Quillory::Chat::Type {

// A chat room's kind as the server reports it; sent as a plain integer.
enum class ChatRoomType : int32_t {
    Private = 0,
    Squad = 1,
    InGame = 2,
    Clan = 3,
    Global = 4,
    Custom = 99,
};

}  // namespace Quillory::Chat::Type
