/*
 * Converts the shop's offer places, queues, completed conditions and daily update time to and from
 * the saved tree. Live ShopOfferRecord objects pass through EntryFrom into plain OfferSlotEntry
 * values, and EntryTree and ReadEntry translate those to and from JSON under short keys. The two
 * must keep the same keys, as must Data and Apply. Reading is lenient: a damaged part is mostly
 * skipped or defaulted so that the rest still loads.
 */
#include "progress/slots/OfferSlotsSlot.h"

#include <cmath>
#include <exception>

#include "platform/engine/Debug.h"
#include "progress/catalog/ItemParamsJsonConverter.h"
#include "progress/slots/base/SlotValue.h"
#include "platform/engine/JsonText.h"

namespace Quillory {

namespace {

// Gives an empty text for a missing key, so callers cannot tell it from a stored empty text.
std::string TextOr(const Engine::Json& tree, const char* key) {
    auto it = tree.find(key);
    return it == tree.end() ? std::string() : SlotValue::Text(*it);
}

}  // namespace

// Fractions are lost in saving: a time 10.6 seconds after the epoch is written as 11 and reads
// back as exactly 11 seconds. Times before 1970 give negative numbers.
int64_t OfferSlotsSlot::ToUnixSeconds(const Engine::DateTime& time) {
    const double seconds = (time - Engine::DateTime::UnixEpoch()).TotalSeconds();
    return static_cast<int64_t>(std::nearbyint(seconds));
}

std::optional<Engine::DateTime> OfferSlotsSlot::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t perSecond = Engine::TimeSpan::TicksPerSecond;
    // The second that corresponds to tick 0, negative because it lies before the epoch.
    constexpr int64_t minSeconds = -Engine::DateTime::UnixEpochTicks / perSecond;
    constexpr int64_t maxSeconds = (Engine::DateTime::MaxTicks - Engine::DateTime::UnixEpochTicks) / perSecond;
    // Must come before the multiplication below, which could overflow 64 bits for a huge saved
    // number.
    if (seconds < minSeconds || seconds > maxSeconds) return std::nullopt;
    return Engine::DateTime::FromTicks(Engine::DateTime::UnixEpochTicks + seconds * perSecond, Engine::DateTimeKind::Utc);
}

void OfferSlotsSlot::Clear() {
    groups_.clear();
    conditions_.clear();
    queues_.clear();
    dailySlotUpdatedTime_ = Engine::DateTime();
}

OfferSlotsSlot::Entries OfferSlotsSlot::GetSlotOffers(const std::string& groupKey) const {
    auto it = groups_.find(groupKey);
    return it == groups_.end() ? Entries{} : it->second;
}

// Writes the form that ReadEntry expects. Every key is present except "sd", which is left out when
// the entry has no start time, so that reading it back gives no start time either.
Engine::Json OfferSlotsSlot::EntryTree(const OfferSlotEntry& entry) {
    Engine::Json tree = Engine::Json::object();
    tree["o"] = entry.done ? 1 : 0;
    tree["pn"] = entry.offerName;
    if (entry.start) tree["sd"] = ToUnixSeconds(*entry.start);
    tree["sn"] = entry.slotNumber;
    Engine::Json products = Engine::Json::array();
    // Each product is its own element, which ReadEntry turns into text and parses separately from
    // its neighbours.
    for (const auto& product : entry.products) products.push_back(Compact(Engine::Json(product)));
    tree["pd"] = std::move(products);
    tree["pp"] = entry.price ? entry.price->ToSaveString() : std::string();
    tree["pii"] = entry.inAppId;
    tree["psi"] = entry.styleId;
    tree["pt"] = entry.tag;
    tree["nlk"] = entry.nameKey;
    return tree;
}

OfferSlotEntry OfferSlotsSlot::ReadEntry(const Engine::Json& tree) {
    OfferSlotEntry entry;
    if (auto it = tree.find("sn"); it != tree.end()) entry.slotNumber = SlotValue::TryInt32(*it).value_or(0);
    // Any number above 0 means done; 0, a negative number or an unreadable value means not done.
    if (auto it = tree.find("o"); it != tree.end()) entry.done = SlotValue::TryInt32(*it).value_or(0) > 0;
    entry.offerName = TextOr(tree, "pn");
    if (auto it = tree.find("sd"); it != tree.end()) {
        // The start stays empty both for an unreadable number and for one outside the
        // representable dates.
        if (auto seconds = SlotValue::TryInt64(*it)) entry.start = FromUnixSeconds(*seconds);
    }
    if (auto it = tree.find("pd"); it != tree.end() && it->is_array()) {
        for (const auto& element : *it) {
            // The try sits inside the loop so that a failure costs one product; around the loop it
            // would also lose the products after it.
            try {
                entry.products.push_back(Engine::JsonText::Parse(SlotValue::Text(element)).get<ProductSaveData>());
            } catch (const std::exception& e) {
                // A corrupt product line is dropped; the rest of the entry stays.
                Engine::Debug::LogError(std::string("Parsing OfferSlotsSlotError: ") + e.what());
            }
        }
    }
    if (auto it = tree.find("pp"); it != tree.end()) {
        auto price = ItemParamsJsonConverter::Parse(SlotValue::Text(*it));
        // A price that does not parse or is not valid leaves the pointer null, which EntryTree
        // accepts and writes as an empty text.
        if (price && price->IsValid()) entry.price = std::move(price);
    }
    entry.inAppId = TextOr(tree, "pii");
    entry.tag = TextOr(tree, "pt");
    entry.styleId = TextOr(tree, "psi");
    entry.nameKey = TextOr(tree, "nlk");
    return entry;
}

