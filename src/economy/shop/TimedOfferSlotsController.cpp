/*
 * Keeps numbered slots filled with offers that run out. Rebuild restores each slot from the saved
 * entries or lets ReplaceOffer find a new offer, and SaveSlots writes the outcome back. Lobby,
 * purchase, invalidation and configuration events drive this, together with a routine that looks
 * for expired slots. Virtual hooks supply the slot count, the durations and the choice of offer. A
 * record must be unregistered before its offer changes and registered afterwards, because the
 * lookup map and the manager's watch are both keyed by the offer's address.
 */
#include "economy/shop/TimedOfferSlotsController.h"

#include "core/logging/FeatureLogger.h"
#include "core/singletons/CoroutineRunner.h"
#include "economy/shop/OfferAnalytics.h"
#include "economy/shop/ShopOffersManager.h"
#include "net/config/ConfigSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "progress/slots/OfferSlotsSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"
#include "ui/markers/MarkersController.h"

namespace Quillory {

namespace {

Core::FeatureLogger Logger() { return Core::FeatureLogger("Shop offers"); }

// A start at the minimum date never expires.
bool HasStart(const ShopOfferRecord& record) {
    // A record with no start at all is treated alike, so CheckExpiry leaves it alone.
    return record.startTime && record.startTime->Ticks() != Engine::DateTime().Ticks();
}

}  // namespace

// The world may be tearing down: touch none of its statics, the routine ends at its next check.
TimedOfferSlotsController::~TimedOfferSlotsController() { *alive_ = false; }

void TimedOfferSlotsController::Init() {
    // A second run would add the handlers again and start another expiry routine.
    if (initialized_) return;
    initialized_ = true;
    CreateConfig();
    auto& m = ShopOffersManager::S();
    Keep(m.LobbyAwakened.Add([this] { Refresh(); }));
    Keep(m.OfferInvalidated.Add([this](const std::shared_ptr<ShopOffer>& o) { OnOfferInvalidated(o); }));
    Keep(m.OfferPurchased.Add([this](const std::shared_ptr<ShopOffer>& o) { OnOfferPurchased(o); }));
    // This handler is not handed to Keep, so it may be called after the controller is gone. It
    // holds its own share of the flag and tests it before touching any member.
    ConfigSystem::AddConfigReceived([this, alive = alive_](const ConfigDescriptor& d) {
        if (*alive && (d.ConfigId() == ConfigId::ShopProducts || d.ConfigId() == ConfigId::ShopOffersCommon)) Refresh();
    });
    expiry_ = Core::CoroutineRunner::Start(ExpiryRoutine(this, alive_));
    Refresh();
}

// The flag is passed by value, so the coroutine keeps its own share and can still read it after
// the controller is destroyed. The controller is used only right after a check, never straight
// after the wait.
Engine::Routine TimedOfferSlotsController::ExpiryRoutine(TimedOfferSlotsController* self, std::shared_ptr<bool> alive) {
    while (*alive) {
        self->CheckExpiry();
        co_await Core::CoroutineRunner::GetWait(1.0f);
    }
}

void TimedOfferSlotsController::Refresh() {
    SyncSeason();
    Rebuild();
}

// Before offers are unlocked, only the listed slots may be filled: with {1, 2}, slot 3 has to
// wait. A missing or empty set restricts nothing.
bool TimedOfferSlotsController::IsSlotAvailable(int32_t slot) {
    if (ShopOffersManager::OffersUnlocked()) return true;
    auto unlocked = UnlockedSlots();
    if (!unlocked || unlocked->empty()) return true;
    return unlocked->count(slot) > 0;
}

void TimedOfferSlotsController::Rebuild() {
    // An early call changes nothing, so events may call this in any order; a later one does the
    // work once all the conditions hold.
    if (!ShopOffersManager::IsProgressSynchronized() || !HasConfig() || !ShopOffersManager::IsLobbyAwakened() ||
        !IsActive()) {
        return;
    }
    auto* slot = ProgressSlotRegistry::GetAs<OfferSlotsSlot>(ProgressSlotId::OfferSlots);
    const auto entries = slot ? slot->GetSlotOffers(SlotsStorageKey()) : OfferSlotsSlot::Entries{};
    const auto* definitions = OfferDefinitions();
    for (int32_t number = 1; number <= SlotsCount(); ++number) {
        auto it = records_.find(number);
        RecordPtr record;
        if (it == records_.end()) {
            const Engine::TimeSpan duration = SlotDuration(number);
            // A zero duration means the slot gets no record now. A later Rebuild asks again.
            if (duration.Ticks() == 0) continue;
            record = std::make_shared<ShopOfferRecord>(number, duration);
            records_.insert({number, record});
        } else {
            record = it->second;
        }
        // A locked slot keeps its record but is neither restored nor refilled.
        if (!IsSlotAvailable(number)) continue;
        bool refill = true;
        for (const auto& entry : entries) {
            if (entry.slotNumber != number) continue;
            // An entry without a start is not restored, and the slot gets a new offer instead. The
            // first entry with the slot's number is the one that counts.
            if (entry.start) {
                UnregisterRecord(record);
                record->slotIndex = entry.slotNumber;
                record->done = entry.done;
                record->startTime = entry.start;
                record->offer = definitions ? OfferFactory::CreateFromSave(Type(), Lifetime(), entry, *definitions) : nullptr;
                RegisterRecord(record);
                // A bought offer that is still valid stays in its slot, marked done, unless the
                // hook asks for a replacement.
                refill = !record->IsValid() || (record->done && ReplaceAfterPurchase(record));
            }
            break;
        }
        if (refill) ReplaceOffer(record, false);
    }
    SaveSlots();
    RaiseOffersChanged(Offers());
}

// Returns false only for a null record or a locked slot. True does not promise an offer:
// ChooseOffer may have left the slot empty.
bool TimedOfferSlotsController::ReplaceOffer(const RecordPtr& record, bool raiseEvents) {
    if (!record || !IsSlotAvailable(record->slotIndex)) return false;
    auto old = record->offer;
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::UpdateOffers);
    // Must come before the reset, since UnregisterRecord finds the watch entry through the
    // record's offer.
    UnregisterRecord(record);
    record->done = false;
    record->offer.reset();
    // Lets listeners see the slot empty before the new offer arrives.
    if (raiseEvents) RaiseRecordChanged(record);
    ChooseOffer(record);
    auto& markers = Markers::MarkersController::Instance();
    // The slot's key is the front part of the full marker key: offer a in slot 2 is marked as
    // "offer.new.updatable.catCard.2.a".
    const std::string slotKey = "offer.new.updatable.catCard." + std::to_string(record->slotIndex);
    markers.RemoveMarkers(slotKey, -1, Markers::MarkersController::Method::LooseAny, Markers::MarkerStorageKind::Progress);
    if (record->IsValid()) {
        OfferAnalytics::SendOfferEvent(*record);
        markers.AddMarker(slotKey + "." + record->offer->Id(), 1, Markers::MarkerStorageKind::Progress);
    }
    RegisterRecord(record);
    sync.EndChanges();
    // The slot was empty and still is, so no event is raised.
    if (!old && !record->offer) return true;
    RaiseRecordChanged(record);
    OfferReplaced.Raise();
    return true;
}

