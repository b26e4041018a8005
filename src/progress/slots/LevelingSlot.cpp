/*
 * Reads level and experience from the saved tree; a missing key gives the starting value, 1 or 0.
 */
#include "progress/slots/LevelingSlot.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "progress/slots/base/SlotValue.h"

namespace Quillory {

void LevelingSlot::ApplyDictionary(const Engine::Json& dictionary) {
    // An exception is logged and ends the reading, so a field not yet assigned keeps its earlier
    // value.
    try {
        const auto l = dictionary.find("l");
        level_ = l == dictionary.end() ? 1 : SlotValue::ToInt32(*l);
        const auto e = dictionary.find("e");
        experience_ = e == dictionary.end() ? 0 : SlotValue::ToInt32(*e);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("Exception in Leveling: {0}", e.what()));
    }
}

}  // namespace Quillory
