/*
 * Lets only JSON arrays through to the concrete slot's ApplyList, run under SlotApplyGuard.
 */
#include "progress/slots/base/ListSlot.h"

#include "progress/slots/base/SlotApplyGuard.h"

namespace Quillory {

void ListSlot::Apply(const Engine::Json& value) {
    // An empty array passes and is applied.
    if (!value.is_array()) return;
    SlotApplyGuard::Run(*this, [this](const Engine::Json& v) { ApplyList(v); }, value);
}

}  // namespace Quillory
