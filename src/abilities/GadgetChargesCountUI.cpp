/*
 * Polls each frame for the local player's controller, binds once to its gadget receiver, and from
 * then on rewrites the label only when the charge count differs from the one last shown.
 */
#include "abilities/GadgetChargesCountUI.h"

#include <string>

#include "abilities/GadgetBRInGameAbilitiesReceiving.h"
#include "abilities/PlayerAbilitiesController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Quillory::Abilities {

void GadgetChargesCountUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GadgetChargesCountUI>("GadgetChargesCountUI")
        .Reference("gadgetChargeCountLabel", &GadgetChargesCountUI::gadgetChargeCountLabel);
}

GadgetChargesCountUI::Statics& GadgetChargesCountUI::S() {
    return Engine::World::Current().Statics<GadgetChargesCountUI>();
}

void GadgetChargesCountUI::Update() {
    // As long as the hook is unset or yields no controller, nothing is bound and the next frame
    // tries again.
    if (!bound_) {
        const auto& ready = world()->Statics<GadgetChargesCountUI>().readyLocalController;
        PlayerAbilitiesController* c = ready ? ready() : nullptr;
        if (!c) return;
        auto* gadget = dynamic_cast<GadgetBRInGameAbilitiesReceiving*>(c->Receiver());
        if (!gadget) {
            gameObject()->SetActive(false);
            return;
        }
        boundReceiver_ = gadget;
        bound_ = true;
    }
    const GadgetBRInGameAbilitiesReceiving* r = boundReceiver_.Get();
    // The shown count starts at 3, above the cap of 2 charges, so the first pass after binding
    // writes the label even at full charges.
    if (!r || shownCount_ == r->Charges()) return;
    shownCount_ = r->Charges();
    if (Gui::Label* l = gadgetChargeCountLabel.Get()) l->SetText(std::to_string(shownCount_));
}

}  // namespace Quillory::Abilities
