#include "progress/slots/TutorialsSlot.h"

#include <algorithm>

#include "progress/slots/base/SlotValue.h"

namespace Quillory {

bool TutorialsSlot::IsCompleted(int32_t id) const {
    return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

bool TutorialsSlot::MarkCompleted(int32_t id) {
    if (IsCompleted(id)) return false;
    ids_.push_back(id);
    return true;
}

void TutorialsSlot::ApplyDictionary(const Engine::Json& dictionary) {
    std::vector<int32_t> ids;
    const auto it = dictionary.find("t");
    if (it != dictionary.end() && it->is_array()) {
        // Duplicates in stored data are kept as they came.
        for (const auto& e : *it) ids.push_back(SlotValue::ToInt32(e));
    }
    ids_ = std::move(ids);
}

}  // namespace Quillory
