/*
 * Shows and hides a blocking container as store transactions start and end. SingletonAwake
 * subscribes to the state event that InAppController raises, and each change refreshes the label
 * and sets the container's visibility.
 */
#include "economy/shop/InAppBlocker.h"

#include "economy/shop/InAppController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/localisation/Localization.h"

namespace Quillory {

void InAppBlocker::Register(Engine::ComponentRegistry& registry) {
    registry.Register<InAppBlocker>("InAppBlocker")
        .Reference("container", &InAppBlocker::container)
        .Reference("transactionLabel", &InAppBlocker::transactionLabel);
}

void InAppBlocker::SingletonAwake() {
    // The handler goes through a checked Ref, so a call after the blocker is gone does nothing.
    Engine::Ref<InAppBlocker> self(this);
    Keep(InAppController::S().OnPurchaseProcessStateChangedUI.Add([self](bool on) {
        if (auto* b = self.Get()) b->OnStateChanged(on);
    }));
    // Hidden at creation, even while a transaction runs.
    if (auto* c = container.Get()) c->SetActive(false);
}

void InAppBlocker::OnStateChanged(bool inTransaction) {
    if (auto* label = transactionLabel.Get()) label->SetText(Localisation::Localization::Get(kTransactionKey));
    if (auto* c = container.Get()) c->SetActive(inTransaction);
}

}  // namespace Quillory
