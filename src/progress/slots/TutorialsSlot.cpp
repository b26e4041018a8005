#include "progress/slots/TutorialsSlot.h"

#include <algorithm>

#include <cmath>
#include <optional>

#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"

namespace Quillory {

namespace {
// A whole number within 32 bits, written as an integer or as a number without a fraction.
std::optional<int32_t> StoredId(const Engine::Json& e) {
    if (auto n = Engine::IntegerOf<int32_t>(e)) return n;
    if (!e.is_number_float()) return std::nullopt;
    const double d = e.get<double>();
    if (!std::isfinite(d) || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0) return std::nullopt;
    return static_cast<int32_t>(d);
}
}  // namespace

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
        // Duplicates in stored data are kept as they came; an element that is no 32-bit id is left
        // out, so one bad element does not lose the others.
        for (const auto& e : *it) {
            if (const auto id = StoredId(e)) {
                ids.push_back(*id);
            } else {
                Engine::Debug::LogError("[TutorialsSlot] a completed tutorial that is no 32-bit id is left out: " + e.dump());
            }
        }
    }
    ids_ = std::move(ids);
}

}  // namespace Quillory
