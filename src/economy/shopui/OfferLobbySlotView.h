#pragma once
#include "economy/shopui/OfferView.h"

namespace Quillory {

// An offer in one of the lobby's offer slots.
class OfferLobbySlotView : public OfferView {
public:
    static void Register(Engine::ComponentRegistry& registry);

protected:
    // The lobby slot style of the offer's lobby slot entry.
    const UIStyleSystem::UIStyle* Style() const override;
};

}  // namespace Quillory
