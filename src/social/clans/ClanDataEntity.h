#pragma once
#include <cstdint>

namespace Quillory::Clans {

// The sections of a clan that a server message carries and that an update touched.
enum class ClanDataEntity : int32_t {
    None = 0,
    Core = 1,
    Members = 2,
    Messages = 4,
    OutcomingRequests = 8,
    IncomingRequests = 16,
    ChestsAsk = 32,
    Full = 255,
};

constexpr ClanDataEntity operator|(ClanDataEntity a, ClanDataEntity b) {
    return static_cast<ClanDataEntity>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr ClanDataEntity operator&(ClanDataEntity a, ClanDataEntity b) {
    return static_cast<ClanDataEntity>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr bool HasSection(ClanDataEntity set, ClanDataEntity section) {
    return (set & section) != ClanDataEntity::None;
}

}  // namespace Quillory::Clans
