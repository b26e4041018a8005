/*
 * Shows a clan's page with its member rows and the buttons that fit the player's relation to it.
 * The main window opens it through Enter; OpenForClan opens it as a view-only page with a close
 * callback. Enter fills the page and subscribes to two events, whose handlers redraw it until Exit
 * or OnDestroy disconnects them. Everything drawn comes from clan_, which a received clan of the
 * same id replaces. The click handlers change state through the main window or the clan services.
 */
#include "social/clans/ClanCurrentWindow.h"

#include "lobby/LobbyController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/localisation/Localization.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/clans/ClanJoinRequest.h"
#include "social/clans/ClanJoinRequests.h"
#include "social/clans/ClanKickedPlayers.h"
#include "social/clans/ClanMemberWrapGridItem.h"
#include "social/clans/ClanRequests.h"
#include "ui/windows/RowList.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClansMainWindow.h"
#include "social/clans/ClansService.h"
#include "ui/RefList.h"
#include "core/tools/NicknameText.h"

namespace Quillory::Clans {

namespace {
using Localisation::Localization;

// The helpers accept unset references, so a layout may leave out a label or an object.
void Put(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
bool Shown(const Engine::Ref<Engine::GameObject>& go) { return go && go->activeSelf(); }
}  // namespace

void ClanCurrentWindow::OpenForClan(const std::shared_ptr<Clan>& clan, std::function<void()> onClose) {
    // Set before Enter, because FillPage reads it to decide on the buttons.
    viewOnly_ = true;
    onClose_ = std::move(onClose);
    if (clan) ClansService::Instance().ClanRequests().RequestClan(clan->Id());
    Enter(clan);
}

void ClanCurrentWindow::Enter(const std::shared_ptr<Clan>& clan) {
    // On null the clan shown before stays in clan_ and its rows are rebuilt below; if there was
    // none, FillMembers returns at once.
    if (clan) {
        clan_ = clan;
        FillPage();
    } else {
        Engine::Debug::LogError("ClanCurrentWindow clanData is null");
    }
    gameObject()->SetActive(true);
    FillMembers();
    // The sections are flags that may come together, so each is tested by itself. The redraw reads
    // clan_ again and so shows only what was changed in that same object.
    dataChanged_ = ClansController::ClanDataChanged().Add([this](ClanDataEntity sections) {
        if (!clan_) return;
        if (HasSection(sections, ClanDataEntity::Members)) FillMembers();
        if (HasSection(sections, ClanDataEntity::Core)) FillPage();
    });
    clansReceived_ = ClanRequests::ClansReceived().Add([this](const ClanRequests::ClanMap& clans) {
        if (!clan_) return;
        const auto it = clans.find(clan_->Id());
        // A reply about other clans, or a null entry for this one, leaves the page as it is.
        if (it == clans.end() || !it->second) return;
        // The received clan is a different object, so both rows and page must be filled again from
        // it.
        clan_ = it->second;
        FillMembers();
        FillPage();
    });
}

void ClanCurrentWindow::Unsubscribe() {
    dataChanged_.Disconnect();
    clansReceived_.Disconnect();
}

void ClanCurrentWindow::Exit() {
    Unsubscribe();
    gameObject()->SetActive(false);
}

// Covers a window destroyed without Exit; the handlers hold a plain this and must not outlive it.
void ClanCurrentWindow::OnDestroy() { Unsubscribe(); }

void ClanCurrentWindow::FillPage() {
    // Needs a non-null clan_; each caller checks that first.
    const Clan& clan = *clan_;
    // Name, slogan and tag are written by players: their mark-up goes.
    Put(clanNameLabel, NicknameText::StripMarkup(clan.Name()));
    Put(clanDescriptionLabel, NicknameText::StripMarkup(clan.Slogan()));
    Put(clanTrophies, std::to_string(clan.Trophies()));
    Put(clanTypeLabel, Clan::TypeName(clan.Type()));
    Put(minTrophiesLabel, std::to_string(clan.MinimumRank()));
    Put(clanTagLabel, NicknameText::StripMarkup(clan.Tag()));
    const std::string count =
        Localization::Format("key_0091", std::to_string(clan.MembersCount()), std::to_string(clan.Limit()));
    for (const auto& label : membersCountLabel) Put(label, count);
    const std::string me = MyPlayerInfo::PlayerId();
    // View-only mode turns off both flags, so even the player's own clan gets the foreign-clan
    // buttons when opened through OpenForClan.
    const bool mine = !viewOnly_ && ClansController::IsCurrentClan(clan.Id());
    // RoleOf gives -1 for a player who is not in the loaded list, so the leader buttons depend on
    // that list being filled.
    const bool leader = !viewOnly_ && static_cast<ClanMember::Role>(clan.RoleOf(me)) == ClanMember::Role::ClanLeader;
    Show(otherClanButtonsObject, !mine);
    Show(joinButton, clan.Type() != Clan::ClanType::Private && !ClansController::CurrentClan());
    Show(currentClanButtonsObject, mine);
    Show(leaderClanButtonsObject, mine && leader);
    std::string join;
    // An invite-only clan has two texts, depending on whether the player has already asked to
    // join; Public and Private share one.
    switch (clan.Type()) {
        case Clan::ClanType::Public:
        case Clan::ClanType::Private: join = Localization::Get("key_0636"); break;
        case Clan::ClanType::Invites:
            join = Localization::Get(ClansService::Instance().JoinRequests().IsAsked(clan.Id()) ? "key_0113" : "key_0637");
            break;
        case Clan::ClanType::None: break;
    }
    Put(joinButtonLabel, join);
}

void ClanCurrentWindow::FillMembers() {
    if (!clan_) return;
    const Clan& clan = *clan_;
    // The loaded list is used only once it is as long as the synchronised one: with 12 of 30
    // members loaded, the 30 synchronised ones are shown. Only the sizes are compared. Both
    // branches are const references, so no list is copied here.
    const auto& shown =
        clan.LoadedMembers().size() == clan.Members().size() ? clan.LoadedMembers() : clan.Members();
    const auto ranked = ClanMemberWrapGridItem::Ranked(shown);
    auto* list = membersWrapGrid.Get();
    const auto rows =
        UI::RowList::Rebuild(list ? list->transform() : nullptr, ClanMemberWrapGridItem::kTemplate, ranked.size());
    // Bounded by the rows returned, since ranked holds an entry for each row asked for.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (auto* item = rows[i]->GetComponent<ClanMemberWrapGridItem>()) item->SetContent(ranked[i]);
    }
}

void ClanCurrentWindow::OpenRoleChange(const std::shared_ptr<const ClanMember>& member) {
    if (auto* dialog = changeRoleWindow.Get()) dialog->Show(member);
}

void ClanCurrentWindow::OnSearchClick() { ClansMainWindow::GoToState(ClanWindowState::SearchClan, nullptr, false); }
void ClanCurrentWindow::OnSettingsClick() { ClansMainWindow::GoToState(ClanWindowState::CreateEditClan, clan_, false); }
void ClanCurrentWindow::OnChatClick() { ClansMainWindow::GoToState(ClanWindowState::Chat, clan_, false); }

void ClanCurrentWindow::OnLeaveClick() {
    // The dialog's answer comes later, so the lambda keeps a Ref and looks the window up again
    // instead of holding a plain this.
    Lobby::LobbyController::ShowConfirmation(
        Localization::Get("key_0682"), Localization::Get("key_0686"), Localization::Get("key_0690"),
        [ref = Engine::Ref<ClanCurrentWindow>(this)] {
            auto* self = ref.Get();
            // Asked for at the time of the answer, not when the dialog opened: the player may have
            // lost the clan in between, and then nothing is sent.
            const auto clan = ClansController::CurrentClan();
            if (!self || !clan) return;
            // Subscribed before Leave is called, so an event raised during that call is not
            // missed. The handler disconnects itself and so serves one leave only.
            self->left_ = ClanKickedPlayers::Left().Add([ref] {
                if (auto* window = ref.Get()) window->left_.Disconnect();
            });
            ClansService::Instance().KickedPlayers().Leave(clan);
        },
        true);
}

// The checks run in a fixed order and the first that fails decides the message: a 50/50 clan that
// also asks for more trophies than the player has shows "key_0648", not "key_0649".
void ClanCurrentWindow::OnJoinClick() {
    if (!clan_) return;
    const Clan& clan = *clan_;
    auto& asks = ClansService::Instance().JoinRequests();
    if (asks.IsAsked(clan.Id())) {
        ClansMainWindow::ShowInfo("key_0113");
        return;
    }
    // Uses >= where Clan::IsFull() tests equality, so a clan of 51/50 is refused here as well.
    if (clan.MembersCount() >= clan.Limit()) {
        ClansMainWindow::ShowInfo("key_0648");
        return;
    }
    if (Player::MyPlayerInfo::Trophies() < clan.MinimumRank()) {
        ClansMainWindow::ShowInfoFormat("key_0649", std::to_string(clan.MinimumRank()));
        return;
    }
    // Ends without a message; FillPage hides the join button for a player who has a clan, so this
    // catches a clan gained since the page was filled.
    if (ClansController::CurrentClan()) return;
    switch (clan.Type()) {
        case Clan::ClanType::Invites:
            asks.Ask(clan.Id(), Player::MyPlayerInfo::Nickname(), std::string());
            ClansMainWindow::ShowInfo("key_0651");
            break;
        case Clan::ClanType::Private: ClansMainWindow::ShowInfo("key_0650"); break;
        case Clan::ClanType::Public: ClansService::Instance().Join().Join(clan.Id()); break;
        case Clan::ClanType::None: break;
    }
}

void ClanCurrentWindow::OnBackClick() {
    if (viewOnly_) {
        // Reset before the callback runs, so a later Enter by the main window shows the own-clan
        // buttons again.
        viewOnly_ = false;
        Exit();
        if (onClose_) onClose_();
    }
    // Reached in both modes, so a view-only close also steps the main window back when there is
    // one.
    if (ClansMainWindow::Instance()) ClansMainWindow::GoBack();
}

std::string ClanCurrentWindow::Describe() const {
    if (!clan_) return "no clan shown";
    std::string members;
    if (const auto* list = membersWrapGrid.Get()) {
        // Reads the rows actually in the grid, not clan_, so the text tells what is on screen;
        // children without a member item are passed over.
        for (int32_t i = 0; i < list->transform()->childCount(); ++i) {
            const auto* item = list->transform()->GetChild(i)->gameObject()->GetComponent<ClanMemberWrapGridItem>();
            if (item) members += (members.empty() ? "" : "; ") + item->Describe();
        }
    }
    // Shown looks at an object's own active flag, so a button can be listed although its parent is
    // hidden.
    std::string buttons = Shown(currentClanButtonsObject) ? "own-clan buttons" : "foreign-clan buttons";
    if (Shown(leaderClanButtonsObject)) buttons += ", leader buttons";
    if (Shown(joinButton)) buttons += ", join (" + (joinButtonLabel ? joinButtonLabel->text() : std::string()) + ")";
    return "clan page " + NicknameText::StripMarkup(clan_->Name()) + " (" + Clan::TypeName(clan_->Type()) + ", " +
           std::to_string(clan_->MembersCount()) + "/" + std::to_string(clan_->Limit()) + "): " + buttons +
           "; members: " + (members.empty() ? std::string("none") : members);
}

bool ClanCurrentWindow::InvokeClick(std::string_view method) {
    // Only the names listed here are handled; false tells the caller that the click was not taken.
    if (method == "OnSearchClick") OnSearchClick();
    else if (method == "OnLeaveClick") OnLeaveClick();
    else if (method == "OnJoinClick") OnJoinClick();
    else if (method == "OnSettingsClick") OnSettingsClick();
    else if (method == "OnChatClick") OnChatClick();
    else if (method == "OnBackClick") OnBackClick();
    else return false;
    return true;
}

void ClanCurrentWindow::Register(Engine::ComponentRegistry& registry) {
    using W = ClanCurrentWindow;
    // The member count goes to several labels, so membersCountLabel is bound through a list setter
    // and not as a single reference.
    registry.Register<W>("ClanCurrentWindow")
        .Reference("clanNameLabel", &W::clanNameLabel)
        .Reference("clanDescriptionLabel", &W::clanDescriptionLabel)
        .Reference("clanTrophies", &W::clanTrophies)
        .Reference("clanTagLabel", &W::clanTagLabel)
        .Reference("clanTypeLabel", &W::clanTypeLabel)
        .Reference("minTrophiesLabel", &W::minTrophiesLabel)
        .Reference("joinButtonLabel", &W::joinButtonLabel)
        .Reference("joinButton", &W::joinButton)
        .Setter("membersCountLabel", UI::RefList(&W::membersCountLabel))
        .Reference("currentClanButtonsObject", &W::currentClanButtonsObject)
        .Reference("otherClanButtonsObject", &W::otherClanButtonsObject)
        .Reference("leaderClanButtonsObject", &W::leaderClanButtonsObject)
        .Reference("membersWrapGrid", &W::membersWrapGrid)
        .Reference("changeRoleWindow", &W::changeRoleWindow);
}

}  // namespace Quillory::Clans
