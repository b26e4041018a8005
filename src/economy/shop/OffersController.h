#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_map.h>

#include "economy/shop/BaseOffersController.h"
#include "platform/engine/Event.h"
#include "progress/items/ShopOfferRecord.h"

namespace Quillory {

// Offers held in numbered records.
class OffersController : public BaseOffersController {
public:
    using RecordPtr = std::shared_ptr<ShopOfferRecord>;
    using Records = std::vector<RecordPtr>;

    struct Statics {
        Engine::Event<const Records&> OffersChanged;
        Engine::Event<const RecordPtr&> AnyRecordChanged;
    };
    static Statics& S();

    using BaseOffersController::BaseOffersController;

    Engine::Event<const RecordPtr&> RecordChanged;

    // A new list of the records, by slot number.
    Records Offers() const;
    const tsl::ordered_map<int32_t, RecordPtr>& RecordsBySlot() const { return records_; }
    void RaiseOffersChanged(const Records& records) { S().OffersChanged.Raise(records); }
    // The instance event first, then the static one.
    void RaiseRecordChanged(const RecordPtr& record) {
        RecordChanged.Raise(record);
        S().AnyRecordChanged.Raise(record);
    }

protected:
    tsl::ordered_map<int32_t, RecordPtr> records_;
    std::unordered_map<const ShopOffer*, RecordPtr> recordsByOffer_;
};

}  // namespace Quillory
