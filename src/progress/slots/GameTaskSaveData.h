#pragma once
#include <cstdint>
#include <string>

namespace Quillory {

// The saved state of one task; completed and rewarded are counters read as flags.
struct GameTaskSaveData {
    std::string id;
    int32_t progress = 0;
    int32_t completed = 0;
    int32_t rewarded = 0;

    bool IsCompleted() const { return completed > 0; }
    bool IsRewarded() const { return rewarded > 0; }
    bool Untouched() const { return progress <= 0 && !IsCompleted() && !IsRewarded(); }
};

}  // namespace Quillory
