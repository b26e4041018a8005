#include "economy/EconomyComponents.h"

#include "economy/shop/InAppController.h"

namespace Quillory {

void EconomyComponents::Register(Engine::ComponentRegistry& registry) {
    InAppController::Register(registry);
}

}  // namespace Quillory