// Clears first, so a value that is not an object leaves the slot empty instead of keeping the old
// data. The sections are then read independently, and a missing or wrongly typed one stays at its
// cleared state.
void OfferSlotsSlot::Apply(const Engine::Json& value) {
    Clear();
    if (!value.is_object()) return;
    if (auto it = value.find("s"); it != value.end() && it->is_object()) {
        for (auto group = it->begin(); group != it->end(); ++group) {
            Entries entries;
            if (group.value().is_array()) {
                for (const auto& element : group.value()) {
                    if (element.is_object()) entries.push_back(ReadEntry(element));
                }
            }
            // A group whose value is not an array is still stored, with an empty list; only its
            // elements that are objects become entries.
            groups_.insert_or_assign(group.key(), std::move(entries));
        }
    }
    if (auto it = value.find("ccc"); it != value.end() && it->is_array()) {
        for (const auto& element : *it) conditions_.insert(SlotValue::Text(element));
    }
    if (auto it = value.find("ccpq"); it != value.end() && it->is_object()) {
        for (auto queue = it->begin(); queue != it->end(); ++queue) {
            if (!queue.value().is_array()) continue;
            // The key is wrapped as JSON so that the tolerant number reader can take it. A key
            // that is no number drops that queue alone.
            auto index = SlotValue::TryInt32(Engine::Json(queue.key()));
            if (!index) continue;
            std::vector<std::string> ids;
            for (const auto& element : queue.value()) ids.push_back(SlotValue::Text(element));
            // If two keys convert to the same index, the queue read later replaces the earlier
            // one.
            queues_.insert_or_assign(*index, std::move(ids));
        }
    }
    if (auto it = value.find("dsut"); it != value.end()) {
        if (auto seconds = SlotValue::TryInt64(*it)) {
            // Otherwise the default time set by Clear remains.
            if (auto time = FromUnixSeconds(*seconds)) dailySlotUpdatedTime_ = *time;
        }
    }
}

// Writes all four sections even when they are empty.
Engine::Json OfferSlotsSlot::Data() {
    Engine::Json tree = Engine::Json::object();
    Engine::Json groups = Engine::Json::object();
    for (const auto& [key, entries] : groups_) {
        Engine::Json list = Engine::Json::array();
        for (const auto& entry : entries) list.push_back(EntryTree(entry));
        groups[key] = std::move(list);
    }
    tree["s"] = std::move(groups);
    Engine::Json conditions = Engine::Json::array();
    for (const auto& condition : conditions_) conditions.push_back(condition);
    tree["ccc"] = std::move(conditions);
    Engine::Json queues = Engine::Json::object();
    for (const auto& [index, ids] : queues_) queues[std::to_string(index)] = ids;
    tree["ccpq"] = std::move(queues);
    tree["dsut"] = ToUnixSeconds(dailySlotUpdatedTime_);
    return tree;
}

// An absent list leaves the stored group untouched, while a present but empty list replaces it
// with no entries. Null records are skipped, so the group can end up shorter than the list.
void OfferSlotsSlot::SetSlotOffers(const std::string& groupKey,
                                   const std::optional<std::vector<std::shared_ptr<ShopOfferRecord>>>& records) {
    if (groupKey.empty() || !records) return;
    Entries entries;
    for (const auto& record : *records) {
        if (auto entry = EntryFrom(record.get())) entries.push_back(std::move(*entry));
    }
    SetSlotEntries(groupKey, std::move(entries));
}

std::optional<OfferSlotEntry> OfferSlotsSlot::EntryFrom(const ShopOfferRecord* record) {
    if (!record) return std::nullopt;
    OfferSlotEntry entry;
    entry.done = record->done;
    entry.slotNumber = record->slotIndex;
    entry.start = record->startTime;
    // Without an offer the entry still carries the done flag, slot number and start time, and its
    // other fields stay at their defaults.
    if (const auto& offer = record->offer) {
        entry.offerName = offer->Id();
        for (const auto& product : offer->ProductsList()) {
            if (product) entry.products.emplace_back(product->Id(), product->Item(), product->Type());
        }
        // Applies the same rule as ReadEntry, so an entry from either path has a valid price or
        // none.
        if (offer->Price() && offer->Price()->IsValid()) entry.price = offer->Price();
        entry.inAppId = offer->InAppId();
        entry.styleId = offer->StyleId();
        entry.tag = offer->Tag();
        entry.nameKey = offer->NameKey();
    }
    return entry;
}

// Gives a JSON null for a null record.
Engine::Json OfferSlotsSlot::EntryTreeOf(const ShopOfferRecord* record) {
    auto entry = EntryFrom(record);
    return entry ? EntryTree(*entry) : Engine::Json();
}

}  // namespace Quillory
