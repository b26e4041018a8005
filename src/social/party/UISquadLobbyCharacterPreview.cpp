/*
 * Draws a squad member on the lobby stage with readiness, leader's star and chosen cat on top of
 * what the base preview does. Refresh takes everything from the squad record and memberId_, and
 * calls the base Refresh for the bubbles. Clicks come in by name and run the inherited tap
 * handler.
 */
#include "social/party/UISquadLobbyCharacterPreview.h"

#include <algorithm>
#include <cctype>

#include "lobby/characters/CharacterPreview.h"
#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/ComponentRegistry.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/party/SquadCharacterViewElement.h"
#include "social/party/SquadMemberLabels.h"
#include "social/party/SquadMemberStatus.h"
#include "social/party/SquadStatusTexts.h"
#include "core/tools/NicknameText.h"

namespace Quillory::UI {

namespace {
void Put(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
void ShowLabel(const Engine::Ref<Gui::Label>& label, bool on) {
    if (auto* l = label.Get()) l->gameObject()->SetActive(on);
}
}  // namespace

void UISquadLobbyCharacterPreview::Refresh(const Party::SquadInfo& squad) {
    using Party::SquadMemberStatus;
    Show();
    const SquadMemberStatus status = squad.GetMember(memberId_);
    // Every status but InLobby and MatchFounded shows the label: ChoosingCat gives its translated
    // text, while InLobby hides the label.
    const bool ready = status != SquadMemberStatus::InLobby && status != SquadMemberStatus::MatchFounded;
    ShowLabel(readyStatus, ready);
    // A hidden label keeps its old text, which is replaced before it is shown again.
    if (ready) Put(readyStatus, Party::SquadStatusTexts::Text(status));
    Party::SquadMemberLabels::Fill(memberId_, userNameLabel, levelLabel, trophiesLabel);
    // The bubbles, as the base element sets them up.
    UICharacterPreview::Refresh(squad);
    if (auto* star = leaderStar.Get()) star->SetActive(leader_);
    // The cat comes from the squad's data for this member, not from a player record as in
    // SetMember.
    if (characterPreview) Party::SquadCharacterViewElement::ShowChosenCat(characterPreview.Get(), squad, memberId_);
    // Repositioned last, once the labels and the star have their final visibility.
    if (auto* t = table.Get()) t->Reposition();
}

std::string UISquadLobbyCharacterPreview::Describe() const {
    return Party::SquadMemberLabels::Describe(memberId_, userNameLabel, levelLabel, trophiesLabel, readyStatus, leader_);
}

// Only the tap handler can be called by name; any other name returns false.
bool UISquadLobbyCharacterPreview::InvokeClick(std::string_view method) {
    if (method != "U_ClickOnPlayer") return false;
    U_ClickOnPlayer();
    return true;
}

void UISquadLobbyCharacterPreview::Register(Engine::ComponentRegistry& registry) {
    using P = UISquadLobbyCharacterPreview;
    auto b = registry.Register<P>("UISquadLobbyCharacterPreview");
    // The base's fields are bound on this type's own builder, so a field added to BindFields is
    // also available here.
    UICharacterPreview::BindFields(b);
    b.Reference("readyStatus", &P::readyStatus).Reference("leaderStar", &P::leaderStar).Reference("table", &P::table);
}

}  // namespace Quillory::UI
