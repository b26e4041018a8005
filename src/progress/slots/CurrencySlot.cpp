/*
 * Keeps a count per currency id and announces changes made through SetCurrency. Callers receive
 * CurrencyItem objects built from the counts, so the map of plain numbers remains the one place
 * where amounts are held. PrepareData sets up the starting balance, whereas ApplyDictionary fills
 * the map directly and raises no event.
 */
#include "progress/slots/CurrencySlot.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "progress/slots/base/SlotValue.h"

namespace Quillory {

Engine::Event<const std::shared_ptr<CurrencyItem>&>& CurrencySlot::OnCurrencyChanged() {
    // The event lives in the current world's statics, not in the slot object, so handlers are not
    // tied to one slot instance.
    return Engine::World::Current().Statics<CurrencySlot>().OnCurrencyChanged;
}

std::shared_ptr<CurrencyItem> CurrencySlot::MakeItem(int32_t id, int32_t count) {
    const auto params = ItemParams::Create(id, count);
    return std::make_shared<CurrencyItem>(*params);
}

Engine::Json CurrencySlot::Data() {
    Engine::Json tree = Engine::Json::object();
    for (const auto& [id, count] : counts_) tree[std::to_string(id)] = count;
    return tree;
}

// Sorting makes the text independent of the order in which currencies were added. Counts {2001: 3,
// 1001: 50, 3001: 0} give "10015020013": id and count are joined without separators, and the count
// below 1 is skipped.
std::string CurrencySlot::CanonicalText() {
    try {
        std::vector<int32_t> ids;
        for (const auto& entry : counts_) ids.push_back(entry.first);
        std::sort(ids.begin(), ids.end());
        std::string text;
        for (int32_t id : ids) {
            const int32_t count = counts_.at(id);
            if (count >= 1) text += std::to_string(id) + std::to_string(count);
        }
        return text;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("Exception in Get_StringRa_tingSlot: {0}", e.what()));
        return "err";
    }
}

void CurrencySlot::PrepareData() {
    counts_.clear();
    // Goes through SetCurrency, so handlers hear about the starting coins too.
    SetCurrency(kCoins, kStartingCoins);
}

int32_t CurrencySlot::CountOf(int32_t id) const {
    const auto it = counts_.find(id);
    return it == counts_.end() ? 0 : it->second;
}

std::shared_ptr<CurrencyItem> CurrencySlot::GetCurrency(const ItemParams& reference) {
    // Keeps an existing count and inserts 0 otherwise. CountOf answers the same question without
    // adding an entry.
    const auto [it, added] = counts_.try_emplace(reference.Id(), 0);
    (void)added;
    return MakeItem(reference.Id(), it->second);
}

std::vector<std::shared_ptr<CurrencyItem>> CurrencySlot::AllCurrencies() const {
    std::vector<std::shared_ptr<CurrencyItem>> list;
    for (const auto& [id, count] : counts_) list.push_back(MakeItem(id, count));
    return list;
}

void CurrencySlot::SetCurrency(const CurrencyItem& item) {
    // Stored before the event is raised, so a handler that calls CountOf sees the new count. The
    // event is raised even when the count is unchanged.
    counts_.insert_or_assign(item.Id(), item.Count());
    const auto changed = MakeItem(item.Id(), item.Count());
    auto& event = OnCurrencyChanged();
    if (event.HasHandlers()) event.Raise(changed);
}

void CurrencySlot::SetCurrency(int32_t id, int32_t count) { SetCurrency(*MakeItem(id, count)); }

void CurrencySlot::ApplyDictionary(const Engine::Json& dictionary) {
    // Loaded data replaces the balance; an id absent from the dictionary loses its entry.
    counts_.clear();
    try {
        for (auto it = dictionary.begin(); it != dictionary.end(); ++it) {
            const int32_t id = SlotValue::KeyToInt32(it.key());
            counts_.insert_or_assign(id, SlotValue::ToInt32(it.value()));
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("Exception in currency slot parse data: {0}", e.what()));
    }
}

}  // namespace Quillory
