#pragma once
#include "platform/engine/Json.h"
#include "progress/slots/base/ProgressDisplay.h"

namespace Quillory {

// The display record of a progress choice side, from data in the form of AllSlotData().
class ProgressConverter {
public:
    // Null data gives the placeholder; otherwise only the nick is filled, from "n" of slot "1".
    static ProgressDisplay ToDisplay(const Engine::Json* allSlotData);
    static ProgressDisplay ToSocialReadable(const Engine::Json* allSlotData);
    static ProgressDisplay ToServerReadable(const Engine::Json* allSlotData);
};

}  // namespace Quillory
