/*
 * Converts the tap-reward record to and from its JSON tree. An optional record, with optional
 * lists inside it, keeps "no record", "no list" and "empty list" apart in both directions. Reading
 * builds a new record from the dictionary and swaps it in whole, while the setters go through
 * Record(), which makes one on demand.
 */
#include "progress/slots/TapRewardsSlot.h"

#include "platform/engine/Debug.h"
#include "progress/slots/base/SlotValue.h"

namespace Quillory {

using Engine::Json;

namespace {

// A missing key and an explicit null both give the fallback; other values go through
// SlotValue::ToInt32.
int32_t IntOr(const Json& object, const char* key, int32_t fallback) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? fallback : SlotValue::ToInt32(*it);
}

}  // namespace

std::string TapRewardsSlot::CanonicalText() {
    std::string text = Slot::CanonicalText();
    Engine::Debug::Log(">>>> strHash " + std::to_string(static_cast<int32_t>(SlotId())) + " : " + text);
    return text;
}

Json TapRewardsSlot::GameSlotTree(const TapRewardsGameSlot& slot) {
    return Json{{"SlotIndex", slot.SlotIndex}, {"ChangeTime", slot.ChangeTime}, {"RewardGained", slot.RewardGained}};
}

Json TapRewardsSlot::Data() {
    // No record gives {}, whereas a default record gives all three keys: time 0 and two nulls.
    if (!record_) return Json::object();
    Json tree{{"CatsUpdateTime", record_->CatsUpdateTime}};
    // An absent list is written as null and an empty one as []; ApplyDictionary takes only arrays,
    // so null reads back as absent.
    tree["SelectedCats"] = record_->SelectedCats ? Json(*record_->SelectedCats) : Json();
    if (record_->GameSlots) {
        Json slots = Json::array();
        for (const auto& slot : *record_->GameSlots) slots.push_back(GameSlotTree(slot));
        tree["GameSlots"] = std::move(slots);
    } else {
        tree["GameSlots"] = Json();
    }
    return tree;
}

std::optional<std::vector<int32_t>> TapRewardsSlot::SelectedCats() const {
    return record_ ? record_->SelectedCats : std::nullopt;
}

std::optional<std::vector<TapRewardsGameSlot>> TapRewardsSlot::GameSlots() const {
    return record_ ? record_->GameSlots : std::nullopt;
}

TapRewardsData& TapRewardsSlot::Record() {
    if (!record_) record_ = TapRewardsData{};
    return *record_;
}

void TapRewardsSlot::ApplyDictionary(const Json& dictionary) {
    // Filled aside and assigned last, so an exception from a conversion leaves the old record in
    // place. Applying {} still makes a record, which moves CatsUpdateTime() from -1 to 0.
    TapRewardsData record;
    record.CatsUpdateTime = IntOr(dictionary, "CatsUpdateTime", 0);
    if (const auto it = dictionary.find("SelectedCats"); it != dictionary.end() && it->is_array()) {
        std::vector<int32_t> cats;
        for (const auto& e : *it) cats.push_back(SlotValue::ToInt32(e));
        record.SelectedCats = std::move(cats);
    }
    if (const auto it = dictionary.find("GameSlots"); it != dictionary.end() && it->is_array()) {
        std::vector<TapRewardsGameSlot> slots;
        for (const auto& e : *it) {
            // Elements that are not objects are dropped, so the list can come out shorter than the
            // stored array.
            if (!e.is_object()) continue;
            slots.push_back({IntOr(e, "SlotIndex", 0), IntOr(e, "ChangeTime", 0), IntOr(e, "RewardGained", 0)});
        }
        record.GameSlots = std::move(slots);
    }
    record_ = std::move(record);
}

}  // namespace Quillory
