#include "social/party/SquadController.h"

#include "platform/engine/World.h"

namespace Quillory {

SquadController::Statics& SquadController::S() { return Engine::World::Current().Statics<SquadController>(); }

SquadInfo SquadController::Current() {
    const auto& s = S();
    SquadInfo squad;
    if (!IsInSquad()) return squad;
    squad.id = *s.lobbyId;
    squad.master = s.master;
    squad.memberIds = s.memberIds;
    squad.members = s.members;
    return squad;
}

void SquadController::SendSquadParams(int32_t index, const std::optional<Engine::Json>& mode,
                                      const std::string& playerId, const std::string& text, bool flag) {
    if (!IsSquadMaster()) return;
    S().sentParams.push_back(SentParams{index, mode, playerId, text, flag});
}

void SquadController::SetMyStatus(SquadMemberStatus status) {
    if (!IsInSquad()) return;
    if (status == SquadMemberStatus::ChoosingMode && !IsSquadMaster()) return;
    S().sentStatuses.push_back(status);
}

}  // namespace Quillory
