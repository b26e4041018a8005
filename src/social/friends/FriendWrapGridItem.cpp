/*
 * Fills one row of the friends window and turns its clicks into friend and party requests.
 * SetContent stores the row, its kind and its note, and the click handlers later decide from that
 * stored state. Invitations can be answered in two ways: from the row's own buttons, which are
 * locked until the reply, or from the context panel, whose actions hold only the player's id.
 * Suggestions take their sent or rejected mark from the outgoing invitations. The row also listens
 * to lobby updates to keep its party button current, until it is destroyed.
 */
#include "social/friends/FriendWrapGridItem.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/localisation/Localization.h"
#include "lobby/LobbyController.h"
#include "lobby/players/OtherPlayerProfileWindow.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/friends/AcceptFriendRequest.h"
#include "social/friends/FriendsWindowController.h"
#include "social/friends/RemoveFriend.h"
#include "ui/contextpanel/PlayerContextActionPanel.h"
#include "social/friends/FriendsController.h"
#include "social/friends/OutgoingFriendInvites.h"
#include "social/friends/RejectFriendInvite.h"
#include "social/friends/SuggestedFriends.h"
#include "social/party/SquadController.h"
#include "core/tools/NicknameText.h"
#include "modes/rotation/GameModeSlotsController.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/sync/ProgressSyncManager.h"
#include "social/friends/FriendsTransport.h"

