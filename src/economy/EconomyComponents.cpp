/*
 * Hands the caller's registry to the purchase controller and its blocker, which register
 * themselves in it.
 */
#include "economy/EconomyComponents.h"

#include "economy/shop/InAppBlocker.h"
#include "economy/shop/InAppController.h"

namespace Quillory {

void EconomyComponents::Register(Engine::ComponentRegistry& registry) {
    InAppController::Register(registry);
    InAppBlocker::Register(registry);
}

}  // namespace Quillory
