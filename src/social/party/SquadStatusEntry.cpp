/*
 * Draws one squad member's status row in the lobby and opens the action menu when that row is
 * tapped. Refresh pulls the member's state out of the squad record by memberId_ and pushes it into
 * the labels, the bubbles and the leader's star. A tap reaches U_ClickOnPlayer through
 * InvokeClick, and the menu entries then call the profile window, SquadSuggestCat or
 * SquadController with the same id.
 */
#include "social/party/SquadStatusEntry.h"

#include <algorithm>
#include <cctype>

#include "lobby/LobbyController.h"
#include "lobby/players/OtherPlayerProfileWindow.h"
#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/ComponentRegistry.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/party/SquadController.h"
#include "social/party/SquadMemberLabels.h"
#include "social/party/SquadMemberStatus.h"
#include "social/party/SquadSuggestCat.h"
#include "ui/RefList.h"
#include "core/tools/NicknameText.h"
#include "ui/contextpanel/PlayerContextActionPanel.h"

namespace Quillory::Party {

namespace {
// An unbound or vanished label is skipped, so a template may leave labels out.
void Put(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
void ShowLabel(const Engine::Ref<Gui::Label>& label, bool on) {
    if (auto* l = label.Get()) l->gameObject()->SetActive(on);
}
}  // namespace

// Redraws the whole row from the squad record; nothing is kept from the previous draw, so it can
// be called again after each change.
void SquadStatusEntry::Refresh(const SquadInfo& squad) {
    Show();
    const SquadMemberStatus status = squad.GetMember(memberId_);
    // A member with status None keeps its row, but its status label is switched off.
    ShowLabel(statusLabel, status != SquadMemberStatus::None);
    Put(statusLabel, NameOf(status));
    SquadMemberLabels::Fill(memberId_, labelName, labelLevel, labelThrophy);
    // Each bubble gets the member's id and leader flag before it is refreshed, because its own
    // Refresh takes only the squad.
    for (const auto& bubble : _memberBubbleElements) {
        if (auto* b = bubble.Get()) {
            b->Setup(squad, memberId_, leader_);
            b->Refresh(squad);
        }
    }
    if (auto* star = leaderStar.Get()) star->SetActive(leader_);
    // The layout comes last, since the labels and the star above may have been switched on or off.
    if (auto* t = table.Get()) t->Reposition();
}

void SquadStatusEntry::U_ClickOnPlayer() {
    // The player's own row opens no menu.
    if (SquadMemberLabels::IsMine(memberId_)) return;
    auto* lobby = Lobby::LobbyController::Instance();
    Engine::Transform* parent = lobby ? lobby->transform() : transform()->root();
    // The actions run later, when an entry is picked, so they capture this copy of the id and not
    // the row itself.
    const std::string id = memberId_;
    using Sources::Scripts::Infrastructure::PlayerContextActionPanel;
    std::vector<PlayerContextActionPanel::PlayerContextAction> actions;
    actions.push_back(PlayerContextActionPanel::PlayerContextAction::FromKey(
        "key_0116", [id] { PlayerProfile::OtherPlayerProfileWindow::Show(id, std::string()); }));
    actions.push_back(PlayerContextActionPanel::PlayerContextAction::FromKey("key_0730", [id] { SquadSuggestCat::Show(id); }));
    // Mastership is read when the menu is built; a change while it is open does not alter its
    // entries.
    if (SquadController::IsSquadMaster()) {
        actions.push_back(PlayerContextActionPanel::PlayerContextAction::FromKey("key_0231", [id] { SquadController::KickPlayer(id); }));
    }
    Engine::Transform* anchor = labelName ? labelName->transform() : transform();
    PlayerContextActionPanel::Show(parent, anchor, actions, glm::vec3(0.0f));
}

std::string SquadStatusEntry::Describe() const {
    return SquadMemberLabels::Describe(memberId_, labelName, labelLevel, labelThrophy, statusLabel, leader_);
}

// False tells the caller that the name is not handled here.
bool SquadStatusEntry::InvokeClick(std::string_view method) {
    if (method != "U_ClickOnPlayer") return false;
    U_ClickOnPlayer();
    return true;
}

void SquadStatusEntry::Register(Engine::ComponentRegistry& registry) {
    using E = SquadStatusEntry;
    registry.Register<E>("SquadStatusEntry")
        .Reference("labelName", &E::labelName)
        .Reference("labelLevel", &E::labelLevel)
        .Reference("labelThrophy", &E::labelThrophy)
        .Reference("statusLabel", &E::statusLabel)
        .Reference("leaderStar", &E::leaderStar)
        .Reference("buttonContext", &E::buttonContext)
        .Reference("table", &E::table)
        .Setter("_memberBubbleElements", UI::RefList(&E::_memberBubbleElements));
}

}  // namespace Quillory::Party
