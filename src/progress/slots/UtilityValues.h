#pragma once
#include <optional>

#include "platform/engine/Json.h"
#include "progress/slots/UtilityDictionarySlot.h"
#include "progress/slots/UtilityIdsSlot.h"
#include "progress/slots/UtilityKey.h"

namespace Quillory {

// The utility slots of the registry and the changes of their entries that are reported to the
// server: each change is made in the slot first, the slot saved, then the command queued with it.
class UtilityValues {
public:
    static UtilityDictionarySlot& Dictionary();
    static UtilityIdsSlot& Ids();

    // Sets the entry (a missing value removes it) and queues command 68; the key None is refused.
    static void AddUtilityValue(UtilityKey key, const std::optional<Engine::Json>& value);
    static void RemoveUtilityValue(UtilityKey key, const Engine::Json& value);
    // Command 69 when the set changed.
    static void AddUtilityId(int32_t id);
    static void RemoveUtilityId(int32_t id);
};

}  // namespace Quillory