namespace Quillory::Friends {

namespace {
// References that resolve to nothing are skipped, so a row template may leave out widgets it does
// not need.
void Put(const Engine::Ref<Gui::Label>& label, const std::string& value) {
    if (auto* l = label.Get()) l->SetText(value);
}
void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
}  // namespace

// Can be called again on the same row: each widget is set or cleared on every call, so nothing of
// the previous player remains.
void FriendWrapGridItem::SetContent(const FriendRowInfo& row, Kind kind, const std::string& note) {
    row_ = row;
    kind_ = kind;
    note_ = note;
    Put(text, row.Caption);
    // Nicknames come from other players: their mark-up goes.
    Put(NickNameLabel, row.IsHeader() ? std::string() : NicknameText::StripMarkup(row.Nick.value_or("")));
    Put(TrophiesCount, row.IsHeader() ? std::string() : std::to_string(row.TrophiesCount()));
    Put(onlineStatus, row.IsHeader() ? std::string() : note);
    // Place 0 means unranked and leaves the label empty.
    Put(placeLabel, row.Place > 0 ? std::to_string(row.Place) : std::string());
    Show(actionButton, !row.IsHeader() && kind != Kind::Leaderboard);
    Show(rejectInviteButton, !row.IsHeader() && kind == Kind::Invitation);
    SetAnswerButtons(true);
    sentStatus_ = SentStatus::None;
    Show(sendedObj, false);
    Show(rejectedObj, false);
    // Must come after the general button set-up, because ShowSentState decides anew whether the
    // action button is visible.
    if (kind == Kind::Suggestion && !row.IsHeader() && row.Id) {
        const auto* sent = OutgoingFriendInvites::Instance().TryGetSent(*row.Id);
        ShowSentState(sent ? sent->status : SentStatus::None);
    }
    if (auto* invite = inviteButton.Get())
        invite->gameObject()->SetActive(!row.IsHeader() && kind == Kind::Friend && row.IsOnline && !row.IsInvite);
    RefreshInvite();
    // Connected once per row; without the test every new content would add another handler for the
    // same update.
    if (!squadUpdated_.Connected()) squadUpdated_ = Party::SquadController::OnLobbyUpdated().Add([this] { RefreshInvite(); });
}

// The action button gives way to the sent or rejected mark, so a suggestion already invited cannot
// be invited again from this row.
void FriendWrapGridItem::ShowSentState(SentStatus status) {
    sentStatus_ = status;
    Show(actionButton, status == SentStatus::None);
    Show(sendedObj, status == SentStatus::Sent);
    Show(rejectedObj, status == SentStatus::Rejected);
}

void FriendWrapGridItem::RefreshInvite() {
    if (auto* invite = inviteButton.Get()) invite->SetIsEnabled(Party::SquadController::CanInvite());
}

void FriendWrapGridItem::OnInviteClick() {
    // CanInvite is asked again because the button's state is refreshed only by SetContent and by
    // lobby updates.
    if (row_.IsHeader() || !row_.Id || kind_ != Kind::Friend || row_.IsInvite || !Party::SquadController::CanInvite()) return;
    Party::SquadController::InvitePlayers({*row_.Id});
}

// The handler captures this row, so it must be disconnected before the row goes away.
void FriendWrapGridItem::OnDestroy() { squadUpdated_.Disconnect(); }

// A friend Ann in place 3 with 1200 trophies and the note online reads "3. Ann 1200 (online)". A
// missing nickname falls back to the id, and a missing id to a question mark.
std::string FriendWrapGridItem::Describe() const {
    if (row_.IsHeader()) return "[" + row_.Caption + "]";
    std::string line = NicknameText::StripMarkup(row_.Nick.value_or(row_.Id.value_or("?"))) + " " +
                       std::to_string(row_.TrophiesCount());
    if (row_.Place > 0) line = std::to_string(row_.Place) + ". " + line;
    if (!note_.empty()) line += " (" + note_ + ")";
    if (kind_ == Kind::Suggestion && sentStatus_ != SentStatus::None)
        line += sentStatus_ == SentStatus::Sent ? " [sent]" : " [rejected]";
    return line;
}

void FriendWrapGridItem::OnActionClick() {
    if (row_.IsHeader() || !row_.Id) return;
    const std::string id = *row_.Id;
    if (kind_ == Kind::Friend) {
        ShowContextPanel();
    } else if (kind_ == Kind::Invitation) {
        // With no connection or a full friend list the click does nothing and the buttons stay
        // enabled.
        if (FriendsTransport::Get().IsReady() && !FriendsController::IsFriendsListFull()) AnswerFromRow(id, true);
    } else if (kind_ == Kind::Suggestion) {
        const auto& origins = SuggestedFriends::Instance().Origins;
        const auto it = origins.find(id);
        // A player absent from the suggestion origins is still invited, with the origin None.
        FriendsController::SendInvite(id, it == origins.end() ? SuggestionOrigin::None : it->second, nullptr);
        ShowSentState(SentStatus::Sent);
    }
}

void FriendWrapGridItem::ShowContextPanel() {
    using Sources::Scripts::Infrastructure::PlayerContextActionPanel;
    using Action = PlayerContextActionPanel::PlayerContextAction;
    // The id and nickname are captured by value in the actions below, as the panel's callbacks can
    // run after this row has been given other content.
    const std::string id = row_.Id.value_or("");
    std::vector<Action> actions;
    if (id == MyPlayerInfo::PlayerId()) {
        actions.push_back(Action{Localisation::Localization::Get("key_0653"), nullptr});
    } else {
        const std::string nick = NicknameText::StripMarkup(row_.Nick.value_or(id));
        if (!row_.IsInvite) {
            actions.push_back(Action::FromKey("key_0692", [id, nick] {
                using Localisation::Localization;
                Lobby::LobbyController::ShowConfirmation(Localization::Get("key_0684"), Localization::Format("key_0688", nick),
                                                         Localization::Get("key_0692"),
                                                         [id] { RemoveFriend::Instance().Remove(id, nullptr); }, true);
            }));
            // A party of the player alone may grow, and only for a mode played in teams.
            const auto* slots = GameModesSelection::GameModeSlotsController::Existing();
            if (row_.IsOnline && Party::SquadController::MemberCount() <= 1 && slots && slots->HasTeamSlot()) {
                actions.push_back(Action::FromKey("key_0237", [id] {
                    FriendsWindowController::ShowInfo("key_0788");
                    Party::SquadController::InvitePlayers({id});
                }));
            }
        }
        actions.push_back(Action::FromKey("key_0116", [id, nick] { PlayerProfile::OtherPlayerProfileWindow::Show(id, nick); }));
        // A row shown as a friend can still carry an incoming invitation; it then offers accept
        // and reject where a real friend has remove and the party invitation.
        if (row_.IsInvite) {
            actions.push_back(Action::FromKey("key_0317", [id] { AnswerInvitation(id, true); }));
            actions.push_back(Action::FromKey("key_0100", [id] { AnswerInvitation(id, false); }));
        }
    }
    auto* window = FriendsWindowController::Instance();
    // Without a friends window the panel is attached to the root of the row's own hierarchy.
    PlayerContextActionPanel::Show(window ? window->transform() : transform()->root(), transform(), actions,
                                   glm::vec3(kContextPanelOffsetX, 0.0f, 0.0f));
}

void FriendWrapGridItem::AnswerInvitation(const std::string& id, bool accept) {
    // Both refusals come before BeginChanges, so an early return never leaves a batch open.
    if (!FriendsTransport::Get().IsReady()) return;
    if (accept && FriendsController::IsFriendsListFull()) return;
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::Friend);
    Analytics::AnalyticsEvents::SendEvent31(Analytics::InhouseAnalytics::Instance(), id,
                                            accept ? "accept invite" : "cancel invite");
    // No callback is passed: this static method knows just the id and has no row whose buttons
    // would need restoring.
    if (accept) AcceptFriendRequest::Instance().Accept(id, nullptr);
    else RejectFriendInvite::Instance().Reject(id, nullptr);
    sync.EndChanges();
}

