#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "progress/slots/base/DictionarySlot.h"

namespace Quillory {

// The completed tutorial ids in the order they were recorded: {"t": [ids]}.
class TutorialsSlot : public DictionarySlot {
public:
    ProgressSlotId SlotId() const override { return ProgressSlotId::Tutorials; }
    std::string Name() const override { return "tutorials"; }
    Engine::Json Data() override { return Engine::Json{{"t", ids_}}; }
    void Clear() override { ids_.clear(); }

    bool IsCompleted(int32_t id) const;
    // False when the id was recorded already.
    bool MarkCompleted(int32_t id);
    const std::vector<int32_t>& Completed() const { return ids_; }

protected:
    void ApplyDictionary(const Engine::Json& dictionary) override;

private:
    std::vector<int32_t> ids_;
};

}  // namespace Quillory
