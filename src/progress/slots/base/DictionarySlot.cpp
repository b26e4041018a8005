/*
 * Lets only JSON objects through to the concrete slot's ApplyDictionary, run under SlotApplyGuard.
 */
#include "progress/slots/base/DictionarySlot.h"

#include "progress/slots/base/SlotApplyGuard.h"

namespace Quillory {

void DictionarySlot::Apply(const Engine::Json& value) {
    // An empty object passes and is applied.
    if (!value.is_object()) return;
    SlotApplyGuard::Run(*this, [this](const Engine::Json& v) { ApplyDictionary(v); }, value);
}

}  // namespace Quillory