void FriendWrapGridItem::OnRejectClick() {
    if (kind_ == Kind::Invitation && row_.Id && FriendsTransport::Get().IsReady()) AnswerFromRow(*row_.Id, false);
}

// The row answers once: its buttons wait for the reply (a refresh of the row enables them too, as a
// reply dropped by a new sign-in never calls back).
void FriendWrapGridItem::AnswerFromRow(const std::string& id, bool accept) {
    // Locked before sending: if the callback ran within the call, locking afterwards would undo
    // its unlocking and leave the row stuck.
    SetAnswerButtons(false);
    // The reply may come after the row is destroyed, so the callback holds a reference it can test
    // instead of a bare pointer.
    auto done = [self = Engine::Ref<FriendWrapGridItem>(this)](bool, bool) {
        if (auto* item = self.Get()) item->SetAnswerButtons(true);
    };
    const int32_t sent = accept ? AcceptFriendRequest::Instance().Accept(id, done) : RejectFriendInvite::Instance().Reject(id, done);
    // A result of -1 is taken as nothing sent, so the buttons are released here without waiting
    // for a callback.
    if (sent == -1) SetAnswerButtons(true);
}

// Changes whether the buttons respond, not whether they are visible; SetContent and ShowSentState
// decide visibility.
void FriendWrapGridItem::SetAnswerButtons(bool on) {
    for (const auto* go : {&actionButton, &rejectInviteButton}) {
        auto* object = go->Get();
        if (auto* button = object ? object->GetComponent<Gui::Button>() : nullptr) button->SetIsEnabled(on);
    }
}

// Maps a handler's name to its method; false reports a name this row does not handle.
bool FriendWrapGridItem::InvokeClick(std::string_view method) {
    if (method == "OnActionClick") OnActionClick();
    else if (method == "OnRejectClick") OnRejectClick();
    else if (method == "OnInviteClick") OnInviteClick();
    else return false;
    return true;
}

void FriendWrapGridItem::Register(Engine::ComponentRegistry& registry) {
    using I = FriendWrapGridItem;
    registry.Register<I>("FriendWrapGridItem")
        .Reference("text", &I::text)
        .Reference("NickNameLabel", &I::NickNameLabel)
        .Reference("TrophiesCount", &I::TrophiesCount)
        .Reference("onlineStatus", &I::onlineStatus)
        .Reference("placeLabel", &I::placeLabel)
        .Reference("actionButton", &I::actionButton)
        .Reference("rejectInviteButton", &I::rejectInviteButton)
        .Reference("sendedObj", &I::sendedObj)
        .Reference("rejectedObj", &I::rejectedObj)
        .Reference("inviteButton", &I::inviteButton);
}

}  // namespace Quillory::Friends
