/*
 * Supplies the timed slot base class with the rules of one rotating offer: its config, storage
 * key, period, duration and choice of offer. The object itself owns only the config; the rotation
 * index lives in the player prefs, so it lasts between sessions.
 */
#pragma once
#include <memory>

#include "economy/shop/OffersRotationConfig.h"
#include "economy/shop/TimedOfferSlotsController.h"
#include "net/config/RemoteConfig.h"

namespace Quillory {

// The one fast-offer slot: a per-cohort rotation of offers, each lasting its hours, within the
// configured period.
class FastOffersController : public TimedOfferSlotsController {
public:
    // Names of saved values; renaming one loses the player's index or start date.
    static constexpr const char* kCurrentIndexKey = "FastOffers.CurrentIndex";
    static constexpr const char* kLastStartDateKey = "FastOffers.LastStartDate";

    FastOffersController() : TimedOfferSlotsController(OfferType::Fast) {}

    // Null before CreateConfig, so callers test it before use.
    const OffersRotationConfig* Value() const { return config_ ? config_->Value() : nullptr; }
    static int32_t CurrentIndex();
    static void SetCurrentIndex(int32_t index);

    int32_t SlotsCount() override { return 1; }
    bool HasConfig() override { return Value() != nullptr; }
    // Points into the config's value; no copy is made here.
    const OfferFactory::Definitions* OfferDefinitions() override { return Value() ? &Value()->offers : nullptr; }
    std::string SlotsStorageKey() override { return "FastOffers.Slots"; }
    void CreateConfig() override;
    void SyncSeason() override;
    bool IsActive() override;
    Engine::TimeSpan SlotDuration(int32_t slot) override;
    void ChooseOffer(const RecordPtr& record) override;
    // Only counts up; the range is checked where the index is read.
    void OnSlotExpired(const RecordPtr&) override { SetCurrentIndex(CurrentIndex() + 1); }
    std::optional<std::set<int32_t>> UnlockedSlots() override { return std::nullopt; }

private:
    std::unique_ptr<RemoteConfig<OffersRotationConfig>> config_;
};

}  // namespace Quillory
