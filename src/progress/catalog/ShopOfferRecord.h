#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"
#include "progress/catalog/ShopOffer.h"

namespace Quillory {

// One offer place held by the shop's offer controllers: the offer, whether it is done, its place,
// whether it is a timed place without an offer yet, and when it started and how long it lasts.
class ShopOfferRecord {
  public:
    // Whether one item of a definition may be offered (the shop's item check).
    using ItemCheck = std::function<bool(const ItemParamsPtr&)>;

    ShopOfferRecord() = default;
    explicit ShopOfferRecord(std::shared_ptr<ShopOffer> offer) : offer(std::move(offer)) {}
    ShopOfferRecord(int32_t slotIndex, Engine::TimeSpan duration)
        : slotIndex(slotIndex), timed(true), duration(duration) {}

    std::shared_ptr<ShopOffer> offer;
    bool done = false;
    int32_t slotIndex = 0;
    bool timed = false;
    std::optional<Engine::DateTime> startTime;
    Engine::TimeSpan duration;

    bool IsTimed() const { return timed; }
    // False without a definition; else whether the offer's item list is not empty and every item
    // passes the check.
    bool HasAllItems(const ItemCheck& check) const;
};

}  // namespace Quillory
