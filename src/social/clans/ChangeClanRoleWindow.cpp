/*
 * Lets the user step through the roles for one clan member and sends the choice. Show loads the
 * member and opens on the current role, Step moves the index, and ShowIndex derives selected_ and
 * the label from it. OnChangeClick then decides between asking first, refusing and sending at
 * once.
 */
#include "social/clans/ChangeClanRoleWindow.h"

#include <algorithm>

#include "lobby/LobbyController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "social/clans/ClanRoleChangeRequest.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClansMainWindow.h"
#include "social/clans/ClansService.h"
#include "core/tools/NicknameText.h"

namespace Quillory::Clans {

namespace {
using Localisation::Localization;
void Put(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
}  // namespace

void ChangeClanRoleWindow::Awake() {
    // If Awake runs only once Show has begun, the window must stay open; this is why Show sets
    // shown_ before activating the object.
    if (!shown_) gameObject()->SetActive(false);
}

void ChangeClanRoleWindow::Show(const std::shared_ptr<const ClanMember>& member) {
    if (!member) return;
    shown_ = true;
    gameObject()->SetActive(true);
    Put(headerLabel, Localization::Get("key_0230"));
    Put(clanMemberLabel, NicknameText::StripMarkup(member->Nick.value_or("")));
    Put(trophyAmountLabel, std::to_string(member->TrophiesCount()));
    current_ = member->ClanRole();
    const auto it = std::find(kCycle.begin(), kCycle.end(), current_);
    // A role outside the cycle, such as None, starts at index 0, Member; it then differs from
    // current_, so confirming without a step sends Member.
    index_ = it == kCycle.end() ? 0 : static_cast<int32_t>(it - kCycle.begin());
    memberId_ = member->Id.value_or("");
    ShowIndex();
}

void ChangeClanRoleWindow::ShowIndex() {
    selected_ = kCycle[static_cast<size_t>(index_)];
    Put(roleLabel, ClanMember::RoleLabel(selected_));
}

void ChangeClanRoleWindow::Step(int32_t delta) {
    const int32_t size = static_cast<int32_t>(kCycle.size());
    // In C++ the remainder of a negative number is negative, so size is added: from 0 with delta
    // -1 it is -1, then 2.
    index_ = ((index_ + delta) % size + size) % size;
    // One more step in the same direction passes the current role: for an Admin, next from Member
    // (0) reaches 1 and goes on to ClanLeader (2).
    if (kCycle[static_cast<size_t>(index_)] == current_) index_ = ((index_ + delta) % size + size) % size;
    ShowIndex();
}

void ChangeClanRoleWindow::OnChangeClick() {
    // Handing over the leadership is sent only from the confirmation's callback. The callback
    // holds a Ref instead of a bare pointer, so nothing is sent if the window is gone by then.
    if (selected_ == ClanMember::Role::ClanLeader) {
        Lobby::LobbyController::ShowConfirmation(Localization::Get("key_0681"), Localization::Get("key_0685"),
                                                 Localization::Get("key_0689"),
                                                 [ref = Engine::Ref<ChangeClanRoleWindow>(this)] {
                                                     if (auto* self = ref.Get()) {
                                                         self->Send();
                                                         self->Hide();
                                                     }
                                                 },
                                                 true);
        return;
    }
    const auto clan = ClansController::CurrentClan();
    // With the officer places full the window stays open, so another role can be picked.
    if (selected_ == ClanMember::Role::Admin && clan && clan->LimitClanOfficers() == clan->OfficersCount()) {
        ClansMainWindow::ShowInfo("key_0647");
        return;
    }
    if (selected_ != current_) Send();
    Hide();
}

void ChangeClanRoleWindow::Send() {
    const auto clan = ClansController::CurrentClan();
    // Without a clan neither the event nor the request goes out; a missing controller skips only
    // the event.
    if (!clan) return;
    if (auto* controller = ClansController::Instance()) controller->SendClanEvent("change role", memberId_);
    ClansService::Instance().RoleChange().ChangeRole(selected_, memberId_, clan);
}

void ChangeClanRoleWindow::Hide() { gameObject()->SetActive(false); }

bool ChangeClanRoleWindow::InvokeClick(std::string_view method) {
    if (method == "OnNextClick") OnNextClick();
    else if (method == "OnPreviousClick") OnPreviousClick();
    else if (method == "OnChangeClick") OnChangeClick();
    else if (method == "Hide") Hide();
    else return false;
    return true;
}

void ChangeClanRoleWindow::Register(Engine::ComponentRegistry& registry) {
    using W = ChangeClanRoleWindow;
    registry.Register<W>("ChangeClanRoleWindow")
        .Reference("headerLabel", &W::headerLabel)
        .Reference("clanMemberLabel", &W::clanMemberLabel)
        .Reference("trophyAmountLabel", &W::trophyAmountLabel)
        .Reference("roleLabel", &W::roleLabel);
}

}  // namespace Quillory::Clans
