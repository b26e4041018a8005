#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "economy/shop/OffersLobbySlotsConfig.h"
#include "net/config/RemoteConfig.h"
#include "platform/engine/Event.h"
#include "progress/items/ShopOfferRecord.h"

namespace Quillory {

// Which slot offer occupies which position of the lobby's row of offer slots: first come, first
// served by the position of the offer's lobby slot id, until it is bought or stops being valid.
class OffersLobbySlotsController {
public:
    using RecordPtr = std::shared_ptr<ShopOfferRecord>;

    OffersLobbySlotsController() = default;
    ~OffersLobbySlotsController() { *alive_ = false; }

    Engine::Event<> SlotsChanged;

    void Init();
    // Places one record (a record change of the slot controllers).
    void Place(const RecordPtr& record);
    const std::map<int32_t, RecordPtr>& RecordsByPosition() const { return byPosition_; }
    const OffersLobbySlotsConfig* Config() const { return config_ ? config_->Value() : nullptr; }
    // "[1 calendar_chest]" for each occupied position, for logs and the walk.
    std::string Describe() const;

private:
    void Subscribe();
    void Unsubscribe();
    void PlaceAll();

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<RemoteConfig<OffersLobbySlotsConfig>> config_;
    std::map<int32_t, RecordPtr> byPosition_;
    std::unordered_map<const ShopOfferRecord*, int32_t> positionOf_;
    Engine::Connection recordChanged_, offersChanged_;
    bool subscribed_ = false;
};

}  // namespace Quillory
