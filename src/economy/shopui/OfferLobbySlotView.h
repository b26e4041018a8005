#pragma once
#include "economy/shopui/OfferView.h"
#include "platform/ui/Button.h"

namespace Quillory {

// An offer in one of the lobby's offer slots.
class OfferLobbySlotView : public OfferView {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Button> tapButton;

    // Opens the record's banner at once.
    void OnTap();
    void Awake() override;

protected:
    // The lobby slot style of the offer's lobby slot entry.
    const UIStyleSystem::UIStyle* Style() const override;
};

}  // namespace Quillory
