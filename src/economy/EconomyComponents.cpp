#include "economy/EconomyComponents.h"

#include "economy/InAppController.h"

namespace Economy {

void EconomyComponents::Register(Engine::ComponentRegistry& registry) {
    InAppController::Register(registry);
}

}  // namespace Economy
