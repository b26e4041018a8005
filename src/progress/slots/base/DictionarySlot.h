#pragma once
#include "progress/slots/base/Slot.h"

namespace Quillory {

// A slot whose data is a string-keyed dictionary; any other tree is ignored without a message.
class DictionarySlot : public Slot {
public:
    // A dictionary that the concrete slot cannot apply is logged and the slot keeps the state it
    // had before.
    void Apply(const Engine::Json& value) override;

protected:
    virtual void ApplyDictionary(const Engine::Json& dictionary) = 0;
};

}  // namespace Quillory
