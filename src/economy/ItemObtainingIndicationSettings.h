#pragma once
#include <cstdint>

#include "platform/engine/Json.h"

namespace Quillory {

// How many icons an obtained amount of one item becomes.
struct ItemObtainingIndicationSettings {
    int32_t itemsCountInIndication = 1;  // the least amount one icon carries
    int32_t maxIndicationsCount = 20;    // how many icons an amount is spread over
    int32_t prepareCount = 20;           // icons made in advance for the item's pool
};

inline void from_json(const Engine::Json& j, ItemObtainingIndicationSettings& s) {
    s.itemsCountInIndication = j.value("itemsCountInIndication", s.itemsCountInIndication);
    s.maxIndicationsCount = j.value("maxIndicationsCount", s.maxIndicationsCount);
    s.prepareCount = j.value("prepareCount", s.prepareCount);
}

}  // namespace Quillory
