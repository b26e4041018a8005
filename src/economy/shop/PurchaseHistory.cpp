/*
 * Keeps purchases as a JSON array of [time, amount] pairs inside one text value of the utility
 * dictionary. Entries parses that text anew on each call, and both other methods build on it: Add
 * writes back what Entries could read plus the new pair, and the last purchase time comes from a
 * scan.
 */
#include "economy/shop/PurchaseHistory.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"
#include "progress/slots/UtilityKey.h"
#include "progress/slots/UtilityValues.h"
#include "progress/slots/UtilityDictionarySlot.h"
#include "progress/sync/ProgressOperations.h"

namespace Quillory {

std::vector<PurchaseHistory::Entry> PurchaseHistory::Entries() {
    std::vector<Entry> entries;
    const std::string text =
        UtilityValues::Dictionary().GetString(static_cast<int32_t>(UtilityKey::PurchaseHistory), "");
    if (text.empty()) return entries;
    // The final false asks for a discarded value instead of an exception on bad text, which the
    // next check relies on.
    const Engine::Json j = Engine::JsonText::Parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        Engine::Debug::LogError("[Shop offers] purchase history unreadable: " + text);
        return entries;
    }
    for (const auto& pair : j) {
        // [100, 5] is kept, while [100] or [100, 5.5] is skipped without a log and the remaining
        // pairs are still read.
        if (pair.is_array() && pair.size() == 2 && pair[0].is_number_integer() && pair[1].is_number_integer()) {
            entries.emplace_back(pair[0].get<int64_t>(), pair[1].get<int64_t>());
        }
    }
    return entries;
}

void PurchaseHistory::Add(int64_t timeSeconds, int64_t amount) {
    Engine::Json j = Engine::Json::array();
    for (const auto& [time, value] : Entries()) j.push_back(Engine::Json::array({time, value}));
    j.push_back(Engine::Json::array({timeSeconds, amount}));
    // The array is dumped and wrapped as a JSON string, because Entries reads the value with
    // GetString.
    ProgressOperations::AddUtilityValue(UtilityKey::PurchaseHistory, Engine::Json(j.dump()));
}

std::optional<int64_t> PurchaseHistory::TryGetLastPurchaseTime() {
    std::optional<int64_t> last;
    for (const auto& [time, amount] : Entries()) {
        // Compares times instead of taking the final entry, so the result does not depend on
        // stored order; an empty history gives none.
        if (!last || time > *last) last = time;
    }
    return last;
}

}  // namespace Quillory
