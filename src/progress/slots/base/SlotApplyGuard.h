#pragma once
#include <functional>

#include "progress/slots/base/Slot.h"

namespace Quillory {

// Runs a slot's apply step; when it throws, logs the failure and puts the slot back to the state
// it had before, so one unreadable tree never spoils the slot or stops the caller.
class SlotApplyGuard {
public:
    static void Run(Slot& slot, const std::function<void(const Engine::Json&)>& apply, const Engine::Json& value);
};

}  // namespace Quillory
