#pragma once
#include "progress/slots/base/ListSlot.h"

namespace Quillory {

// A list slot that keeps the list it was given as it is (see KeptDictionarySlot).
class KeptListSlot : public ListSlot {
public:
    explicit KeptListSlot(ProgressSlotId id) : id_(id) {}
    ProgressSlotId SlotId() const override { return id_; }
    std::string Name() const override { return SlotInfo(id_).slotName; }
    Engine::Json Data() override { return data_; }
    void Clear() override { data_ = Engine::Json::array(); }

protected:
    void ApplyList(const Engine::Json& list) override { data_ = list; }

private:
    ProgressSlotId id_;
    Engine::Json data_ = Engine::Json::array();
};

}  // namespace Quillory
