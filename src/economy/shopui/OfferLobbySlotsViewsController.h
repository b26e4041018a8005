#pragma once
#include <string>
#include <vector>

#include "economy/shopui/OfferLobbySlotView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Table.h"

namespace Quillory {

// One view per occupied lobby offer slot, kept in step with the lobby slots controller.
class OfferLobbySlotsViewsController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Table> viewsTable;

    void Refresh();
    const std::vector<Engine::Ref<OfferLobbySlotView>>& Views() const { return views_; }
    // "[1 calendar_chest 2001:30]" per view.
    std::string Describe() const;

    void Awake() override;

private:
    std::vector<Engine::Ref<OfferLobbySlotView>> views_;
};

}  // namespace Quillory
