#pragma once
#include <cstdint>

namespace Quillory::Markers {

// The groups of numeric badges and who sets each.
enum class UINotifierTag : int32_t {
    none = 0,
    friendInvites = 1,     // the lobby friends button and the invite-friends tab
    clanChatMessages = 2,  // the clan chat's message counter
    NewQuests = 3,         // the tasks dot
};

}  // namespace Quillory::Markers
