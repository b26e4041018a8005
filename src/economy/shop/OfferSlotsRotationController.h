#pragma once
#include <memory>
#include <set>
#include <string>

#include "economy/shop/ContextConditionFactory.h"
#include "economy/shop/OffersConfig.h"
#include "economy/shop/TimedOfferSlotsController.h"
#include "net/config/RemoteConfig.h"

namespace Quillory {

// The calendar slots: each slot rotates by date and payer cohort, and context offers queued by
// completed conditions come first.
class OfferSlotsRotationController : public TimedOfferSlotsController {
public:
    OfferSlotsRotationController() : TimedOfferSlotsController(OfferType::Calendary) {}

    const OffersConfig* Value() const { return config_ ? config_->Value() : nullptr; }

    int32_t SlotsCount() override { return Value() ? Value()->slotsCount : 0; }
    bool HasConfig() override { return Value() != nullptr; }
    const OfferFactory::Definitions* OfferDefinitions() override { return Value() ? &Value()->offers : nullptr; }
    std::string SlotsStorageKey() override { return "CalendaryOffers.Slots"; }
    void CreateConfig() override;
    // Registers the context conditions once the progress is synchronised.
    void SyncSeason() override;
    bool IsActive() override;
    Engine::TimeSpan SlotDuration(int32_t slot) override;
    void ChooseOffer(const RecordPtr& record) override;
    void OnSlotExpired(const RecordPtr&) override {}
    std::optional<std::set<int32_t>> UnlockedSlots() override { return std::set<int32_t>{1, 2}; }
    bool ReplaceAfterPurchase(const RecordPtr& record) override;

    // Puts the offer of the date map that holds for today into the record.
    void ApplyDateMap(const RecordPtr& record, const OffersConfig::DateMap& dates);
    // The priority of a context offer id: its first defined offer's priority, else 0.
    int32_t PriorityOf(const std::string& contextId) const;

    // A completed condition queues its context offers and refills the empty records.
    void OnConditionCompleted(OfferContextCondition* condition);
    const ContextConditionFactory::Active& ActiveConditions() const { return active_; }

private:
    std::unique_ptr<RemoteConfig<OffersConfig>> config_;
    ContextConditionFactory::Active active_;
    // Conditions that completed during a raise wait here until the next call.
    std::vector<std::unique_ptr<OfferContextCondition>> finished_;
};

}  // namespace Quillory
