#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"
#include "progress/items/ShopOffer.h"

namespace Quillory {

// One offer place held by the shop's offer controllers: the offer, whether it is done (bought), its
// place number, whether it is a timed place, and when it started and how long it lasts.
class ShopOfferRecord {
  public:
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
    // Holds an offer and that offer is valid.
    bool IsValid() const { return offer && offer->IsValid(); }
};

}  // namespace Quillory
