#pragma once
#include "social/party/SquadLobbyVisualController.h"

namespace Quillory::Party {

// The lobby's status rows of the squad: a member gets its row once its cat choice has arrived.
class SquadStatusController : public SquadLobbyVisualController {
public:
    static void Register(Engine::ComponentRegistry& registry);
    void ShowSquad(const SquadInfo& squad) override;
};

}  // namespace Quillory::Party
