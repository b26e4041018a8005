#pragma once
#include <cstdint>

namespace Quillory::Chat {

// The clan events the server reports as chat lines; 4 to 6 do not exist.
enum class ClanServiceAction : int32_t {
    None = 0,
    JoinedClan = 1,
    LeftClan = 2,
    BanishedFromClan = 3,
    BecomeAdmin = 7,
    BecomeMember = 8,
    BecomeLeader = 9,
    RequestToJoin = 99,
};

// A value outside the list is None.
constexpr ClanServiceAction ClanServiceActionOf(int64_t value) {
    switch (value) {
        case 1:
        case 2:
        case 3:
        case 7:
        case 8:
        case 9:
        case 99:
            return static_cast<ClanServiceAction>(value);
        default:
            return ClanServiceAction::None;
    }
}

}  // namespace Quillory::Chat
