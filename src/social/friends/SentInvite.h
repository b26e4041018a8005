#pragma once
#include <cstdint>

namespace Quillory::Friends {

enum class SentStatus : int32_t { None = 0, Sent = 1, Rejected = 2 };

// A friend request this player sent: its state and the server time (Unix seconds) it last changed.
struct SentInvite {
    SentStatus status = SentStatus::None;
    int64_t time = 0;
};

}  // namespace Quillory::Friends
