#include "economy/EconomyModule.h"

#include "economy/ItemObtainingIndicationPoint.h"
#include "economy/ItemObtainingIndicationView.h"
#include "economy/ItemObtaininingIndicationGroup.h"
#include "economy/ItemsObtainingIndicaitionsPanel.h"
#include "economy/ItemsObtainingIndicationsController.h"
#include "economy/shop/InAppBlocker.h"
#include "economy/shop/InAppController.h"

namespace Quillory {

void EconomyModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    InAppController::Register(registry);
    InAppBlocker::Register(registry);
    ItemObtainingIndicationPoint::Register(registry);
    ItemObtainingIndicationView::Register(registry);
    ItemObtaininingIndicationGroup::Register(registry);
    ItemsObtainingIndicaitionsPanel::Register(registry);
    ItemsObtainingIndicationsController::Register(registry);
}

}  // namespace Quillory
