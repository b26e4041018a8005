#pragma once
#include <cstdint>

namespace Quillory {

enum class SlotLoadFailReason : int32_t { None = 0, ServerVersionIsGreater = 1 };

// How loading the server's slots ended.
struct SlotLoadResult {
    bool loaded = true;
    SlotLoadFailReason reason = SlotLoadFailReason::None;
    int32_t code = 0;
};

}  // namespace Quillory
