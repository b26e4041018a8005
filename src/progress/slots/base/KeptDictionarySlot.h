#pragma once
#include "progress/slots/base/DictionarySlot.h"

namespace Quillory {

// A dictionary slot that keeps the tree it was given as it is: the base behaviour of a slot whose
// own content model is added by its feature. The kept tree round-trips through the store and the
// server unchanged.
class KeptDictionarySlot : public DictionarySlot {
public:
    explicit KeptDictionarySlot(ProgressSlotId id) : id_(id) {}
    ProgressSlotId SlotId() const override { return id_; }
    std::string Name() const override { return SlotInfo(id_).slotName; }
    Engine::Json Data() override { return data_; }
    void Clear() override { data_ = Engine::Json::object(); }

protected:
    void ApplyDictionary(const Engine::Json& dictionary) override { data_ = dictionary; }

private:
    ProgressSlotId id_;
    Engine::Json data_ = Engine::Json::object();
};

}  // namespace Quillory
