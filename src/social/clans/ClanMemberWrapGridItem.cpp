/*
 * Shows one ranked clan member as a row and answers a click on its action button. Ranked turns a
 * member list into placed entries, and SetContent stores one of them in member_ and fills the
 * labels from it. A click then works on that stored copy: it shows a notice for the player's own
 * row, the context menu for a fellow member and the profile for anyone else. MenuEntries decides
 * which menu entries appear from plain values alone, and ShowMenu gives them their texts and
 * actions.
 */
#include "social/clans/ClanMemberWrapGridItem.h"

#include <algorithm>

#include "lobby/LobbyController.h"
#include "lobby/players/OtherPlayerProfileWindow.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "progress/player/MyPlayerInfo.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClansMainWindow.h"
#include "social/clans/ClansService.h"
#include "social/clans/IClanMemberFriends.h"
#include "core/tools/NicknameText.h"
#include "ui/contextpanel/PlayerContextActionPanel.h"

namespace Quillory::Clans {

namespace {
// A label that is not set is skipped, so a row lacking some of its labels still fills the others.
void Put(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
// Nicknames are other players' text: their mark-up goes before the row shows them.
std::string NickOf(const ClanMember& member) { return NicknameText::StripMarkup(member.Nick.value_or(member.Id.value_or(""))); }
}  // namespace

// Null members are dropped before sorting because the comparison dereferences both sides. Trophies
// of 50, 80, null and 50 give 80 at place 1, the first 50 at place 2 and the second 50 at place 3:
// equal trophies do not share a place.
std::vector<IndexedClanMember> ClanMemberWrapGridItem::Ranked(const std::vector<Clan::MemberPtr>& members) {
    std::vector<Clan::MemberPtr> sorted;
    for (const auto& m : members)
        if (m) sorted.push_back(m);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->TrophiesCount() > b->TrophiesCount(); });
    std::vector<IndexedClanMember> ranked;
    for (size_t i = 0; i < sorted.size(); ++i) ranked.emplace_back(*sorted[i], static_cast<int32_t>(i + 1));
    return ranked;
}

// The member is copied, so later clicks and Describe do not depend on the caller's object. The
// marker for the player's own row is set both ways, which clears it when a row is filled again
// with someone else.
void ClanMemberWrapGridItem::SetContent(const IndexedClanMember& member) {
    member_ = member;
    Put(nickNameLabel, NickOf(member));
    Put(trophiesCount, std::to_string(member.TrophiesCount()));
    Put(clanRoleLabel, member.ColouredRoleLabel());
    Put(placeLabel, std::to_string(member.Position));
    if (auto* mine = isMineObject.Get()) mine->SetActive(member.IsMe());
}

// The order of the pushes is the order on screen. An admin looking at a plain member who is not a
// friend gets Friend, Profile and Kick; the same admin looking at another admin gets Friend and
// Profile. The caller keeps the player's own row away from here, as nothing in this method checks
// for it.
std::vector<ClanMemberWrapGridItem::MenuEntry> ClanMemberWrapGridItem::MenuEntries(bool viewerIsCreator,
                                                                                 ClanMember::Role viewerRole,
                                                                                 ClanMember::Role memberRole,
                                                                                 bool notFriend) {
    std::vector<MenuEntry> entries;
    if (notFriend) entries.push_back(MenuEntry::Friend);
    entries.push_back(MenuEntry::Profile);
    if (viewerIsCreator) entries.push_back(MenuEntry::ChangeRole);
    if (viewerIsCreator || (viewerRole == ClanMember::Role::Admin && memberRole == ClanMember::Role::Member))
        entries.push_back(MenuEntry::Kick);
    return entries;
}

void ClanMemberWrapGridItem::OnActionClick() {
    if (!member_) return;
    if (member_->IsMe()) {
        ClansMainWindow::ShowInfo("key_0653");
        return;
    }
    // Membership is looked up at the click, not when the row was filled. A member without an id is
    // looked up as an empty text, and both ShowMenu and ShowProfile return early without an id.
    if (ClansController::IsMember(member_->Id.value_or(""))) ShowMenu();
    else ShowProfile();
}

void ClanMemberWrapGridItem::ShowProfile() const {
    if (!member_ || member_->IsMe() || !member_->Id) return;
    PlayerProfile::OtherPlayerProfileWindow::Show(*member_->Id, std::string());
}

