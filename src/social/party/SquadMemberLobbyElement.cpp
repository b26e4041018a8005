/*
 * Setup stores the squad, member and leader flag before it calls the subclass's Refresh, so that
 * Refresh can already rely on them.
 */
#include "social/party/SquadMemberLobbyElement.h"

#include "platform/engine/GameObject.h"

namespace Quillory::Party {

void SquadMemberLobbyElement::Setup(const SquadInfo& squad, const std::string& playerId, bool leader) {
    squad_ = squad;
    memberId_ = playerId;
    leader_ = leader;
    Refresh(squad);
}

void SquadMemberLobbyElement::Show() { gameObject()->SetActive(true); }
void SquadMemberLobbyElement::Hide() { gameObject()->SetActive(false); }

}  // namespace Quillory::Party