void TimedOfferSlotsController::SetOffer(const RecordPtr& record, const std::string& offerName,
                                         const Engine::DateTime& start) {
    const auto* definitions = OfferDefinitions();
    // Registration is not done here; ReplaceOffer does it after ChooseOffer. Without definitions
    // the offer is null but the start is still set, so the slot can expire and be tried again.
    record->offer = definitions ? OfferFactory::CreateFromDefinition(Type(), offerName, *definitions, Lifetime()) : nullptr;
    record->startTime = start;
}

void TimedOfferSlotsController::RegisterRecord(const RecordPtr& record) {
    if (!record) {
        Logger().LogError("Something wrong! Can not register watch OfferSlot == NULL");
        return;
    }
    // A bought offer is not watched, so later inventory changes don't withdraw it.
    if (record->offer && !record->done) {
        recordsByOffer_[record->offer.get()] = record;
        ShopOffersManager::RegisterWatch(record->offer);
    }
}

void TimedOfferSlotsController::UnregisterRecord(const RecordPtr& record) {
    if (!record) {
        Logger().LogError("Something wrong! Can not unregister watch OfferSlot == NULL");
        return;
    }
    if (record->offer) {
        // Asked first because UnregisterWatch logs an error for an unknown offer, such as one
        // already bought.
        if (ShopOffersManager::IsWatched(record->offer.get())) ShopOffersManager::UnregisterWatch(record->offer);
        recordsByOffer_.erase(record->offer.get());
    }
}

