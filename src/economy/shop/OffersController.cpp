/*
 * Gives access to the events held in the current World's statics and lists the slot records in the
 * map's insertion order, sharing the records themselves.
 */
#include "economy/shop/OffersController.h"

#include "platform/engine/World.h"

namespace Quillory {

OffersController::Statics& OffersController::S() { return Engine::World::Current().Statics<OffersController>(); }

OffersController::Records OffersController::Offers() const {
    Records list;
    list.reserve(records_.size());
    for (const auto& [slot, record] : records_) list.push_back(record);
    return list;
}

}  // namespace Quillory
