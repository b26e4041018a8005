#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/Event.h"
#include "progress/items/CurrencyItem.h"
#include "progress/slots/base/DictionarySlot.h"

namespace Quillory {

// How much of each currency the player owns: {"1001": 50, "2001": 3}, every entry written. Its
// canonical text lists only held currencies, by ascending id.
class CurrencySlot : public DictionarySlot {
public:
    static constexpr int32_t kCoins = 1001;
    static constexpr int32_t kStartingCoins = 50;

    struct Statics {
        Engine::Event<const std::shared_ptr<CurrencyItem>&> OnCurrencyChanged;
    };
    static Engine::Event<const std::shared_ptr<CurrencyItem>&>& OnCurrencyChanged();

    ProgressSlotId SlotId() const override { return ProgressSlotId::Currency; }
    std::string Name() const override { return "currency"; }
    Engine::Json Data() override;
    std::string CanonicalText() override;
    void PrepareData() override;
    void Clear() override { counts_.clear(); }

    // A count of 0 for an id without entry, which adds the entry 0.
    std::shared_ptr<CurrencyItem> GetCurrency(const ItemParams& reference);
    std::vector<std::shared_ptr<CurrencyItem>> AllCurrencies() const;
    void SetCurrency(const CurrencyItem& item);
    void SetCurrency(int32_t id, int32_t count);
    int32_t CountOf(int32_t id) const;

protected:
    void ApplyDictionary(const Engine::Json& dictionary) override;

private:
    static std::shared_ptr<CurrencyItem> MakeItem(int32_t id, int32_t count);

    tsl::ordered_map<int32_t, int32_t> counts_;
};

}  // namespace Quillory
