#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Json.h"

namespace Quillory {

// The chest-opening history as the drop calculation reads and advances it.
struct ChestOpensHistory {
    int32_t totalChestsOpened = 0;
    std::vector<int32_t> listIssuingSequence;
    int32_t smallChestsCurrentCount = 0;
    // Carried in the JSON form; nothing sets or reads them.
    int32_t smallChestsOpenedChanges = 0;
    int32_t rareCatOpened = 0;
    int32_t superRareCatOpened = 0;
    int32_t epicCatOpened = 0;
    int32_t mythicCatOpened = 0;
    int32_t legendaryCatOpened = 0;

    // Fills the history from the stored three-key form ({"tco":[n],"os":[...],"sccc":[n]}).
    // Members that are not lists are skipped and empty "tco"/"sccc" lists read as absent. On an
    // element that does not convert, logs and returns false with every field at its start: the
    // caller must not compute (and later save) a chest from that zero history.
    bool Parse(const Engine::Json& dictionary);
    Engine::Json ToJson() const;
};

}  // namespace Quillory