OffersController::RecordPtr TimedOfferSlotsController::RecordOf(const std::shared_ptr<ShopOffer>& offer) const {
    // Searches the records themselves, as recordsByOffer_ no longer holds offers that were bought.
    for (const auto& [number, record] : records_) {
        if (record && record->offer == offer) return record;
    }
    return nullptr;
}

void TimedOfferSlotsController::SaveSlots() {
    ProgressOperations::SetOffers(SlotsStorageKey(), Offers());
    std::string line = std::string(OfferTypeName(Type())) + " actual offers:";
    for (const auto& [number, record] : records_) {
        line += " [" + (record && record->offer ? record->offer->Id() : std::string()) + "]";
    }
    Logger().Log(line);
}

void TimedOfferSlotsController::OnOfferInvalidated(const std::shared_ptr<ShopOffer>& offer) {
    auto record = RecordOf(offer);
    // The event reaches this controller for other controllers' offers too, which have no record
    // here. An offer that is still valid stays, since the event only says that a related item
    // changed.
    if (!record || record->IsValid()) return;
    ReplaceOffer(record, true);
    SaveSlots();
}

void TimedOfferSlotsController::OnOfferPurchased(const std::shared_ptr<ShopOffer>& offer) {
    auto record = RecordOf(offer);
    if (!record) return;
    record->done = true;
    if (record->offer) {
        Markers::MarkersController::Instance().RemoveMarkers(
            "offer.new.updatable.catCard." + std::to_string(record->slotIndex) + "." + record->offer->Id(), -1,
            Markers::MarkersController::Method::ExactAny, Markers::MarkerStorageKind::Progress);
    }
    // The offer itself stays on the record, so the slot can still be shown and saved as bought.
    UnregisterRecord(record);
    RaiseRecordChanged(record);
    // No event for the emptied slot is needed, as the change was raised just above.
    if (ReplaceAfterPurchase(record)) ReplaceOffer(record, false);
    SaveSlots();
}

void TimedOfferSlotsController::CheckExpiry() {
    // Nothing is replaced during a match; slots that ran out meanwhile are handled by the first
    // pass after it.
    if (!ShopOffersManager::IsProgressSynchronized() || !ShopOffersManager::IsLobbyAwakened() ||
        ShopOffersManager::InMatch()) {
        return;
    }
    auto now = ShopOffersManager::ServerNow();
    if (!now) return;
    bool any = false;
    for (int32_t number = 1; number <= SlotsCount(); ++number) {
        auto it = records_.find(number);
        if (it == records_.end() || !it->second || !HasStart(*it->second)) continue;
        const auto& record = it->second;
        // The end time itself counts as expired: a slot started at 12:00 for two hours is replaced
        // from 14:00 on.
        if (now->Ticks() >= record->startTime->Add(record->duration).Ticks()) {
            // Called while the record still holds the old offer.
            OnSlotExpired(record);
            // The call stands left of the "or" so that it runs for each expired slot. The other
            // way round, the first success would skip the remaining replacements.
            any = ReplaceOffer(record, true) || any;
        }
    }
    if (any) SaveSlots();
}

}  // namespace Quillory
