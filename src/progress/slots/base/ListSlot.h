#pragma once
#include "progress/slots/base/Slot.h"

namespace Quillory {

// A slot whose data is a list; any other tree is ignored without a message, so a list slot that
// was never saved (stored "{}") keeps the state its construction gave it.
class ListSlot : public Slot {
public:
    // A list that the concrete slot cannot apply is logged and the slot keeps the state it had
    // before.
    void Apply(const Engine::Json& value) override;

protected:
    virtual void ApplyList(const Engine::Json& list) = 0;
};

}  // namespace Quillory
