#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "platform/engine/DateTime.h"
#include "progress/items/ShopOfferRecord.h"
#include "progress/slots/OfferSlotEntry.h"
#include "progress/slots/base/Slot.h"

namespace Quillory {

// The shop's offer places per slot group, the calendar context offer queues, the completed
// calendar conditions and the time of the last daily slot update. Setters neither save nor report:
// the progress operations do both.
class OfferSlotsSlot : public Slot {
public:
    using Entries = std::vector<OfferSlotEntry>;
    using Groups = tsl::ordered_map<std::string, Entries>;
    using Queues = tsl::ordered_map<int32_t, std::vector<std::string>>;
    using Conditions = tsl::ordered_set<std::string>;

    ProgressSlotId SlotId() const override { return ProgressSlotId::OfferSlots; }
    std::string Name() const override { return "OfferSlots"; }
    void Apply(const Engine::Json& value) override;
    Engine::Json Data() override;
    void Clear() override;

    // A copy of the group's entries; an empty list (not stored) for an unknown or empty group.
    Entries GetSlotOffers(const std::string& groupKey) const;
    const Queues& OfferIdsByIndex() const { return queues_; }
    const Conditions& CompletedConditions() const { return conditions_; }
    const Engine::DateTime& DailySlotUpdatedTime() const { return dailySlotUpdatedTime_; }
    const Groups& SlotOffers() const { return groups_; }

    // Replaces the group's entries with one entry per present record; nothing without a key or records.
    void SetSlotOffers(const std::string& groupKey, const std::optional<std::vector<std::shared_ptr<ShopOfferRecord>>>& records);
    // Nothing for no record.
    static std::optional<OfferSlotEntry> EntryFrom(const ShopOfferRecord* record);
    static Engine::Json EntryTreeOf(const ShopOfferRecord* record);
    // Replaces the group's entries.
    void SetSlotEntries(const std::string& groupKey, Entries entries) { groups_.insert_or_assign(groupKey, std::move(entries)); }
    void SetOfferQueues(const std::optional<Queues>& queues) {
        if (queues) queues_ = *queues;
    }
    void SetCompletedConditions(const std::optional<Conditions>& conditions) {
        if (conditions) conditions_ = *conditions;
    }
    void SetDailySlotUpdatedTime(const Engine::DateTime& time) { dailySlotUpdatedTime_ = time; }

    static Engine::Json EntryTree(const OfferSlotEntry& entry);
    static OfferSlotEntry ReadEntry(const Engine::Json& tree);
    // Whole seconds since 1970-01-01 00:00 UTC, rounded.
    static int64_t ToUnixSeconds(const Engine::DateTime& time);
    // Nothing when the time would fall outside the representable dates.
    static std::optional<Engine::DateTime> FromUnixSeconds(int64_t seconds);

private:
    Groups groups_;
    Queues queues_;
    Conditions conditions_;
    Engine::DateTime dailySlotUpdatedTime_;
};

}  // namespace Quillory
