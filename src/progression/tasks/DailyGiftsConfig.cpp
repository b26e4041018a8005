/*
 * Turns the JSON records of daily and bonus gifts into their config structs. The config readers
 * walk the "rs" list and hand its entries to the single-gift readers, which share ReadGifts for
 * the items. Absent or null fields become empty lists or zero, while a list field of another JSON
 * type throws and ends the whole read.
 */
#include "progression/tasks/DailyGiftsConfig.h"

#include <stdexcept>

#include "progress/catalog/ItemParamsJsonConverter.h"

namespace Quillory {

namespace {

std::vector<ItemParamsPtr> ReadGifts(const Engine::Json& j) {
    std::vector<ItemParamsPtr> gifts;
    auto g = j.find("g");
    if (g == j.end() || g->is_null()) return gifts;
    if (!g->is_array()) throw std::invalid_argument("\"g\" is a list");
    for (const auto& item : *g) {
        // Items for which the converter returns nothing are dropped, so a gift may hold fewer
        // items than "g" lists.
        if (auto reference = ItemParamsJsonConverter::ReadJson(item)) gifts.push_back(std::move(reference));
    }
    return gifts;
}

const Engine::Json* List(const Engine::Json& j, const char* key) {
    if (!j.is_object()) throw std::invalid_argument("a gifts record is an object");
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return nullptr;
    if (!it->is_array()) throw std::invalid_argument(std::string("\"") + key + "\" is a list");
    return &*it;
}

}  // namespace

void from_json(const Engine::Json& j, DailyGiftSetting& s) {
    if (!j.is_object()) throw std::invalid_argument("a gift is an object");
    s.Gifts = ReadGifts(j);
}

void from_json(const Engine::Json& j, BonusGiftSetting& s) {
    if (!j.is_object()) throw std::invalid_argument("a bonus gift is an object");
    s.Gifts = ReadGifts(j);
    auto t = j.find("t");
    s._countQuestTokens = t == j.end() || t->is_null() ? 0 : t->get<int32_t>();
}

void from_json(const Engine::Json& j, DailyGiftsConfig& c) {
    // Starts from a fresh object, so reading into a used one does not append to its old sets.
    c = DailyGiftsConfig();
    if (auto* rs = List(j, "rs")) {
        for (const auto& set : *rs) {
            // The set is added before its type is checked, so a null set keeps its place: [[a],
            // null, [b]] gives three sets, the second empty.
            auto& out = c.DailyGiftsSettings.emplace_back();
            if (!set.is_array()) continue;
            for (const auto& gift : set) out.push_back(gift.get<DailyGiftSetting>());
        }
    }
    // List has already thrown if j is no object, so the lookup here works on an object.
    auto to = j.find("to");
    c._timeOpenGifts = to == j.end() || to->is_null() ? 0 : to->get<int32_t>();
}

void from_json(const Engine::Json& j, BonusGiftsConfig& c) {
    c = BonusGiftsConfig();
    if (auto* rs = List(j, "rs")) {
        for (const auto& entry : *rs) {
            if (entry.is_null()) {
                c.BonusGiftsSettings.emplace_back();
            } else {
                c.BonusGiftsSettings.emplace_back(entry.get<BonusGiftSetting>());
            }
        }
    }
}

}  // namespace Quillory
