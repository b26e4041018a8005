/*
 * Assigns offer records to lobby positions as record events arrive. Init creates the config and,
 * while it has a value, keeps the controller subscribed to the static events of OffersController;
 * both events lead to Place, which updates the two maps and raises SlotsChanged after a change. A
 * record that finds its position taken is not queued, so it needs another Place call after the
 * position is free.
 */
#include "economy/shop/OffersLobbySlotsController.h"

#include "core/logging/FeatureLogger.h"
#include "economy/shop/OffersController.h"
#include "economy/shop/ShopOffersManager.h"

namespace Quillory {

void OffersLobbySlotsController::Init() {
    if (config_) return;
    config_ = std::make_unique<RemoteConfig<OffersLobbySlotsConfig>>(ConfigId::ShopOffersLobbySlotsConfig, false);
    // The shared flag is captured by value, so it outlives the controller and a late callback can
    // return before it touches any member.
    config_->AddChanged([this, alive = alive_] {
        if (!*alive) return;
        if (Config()) {
            Subscribe();
        } else {
            Unsubscribe();
        }
        // Without a config this pass can still release invalid records, but it places none.
        PlaceAll();
    });
    if (Config()) {
        Subscribe();
    } else {
        Core::FeatureLogger("Shop offers").LogError("OffersLobbySlotsConfig is null!");
    }
}

void OffersLobbySlotsController::Subscribe() {
    // The config may change from one value to another, so this keeps the handlers from being
    // connected twice.
    if (subscribed_) return;
    subscribed_ = true;
    auto& s = OffersController::S();
    recordChanged_ = s.AnyRecordChanged.Add([this, alive = alive_](const RecordPtr& record) {
        if (*alive) Place(record);
    });
    offersChanged_ = s.OffersChanged.Add([this, alive = alive_](const OffersController::Records& records) {
        if (!*alive) return;
        for (const auto& r : records) Place(r);
    });
}

void OffersLobbySlotsController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    recordChanged_.Disconnect();
    offersChanged_.Disconnect();
}

void OffersLobbySlotsController::PlaceAll() {
    for (const auto& r : ShopOffersManager::AllSlotOffers()) Place(r);
}

void OffersLobbySlotsController::Place(const RecordPtr& record) {
    if (!record) return;
    const auto occupied = positionOf_.find(record.get());
    // Tested before the config, so a record that is no longer valid frees its position even when
    // no config is loaded.
    if (!record->IsValid() || record->offer->LobbySlotId().empty()) {
        if (occupied != positionOf_.end()) {
            byPosition_.erase(occupied->second);
            positionOf_.erase(occupied);
            SlotsChanged.Raise();
        }
        return;
    }
    const auto* config = Config();
    if (!config) return;
    const int32_t position = config->Get(record->offer->LobbySlotId()).num;
    const auto holder = byPosition_.find(position);
    if (holder == byPosition_.end()) {
        if (record->done) return;
        byPosition_[position] = record;
        positionOf_[record.get()] = position;
        SlotsChanged.Raise();
        return;
    }
    // Only the holder gives up a position, and only once it is done. If A holds position 1 and B
    // arrives with num 1, B returns here and A stays.
    if (holder->second != record || !record->done) return;
    byPosition_.erase(holder);
    positionOf_.erase(record.get());
    SlotsChanged.Raise();
}

std::string OffersLobbySlotsController::Describe() const {
    std::string text;
    for (const auto& [position, record] : byPosition_) {
        text += " [" + std::to_string(position) + " " + (record && record->offer ? record->offer->Id() : std::string()) + "]";
    }
    return text;
}

}  // namespace Quillory
