/*
 * Reads the table of currency pictures from JSON and answers which texture fits a price. Current()
 * loads the table on first use and keeps it in the world's statics, so later calls read the same
 * object. Icon() and HasIcons() search it by the price's id, and Icon() goes on to match the
 * count.
 */
#include "economy/shopui/CurrencyOfferIconsStorage.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {

// On failure out keeps its value. Only JSON integers pass: 5.0 and "5" are both refused.
bool Int(const Engine::Json& object, const char* key, int32_t& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return false;
    out = it->get<int32_t>();
    return true;
}

}  // namespace

CurrencyOfferIconsStorage CurrencyOfferIconsStorage::FromJson(const Engine::Json& json) {
    CurrencyOfferIconsStorage storage;
    const auto icons = json.is_object() ? json.find("currencyIcons") : json.end();
    if (!json.is_object() || icons == json.end() || !icons->is_array()) return storage;
    for (const auto& e : *icons) {
        Entry entry;
        if (!e.is_object() || !Int(e, "currency", entry.currency)) {
            Engine::Debug::LogError("[CurrencyOfferIconsStorage] an entry without a currency was left out");
            continue;
        }
        // An entry without a ranges array is still kept, so HasIcons() is true for its currency
        // while Icon() finds nothing.
        if (auto ranges = e.find("ranges"); ranges != e.end() && ranges->is_array()) {
            for (const auto& r : *ranges) {
                Range range;
                const auto texture = r.is_object() ? r.find("texture") : r.end();
                if (!r.is_object() || !Int(r, "min", range.min) || !Int(r, "max", range.max) || texture == r.end() ||
                    !texture->is_string()) {
                    Engine::Debug::LogError("[CurrencyOfferIconsStorage] an unreadable range was left out");
                    continue;
                }
                range.texture = texture->get<std::string>();
                entry.ranges.push_back(std::move(range));
            }
        }
        storage.currencyIcons.push_back(std::move(entry));
    }
    return storage;
}

const CurrencyOfferIconsStorage& CurrencyOfferIconsStorage::Current() {
    auto& s = Engine::World::Current().Statics<CurrencyOfferIconsStorage>();
    if (!s.loaded) {
        const auto json = Engine::World::Current().resources().LoadJson("CurrencyOfferIconsStorage");
        // An asset that gives no JSON is stored as an empty table, so loaded is set either way and
        // the load is not repeated on each call.
        s.loaded = std::make_shared<const CurrencyOfferIconsStorage>(json ? FromJson(*json) : CurrencyOfferIconsStorage{});
    }
    return *s.loaded;
}

std::optional<std::string> CurrencyOfferIconsStorage::Icon(const ItemParamsPtr& price) const {
    if (!price) return std::nullopt;
    for (const auto& entry : currencyIcons) {
        if (entry.currency != price->Id()) continue;
        for (const auto& range : entry.ranges) {
            // With ranges 0 to 100 and 100 to 500, a count of 100 takes the second range and a
            // count of 500 takes none.
            if (range.min <= price->Count() && price->Count() < range.max) return range.texture;
        }
        // The first entry of the currency decides; a later entry with the same currency is not
        // searched.
        return std::nullopt;
    }
    return std::nullopt;
}

bool CurrencyOfferIconsStorage::HasIcons(const ItemParamsPtr& price) const {
    if (!price) return false;
    for (const auto& entry : currencyIcons) {
        if (entry.currency == price->Id()) return true;
    }
    return false;
}

}  // namespace Quillory
