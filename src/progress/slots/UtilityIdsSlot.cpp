/*
 * Converts the id set to and from its JSON list, and moves the generation on whenever the set is
 * replaced as a whole.
 */
#include "progress/slots/UtilityIdsSlot.h"

#include <exception>
#include <string>

#include "platform/engine/Debug.h"
#include "progress/slots/base/SlotValue.h"

namespace Quillory {

Engine::Json UtilityIdsSlot::Data() {
    // Starts as an explicit array so that an empty set gives [] and not null, which
    // ListSlot::Apply would ignore.
    Engine::Json list = Engine::Json::array();
    for (int32_t id : ids_) list.push_back(id);
    return list;
}

void UtilityIdsSlot::Clear() {
    ids_.clear();
    // Single AddId and RemoveId calls leave the generation alone.
    ++generation_;
}

void UtilityIdsSlot::ApplyList(const Engine::Json& list) {
    ids_.clear();
    ++generation_;
    try {
        // If the second of three elements cannot be converted, the first stays and the third is
        // never read.
        for (const auto& e : list) ids_.insert(SlotValue::ToInt32(e));
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[Slot] UtIdSl id is not a number: ") + e.what());
    }
}

}  // namespace Quillory
