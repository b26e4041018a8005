#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "economy/shop/OfferFactory.h"
#include "economy/shop/OffersController.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TimeSpan.h"
#include "platform/engine/Connection.h"

namespace Quillory {

// Offers in numbered slots that expire after their duration and are refilled, restored from the
// player's progress and saved back to it.
class TimedOfferSlotsController : public OffersController {
public:
    using OffersController::OffersController;
    ~TimedOfferSlotsController() override;

    Engine::Event<> OfferReplaced;
    OfferLifetime Lifetime() const { return OfferLifetime::TemporaryOffer; }

    void Init();
    // SyncSeason, then rebuild.
    void Refresh();
    void Rebuild();
    // One pass of the expiry routine.
    void CheckExpiry();
    bool IsSlotAvailable(int32_t slot);
    // Refills a record; whether anything was done.
    bool ReplaceOffer(const RecordPtr& record, bool raiseEvents);
    void SetOffer(const RecordPtr& record, const std::string& offerName, const Engine::DateTime& start);
    void SaveSlots();
    void OnOfferInvalidated(const std::shared_ptr<ShopOffer>& offer);
    void OnOfferPurchased(const std::shared_ptr<ShopOffer>& offer);

    // The hooks of a source of timed offers.
    virtual int32_t SlotsCount() = 0;
    virtual bool HasConfig() = 0;
    virtual const OfferFactory::Definitions* OfferDefinitions() = 0;
    virtual std::string SlotsStorageKey() = 0;
    virtual void CreateConfig() = 0;
    virtual void SyncSeason() = 0;
    virtual bool IsActive() = 0;
    virtual Engine::TimeSpan SlotDuration(int32_t slot) = 0;
    virtual void ChooseOffer(const RecordPtr& record) = 0;
    virtual void OnSlotExpired(const RecordPtr& record) = 0;
    virtual std::optional<std::set<int32_t>> UnlockedSlots() = 0;
    virtual bool ReplaceAfterPurchase(const RecordPtr&) { return false; }

protected:
    // False once this controller is gone, for handlers registered on longer-lived events.
    const std::shared_ptr<bool>& Alive() const { return alive_; }
    // A handler on a longer-lived event that goes with this controller.
    void Keep(Engine::Connection connection) { connections_.push_back(std::move(connection)); }
    // The configuration's changed event calls this.
    void OnConfigChanged() { Refresh(); }

private:
    void RegisterRecord(const RecordPtr& record);
    void UnregisterRecord(const RecordPtr& record);
    RecordPtr RecordOf(const std::shared_ptr<ShopOffer>& offer) const;
    static Engine::Routine ExpiryRoutine(TimedOfferSlotsController* self, std::shared_ptr<bool> alive);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<Engine::Connection> connections_;
    Engine::RoutineHandle expiry_;
    bool initialized_ = false;
};

}  // namespace Quillory
