#include "economy/EconomyComponents.h"

#include "economy/InAppController.h"
#include "economy/ItemObtainingIndicationPoint.h"
#include "economy/ItemObtainingIndicationView.h"
#include "economy/ItemObtaininingIndicationGroup.h"
#include "economy/ItemsObtainingIndicaitionsPanel.h"
#include "economy/ItemsObtainingIndicationsController.h"

namespace Economy {

void EconomyComponents::Register(Engine::ComponentRegistry& registry) {
    InAppController::Register(registry);
    Quillory::ItemObtainingIndicationPoint::Register(registry);
    Quillory::ItemObtainingIndicationView::Register(registry);
    Quillory::ItemObtaininingIndicationGroup::Register(registry);
    Quillory::ItemsObtainingIndicaitionsPanel::Register(registry);
    Quillory::ItemsObtainingIndicationsController::Register(registry);
}

}  // namespace Economy
