/*
 * Gives each squad member a lasting place in a list of elements and leaves the drawing to
 * ShowSquad. Start hides the elements, draws the current squad and then subscribes; from there
 * lobby updates drive Refresh, which brings indices_ in line with the squad before ShowSquad reads
 * it. Leaving the squad hides the indexed elements and forgets their places.
 */
#include "social/party/SquadLobbyVisualController.h"

#include <algorithm>
#include <set>

#include "lobby/characters/LobbyCharacterRotator.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/party/SquadController.h"

namespace Quillory::Party {

// Null for an index outside the list as well as for an unset reference; indices_ can outgrow
// memberElements, so callers must check.
SquadMemberLobbyElement* SquadLobbyVisualController::Element(int index) const {
    if (index < 0 || index >= static_cast<int>(memberElements.size())) return nullptr;
    return memberElements[static_cast<size_t>(index)].Get();
}

void SquadLobbyVisualController::Start() {
    for (const auto& element : memberElements) {
        if (SquadMemberLobbyElement* e = element.Get()) e->Hide();
    }
    Refresh(SquadController::Current());
    squadToken_ = SquadController::OnLobbyUpdated().Add([this] { Refresh(SquadController::Current()); }).Detach();
    rotatedToken_ = Lobby::LobbyCharacterRotator::OnVisualUpdated().Add([this] { OnCharacterRotated(); }).Detach();
    subscribed_ = true;
}

void SquadLobbyVisualController::OnDestroy() {
    // Without a Start there are no valid tokens to remove.
    if (!subscribed_) return;
    SquadController::OnLobbyUpdated().Remove(squadToken_);
    Lobby::LobbyCharacterRotator::OnVisualUpdated().Remove(rotatedToken_);
    subscribed_ = false;
}

void SquadLobbyVisualController::Refresh(const SquadInfo& squad) {
    if (squad.id.empty()) {
        for (const auto& [id, index] : indices_) {
            if (SquadMemberLobbyElement* e = Element(index)) e->Hide();
        }
        indices_.clear();
        return;
    }
    if (squad.memberIds.size() < 2) return;
    // Members without an element take the lowest free index; the local player comes first.
    std::vector<std::string> order = squad.memberIds;
    const std::string me = MyPlayerInfo::PlayerId();
    // Putting the local player first matters only for members without an index: on a fresh layout,
    // members a, me, b become me 0, a 1, b 2.
    std::stable_partition(order.begin(), order.end(), [&](const std::string& id) { return id == me; });
    std::set<int> used;
    for (const auto& [id, index] : indices_) used.insert(index);
    for (const std::string& id : order) {
        if (indices_.count(id)) continue;
        // Takes the first gap: with 0 and 2 in use the newcomer gets 1.
        int free = 0;
        while (used.count(free)) ++free;
        indices_[id] = free;
        used.insert(free);
    }
    for (auto it = indices_.begin(); it != indices_.end();) {
        if (std::find(squad.memberIds.begin(), squad.memberIds.end(), it->first) != squad.memberIds.end()) {
            ++it;
            continue;
        }
        // The index is the only way from the member to the element, so the element is hidden
        // before the entry goes.
        if (SquadMemberLobbyElement* e = Element(it->second)) e->Hide();
        it = indices_.erase(it);
    }
    ShowSquad(squad);
}

}  // namespace Quillory::Party