void ClanMemberWrapGridItem::ShowMenu() {
    using Sources::Scripts::Infrastructure::PlayerContextActionPanel;
    using Action = PlayerContextActionPanel::PlayerContextAction;
    using Localisation::Localization;
    const auto clan = ClansController::CurrentClan();
    if (!clan || !member_ || !member_->Id) return;
    const std::string id = *member_->Id;
    const std::string me = MyPlayerInfo::PlayerId();
    auto& friends = IClanMemberFriends::Current();
    // RoleOf's result is cast unchecked; a value outside the enum equals no Admin, so it grants no
    // kick.
    const auto viewerRole = static_cast<ClanMember::Role>(clan->RoleOf(me));
    // The menu's actions run later, when this row may already hold another member. They therefore
    // capture copies (id, nick and this shared member) and never the row itself.
    const auto memberShared = std::make_shared<const ClanMember>(*member_);
    const std::string nick = NickOf(*member_);
    std::vector<Action> actions;
    // The friend entry needs both a friends service that offers requests and a player who is not
    // yet a friend.
    for (MenuEntry entry : MenuEntries(ClansController::IsLeader(me), viewerRole, member_->ClanRole(),
                                       friends.Offers() && !friends.IsFriend(id))) {
        switch (entry) {
            case MenuEntry::Friend:
                // With a request already sent, the entry stays visible with its own text but
                // carries no action.
                if (friends.RequestSent(id)) actions.push_back(Action{Localization::Get("key_0320"), nullptr});
                else actions.push_back(Action::FromKey("key_0229", [id] { IClanMemberFriends::Current().SendRequest(id); }));
                break;
            case MenuEntry::Profile:
                actions.push_back(Action::FromKey("key_0116", [id] { PlayerProfile::OtherPlayerProfileWindow::Show(id, std::string()); }));
                break;
            case MenuEntry::ChangeRole:
                actions.push_back(Action::FromKey("key_0230", [memberShared] { ClansMainWindow::OpenRoleChange(memberShared); }));
                break;
            case MenuEntry::Kick:
                // Picking the entry only opens a confirmation; the kick is sent from the inner
                // callback, which looks the service up when it runs and needs just the id. The
                // nick serves the question's text.
                actions.push_back(Action::FromKey("key_0231", [id, nick] {
                    Lobby::LobbyController::ShowConfirmation(
                        Localization::Get("key_0683"), Localization::Format("key_0687", nick), Localization::Get("key_0691"),
                        [id] { ClansService::Instance().KickedPlayers().Kick(id); }, true);
                }));
                break;
        }
    }
    auto* window = ClansMainWindow::Instance();
    // The menu is parented to the clans window when there is one and otherwise to the root above
    // this row. The row's own transform is passed along with a horizontal offset of -465.
    PlayerContextActionPanel::Show(window ? window->transform() : transform()->root(), transform(), actions,
                                   glm::vec3(kMenuOffsetX, 0.0f, 0.0f));
}

// The name must match exactly; false tells the caller that this row has no such click method.
bool ClanMemberWrapGridItem::InvokeClick(std::string_view method) {
    if (method != "OnActionClick") return false;
    OnActionClick();
    return true;
}

// Gives one line of plain text, for example "1. Ann 80 (label) (you)", with the role label free of
// colour mark-up.
std::string ClanMemberWrapGridItem::Describe() const {
    if (!member_) return "(empty)";
    return std::to_string(member_->Position) + ". " + NickOf(*member_) + " " + std::to_string(member_->TrophiesCount()) +
           " (" + member_->RoleLabel() + ")" + (member_->IsMe() ? " (you)" : "");
}

void ClanMemberWrapGridItem::Register(Engine::ComponentRegistry& registry) {
    using I = ClanMemberWrapGridItem;
    registry.Register<I>("ClanMemberWrapGridItem")
        .Reference("isMineObject", &I::isMineObject)
        .Reference("placeLabel", &I::placeLabel)
        .Reference("nickNameLabel", &I::nickNameLabel)
        .Reference("trophiesCount", &I::trophiesCount)
        .Reference("clanRoleLabel", &I::clanRoleLabel)
        .Reference("actionButton", &I::actionButton);
}

}  // namespace Quillory::Clans
