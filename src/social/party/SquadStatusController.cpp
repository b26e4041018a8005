/*
 * Sets up the element of each indexed member that has a cat choice in the squad data; a member
 * without one is skipped and its element left as it was.
 */
#include "social/party/SquadStatusController.h"

namespace Quillory::Party {

void SquadStatusController::ShowSquad(const SquadInfo& squad) {
    for (const auto& [id, index] : MemberIndices()) {
        if (squad.data.cats.count(id) == 0) continue;
        if (auto* element = Element(index)) element->Setup(squad, id, squad.IsMaster(id));
    }
}

void SquadStatusController::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<SquadStatusController>("SquadStatusController");
    BindFields(b);
}

}  // namespace Quillory::Party
