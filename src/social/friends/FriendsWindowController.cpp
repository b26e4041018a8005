/*
 * Shows the friends window and its four tabs, rebuilding the rows of the selected tab when
 * something they depend on changes. Select switches the tab, asks for data it may lack and calls
 * Refresh, which collects row records from the friend, invitation and suggestion services and
 * hands them to Fill. While the component is enabled, change events from those services also lead
 * to Refresh, so late answers get drawn when they arrive. Refresh does nothing unless holder is
 * active. The world's window is recorded in Awake, and the static methods find it there.
 */
#include "social/friends/FriendsWindowController.h"

#include <algorithm>

#include "ui/windows/WindowTemplates.h"
#include "lobby/LobbyController.h"
#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsList.h"
#include "social/friends/IncomingFriendInvites.h"
#include "social/friends/OnlineStatusService.h"
#include "social/friends/OutgoingFriendInvites.h"
#include "social/friends/RejectFriendInvite.h"
#include "social/friends/RemoveFriend.h"
#include "social/friends/SuggestedFriends.h"
#include "ui/contextpanel/InfoBubble.h"
#include "ui/windows/RowList.h"

namespace Quillory::Friends {

namespace {

using Localisation::Localization;
using Kind = FriendWrapGridItem::Kind;

OnlineStatus StatusOf(const FriendRowInfo& row) {
    const auto* service = OnlineStatusService::Existing();
    return service && row.Id ? service->StatusOf(*row.Id) : OnlineStatus::None;
}

std::string StatusText(const FriendRowInfo& row) {
    // Rows marked offline get no text, so the default below covers online players whose status is
    // neither InClan nor InGame.
    if (!row.IsOnline) return std::string();
    switch (StatusOf(row)) {
        case OnlineStatus::InClan: return Localization::Get("key_0709");
        case OnlineStatus::InGame: return Localization::Get("key_0239");
        default: return Localization::Get("key_0238");
    }
}

std::string OriginText(SuggestionOrigin origin) {
    switch (origin) {
        case SuggestionOrigin::Local: return Localization::Get("key_0055");
        case SuggestionOrigin::Facebook: return Localization::Get("key_0056");
        case SuggestionOrigin::RecentlyPlayed: return Localization::Get("key_0057");
        case SuggestionOrigin::RecentlyTeamed: return Localization::Get("key_0058");
        case SuggestionOrigin::Clan: return Localization::Get("key_0059");
        default: return Localization::Get("key_0054");
    }
}

std::string InviteOriginText(int32_t origin) {
    // Values without a case of their own fall to the default: 4 gives key_0051, while 3 and the 0
    // that Fill passes for an unknown invitation both give key_0048.
    switch (origin) {
        case 1: return Localization::Get("key_0049");
        case 2: return Localization::Get("key_0050");
        case 4: return Localization::Get("key_0051");
        case 5: return Localization::Get("key_0052");
        case 6: return Localization::Get("key_0053");
        default: return Localization::Get("key_0048");
    }
}

FriendRowInfo Header(const std::string& key, size_t count) {
    FriendRowInfo row;
    row.Caption = Localization::Format(key, std::to_string(count));
    return row;
}

Lobby::PlayerPublicInfo* InfoOf(const std::string& id) {
    // Null means the record is not known yet; the row builders leave that player out, and
    // InfoUpdated brings another Refresh when records come in.
    return Lobby::PlayersInfoService::Exists() ? Lobby::PlayersInfoService::Instance().Get(id) : nullptr;
}

// The tab's rows under its "Rows" object, each told what it is.
void Fill(Engine::GameObject* tab, const std::vector<FriendRowInfo>& rows, Kind kind) {
    auto* list = tab ? tab->transform()->Find("Rows") : nullptr;
    const auto made = UI::RowList::Rebuild(list, FriendWrapGridItem::kTemplate, rows.size());
    // made[i] takes rows[i], and the loop is bounded by the objects actually made rather than by
    // the rows asked for.
    for (size_t i = 0; i < made.size(); ++i) {
        auto* item = made[i]->GetComponent<FriendWrapGridItem>();
        if (!item) continue;
        const auto& row = rows[i];
        std::string note;
        if (kind == Kind::Friend) note = StatusText(row);
        else if (kind == Kind::Invitation && row.Id) {
            // Instance() finds an existing service here, since invitation rows come from
            // InviteRows, which returns none without it. The same holds for SuggestedRows and the
            // suggestions below.
            const auto& invites = IncomingFriendInvites::Instance().Invites;
            const auto it = invites.find(*row.Id);
            note = InviteOriginText(it == invites.end() ? 0 : it->second);
        } else if (kind == Kind::Suggestion && row.Id) {
            const auto& origins = SuggestedFriends::Instance().Origins;
            const auto it = origins.find(*row.Id);
            note = OriginText(it == origins.end() ? SuggestionOrigin::None : it->second);
        }
        item->SetContent(row, kind, note);
    }
}

std::string DescribeRows(const Engine::GameObject* tab) {
    const auto* list = tab ? tab->transform()->Find("Rows") : nullptr;
    std::string text;
    // Children without the row component are passed over, and a missing list skips the loop and
    // ends in the text for no rows.
    for (int32_t i = 0; list && i < list->childCount(); ++i) {
        const auto* item = list->GetChild(i)->gameObject()->GetComponent<FriendWrapGridItem>();
        if (item) text += (text.empty() ? "" : "; ") + item->Describe();
    }
    return text.empty() ? std::string("no rows") : text;
}

}  // namespace

FriendsWindowController::Statics& FriendsWindowController::S() {
    return Engine::World::Current().Statics<FriendsWindowController>();
}
FriendsWindowController* FriendsWindowController::Instance() { return S().instance.Get(); }

void FriendsWindowController::Show() {
    // The window is built on first use and reused afterwards; without a lobby it is made with a
    // null parent.
    if (!Instance()) {
        auto* lobby = Lobby::LobbyController::Instance();
        if (!UI::WindowTemplates::MakeWindow<FriendsWindowController>(lobby ? lobby->transform() : nullptr, kTemplate,
                                                                       "Friends"))
            return;
    }
    // Read again because MakeWindow's result is only tested for failure; the instance recorded by
    // Awake is the one used.
    auto* window = Instance();
    if (!window) return;
    // The holder is activated before Select, because Select ends in Refresh, which returns early
    // while the holder is inactive. The other way round, the tab would open without fresh rows.
    if (auto* h = window->holder.Get()) h->SetActive(true);
    window->Select(Tab::Friends);
}

void FriendsWindowController::CloseClick() {
    // Hides the holder and leaves the window object in place, so the next Show reuses it.
    if (auto* window = Instance(); window && window->holder) window->holder->SetActive(false);
}

void FriendsWindowController::ShowInfo(const std::string& key) {
    auto* window = Instance();
    if (!window) return;
    // The text is kept even when there is no bubble to show it.
    window->lastInfo_ = Localization::Get(key);
    if (auto* bubble = window->infoBubble.Get()) bubble->Show(window->lastInfo_);
}

bool FriendsWindowController::IsShown() {
    const auto* window = Instance();
    return window && window->holder && window->holder->activeInHierarchy();
}

void FriendsWindowController::SortPlayers(std::vector<FriendRowInfo>& rows) {
    // Compares status first, higher enum values ahead, then trophies: with equal status, 500 comes
    // before 300. Full ties keep their incoming order because the sort is stable. Without the
    // status service both sides read None, so trophies alone decide.
    std::stable_sort(rows.begin(), rows.end(), [](const FriendRowInfo& a, const FriendRowInfo& b) {
        const auto sa = StatusOf(a), sb = StatusOf(b);
        if (sa != sb) return sa > sb;
        return a.TrophiesCount() > b.TrophiesCount();
    });
}

std::vector<FriendRowInfo> FriendsWindowController::FriendRows() {
    std::vector<FriendRowInfo> online, offline, invited;
    const auto* list = FriendsList::Existing();
    if (list && Lobby::PlayersInfoService::Exists()) {
        const auto& infos = Lobby::PlayersInfoService::Instance().FriendInfos;
        const auto* status = OnlineStatusService::Existing();
        for (const auto& id : list->FriendIds) {
            const auto it = infos.find(id);
            if (it == infos.end() || !it->second) continue;  // listed once its record arrives
            // Any status above Offline counts as online, so the order of the OnlineStatus values
            // matters here. With no service, all friends are listed as offline.
            const bool isOnline = status && status->StatusOf(id) > OnlineStatus::Offline;
            (isOnline ? online : offline).emplace_back(*it->second, 0, isOnline, false);
        }
    }
    // Online friends are ordered by trophies; offline friends keep the order of FriendIds, and
    // invitations that of the Invites container.
    std::stable_sort(online.begin(), online.end(),
                     [](const auto& a, const auto& b) { return a.TrophiesCount() > b.TrophiesCount(); });
    const auto* incoming = IncomingFriendInvites::Existing();
    if (incoming) {
        for (const auto& [id, origin] : incoming->Invites) {
            if (const auto* info = InfoOf(id)) invited.emplace_back(*info, 0, true, true);
        }
    }
    std::vector<FriendRowInfo> rows;
    // Each caption goes in just before its section and an empty section gets none, so the tab
    // reads online friends, invitations, offline friends.
    if (!online.empty()) rows.push_back(Header("key_0732", online.size()));
    rows.insert(rows.end(), online.begin(), online.end());
    if (incoming && !incoming->Invites.empty()) rows.push_back(Header("key_0733", incoming->Invites.size()));
    rows.insert(rows.end(), invited.begin(), invited.end());
    if (!offline.empty()) rows.push_back(Header("key_0734", offline.size()));
    rows.insert(rows.end(), offline.begin(), offline.end());
    return rows;
}

std::vector<FriendRowInfo> FriendsWindowController::InviteRows() {
    std::vector<FriendRowInfo> rows;
    if (const auto* incoming = IncomingFriendInvites::Existing()) {
        for (const auto& [id, origin] : incoming->Invites) {
            if (const auto* info = InfoOf(id)) rows.emplace_back(*info, 0, false, true);
        }
    }
    SortPlayers(rows);
    return rows;
}

std::vector<FriendRowInfo> FriendsWindowController::SuggestedRows() {
    std::vector<FriendRowInfo> rows;
    if (const auto* suggested = SuggestedFriends::Existing()) {
        for (const auto& [id, origin] : suggested->Origins) {
            if (const auto* info = InfoOf(id)) rows.emplace_back(*info, 0, false, false);
        }
    }
    // Trimmed before sorting, so what survives is the tail of the Origins order, not the
    // highest-ranked players. With a limit of, say, 10 and 13 rows, the first three are erased and
    // the other ten are sorted.
    if (rows.size() > kShownSuggestions) rows.erase(rows.begin(), rows.end() - kShownSuggestions);
    SortPlayers(rows);
    return rows;
}

std::vector<FriendRowInfo> FriendsWindowController::LeaderboardRows() {
    std::vector<FriendRowInfo> rows;
    const auto* list = FriendsList::Existing();
    if (list && Lobby::PlayersInfoService::Exists()) {
        const auto& infos = Lobby::PlayersInfoService::Instance().FriendInfos;
        for (const auto& id : list->FriendIds) {
            const auto it = infos.find(id);
            if (it != infos.end() && it->second) rows.emplace_back(*it->second, 0, false, false);
        }
    }
    // The player's own entry is built from the local profile and added last. As the sort is
    // stable, a friend with equal trophies ranks above the player: friends at 500 and 300 take
    // places 1 and 2, and a player at 300 takes 3.
    Lobby::PlayerPublicInfo own;
    own.Id = MyPlayerInfo::PlayerId();
    own.Nick = Player::MyPlayerInfo::Nickname();
    own.SetTrophiesCount(Player::MyPlayerInfo::Trophies());
    rows.emplace_back(own, 0, true, false);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.TrophiesCount() > b.TrophiesCount(); });
    for (size_t i = 0; i < rows.size(); ++i) rows[i].Place = static_cast<int32_t>(i + 1);
    return rows;
}

Engine::GameObject* FriendsWindowController::TabObject(Tab tab) const {
    switch (tab) {
        case Tab::Friends: return friends.Get();
        case Tab::Suggested: return suggested.Get();
        case Tab::Invites: return invites.Get();
        case Tab::Leaderboard: return leaderboard.Get();
    }
    // Reached by a value outside the enumerators; Select skips a null tab and DescribeRows reports
    // no rows for it.
    return nullptr;
}

void FriendsWindowController::Select(Tab tab) {
    // Stored first because Refresh, at the end, draws whichever tab selected_ names.
    selected_ = tab;
    for (const Tab t : {Tab::Friends, Tab::Suggested, Tab::Invites, Tab::Leaderboard}) {
        if (auto* go = TabObject(t)) go->SetActive(t == tab);
    }
    // What the request brings later is picked up through the service's change event; Refresh below
    // draws what is known now.
    if (tab == Tab::Suggested && SuggestedFriends::Existing()) SuggestedFriends::Instance().Request();
    if (tab == Tab::Invites && IncomingFriendInvites::Existing() && Lobby::PlayersInfoService::Exists()) {
        std::vector<std::string> ids;
        for (const auto& [id, origin] : IncomingFriendInvites::Instance().Invites) ids.push_back(id);
        // InviteRows leaves out invitations whose player record is missing, so the records are
        // asked for here, and InfoUpdated redraws the rows.
        if (!ids.empty()) Lobby::PlayersInfoService::Instance().RequestPlayers(ids);
    }
    Refresh();
}

void FriendsWindowController::Refresh() {
    // Events can arrive while the window is hidden, when rebuilding rows would be wasted work;
    // Show fills them again through Select.
    if (!holder || !holder->activeInHierarchy()) return;
    switch (selected_) {
        case Tab::Friends: {
            const auto rows = FriendRows();
            // The listed friends' presence is followed while the tab shows them.
            std::vector<std::string> ids;
            for (const auto& row : rows)
                if (!row.IsHeader() && !row.IsInvite && row.Id) ids.push_back(*row.Id);
            // Captions and invitations were left out above, so Watch gets just the ids of listed
            // friends, and is not called for an empty list.
            if (auto* status = OnlineStatusService::Existing(); status && !ids.empty()) status->Watch(ids);
            Fill(friends.Get(), rows, Kind::Friend);
            break;
        }
        case Tab::Invites: Fill(invites.Get(), InviteRows(), Kind::Invitation); break;
        case Tab::Leaderboard: {
            const auto rows = LeaderboardRows();
            const std::string me = MyPlayerInfo::PlayerId();
            // The player's own row is part of the board, so the rows are not empty even without
            // friends; the label depends on finding another id.
            const bool others = std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.Id != me; });
            if (auto* none = noFriendsLabel.Get()) none->SetActive(!others);
            // A board of the player alone keeps its last rows.
            if (rows.size() > 1) Fill(leaderboard.Get(), rows, Kind::Leaderboard);
            break;
        }
        case Tab::Suggested: {
            const auto rows = SuggestedRows();
            Fill(suggested.Get(), rows, Kind::Suggestion);
            // Follows the rows rather than the stored suggestions, so the label also appears while
            // suggestions exist but none has a player record yet.
            if (auto* none = noSuggestedObj.Get()) none->SetActive(rows.empty());
            break;
        }
    }
}

std::string FriendsWindowController::Describe() const {
    // Indexed by the numeric value of Tab, so the names must stay in the order of its enumerators.
    // A new tab also needs a case in TabObject and Refresh and a place in Select's list.
    const char* names[] = {"friends", "suggestions", "invitations", "leaderboard"};
    return std::string(names[static_cast<int>(selected_)]) + " tab: " + DescribeRows(TabObject(selected_));
}

void FriendsWindowController::Awake() {
    // Records the window so the static methods can reach it; the holder is then hidden until Show
    // activates it.
    S().instance = this;
    if (auto* h = holder.Get()) h->SetActive(false);
}

// While shown, the rows follow the friends, the invitations, the suggestions, the statuses and the records.
void FriendsWindowController::OnEnable() {
    // The handler holds a Ref and tests it on each call instead of using a bare this, which would
    // dangle if a call came after the component is gone.
    auto refresh = [ref = Engine::Ref<FriendsWindowController>(this)] {
        if (auto* self = ref.Get()) self->Refresh();
    };
    connections_.push_back(FriendsList::Changed().Add(refresh));
    connections_.push_back(FriendsController::OnFriendsChanged().Add(refresh));
    connections_.push_back(OnlineStatusService::StatusesUpdated().Add(refresh));
    connections_.push_back(IncomingFriendInvites::AddChanged(refresh));
    connections_.push_back(OutgoingFriendInvites::AddChanged(refresh));
    // A forgotten rejection lets the suggested player be asked again.
    connections_.push_back(OutgoingFriendInvites::SentInvitesExpired().Add(refresh));
    connections_.push_back(SuggestedFriends::AddChanged(refresh));
    connections_.push_back(RejectFriendInvite::AddChanged(refresh));
    connections_.push_back(RejectFriendInvite::Done().Add(refresh));
    connections_.push_back(RemoveFriend::AddChanged(refresh));
    connections_.push_back(Lobby::PlayersInfoService::InfoUpdated().Add(refresh));
}

// Drops the connections OnEnable collected, so enabling again starts from an empty list and does
// not pile up a second set.
void FriendsWindowController::OnDisable() { connections_.clear(); }

void FriendsWindowController::OnDestroy() {
    connections_.clear();
    // Clears the record only if it still names this window, so destroying an old window leaves a
    // newer one registered.
    if (S().instance == this) S().instance.Reset();
}

// Maps a click's method name to its action; false tells the caller that the name is not one of
// these five.
bool FriendsWindowController::InvokeClick(std::string_view method) {
    if (method == "CloseClick") CloseClick();
    else if (method == "ShowFriends") Select(Tab::Friends);
    else if (method == "ShowSuggested") Select(Tab::Suggested);
    else if (method == "ShowInvites") Select(Tab::Invites);
    else if (method == "ShowLeaderboard") Select(Tab::Leaderboard);
    else return false;
    return true;
}

void FriendsWindowController::Register(Engine::ComponentRegistry& registry) {
    using W = FriendsWindowController;
    registry.Register<W>("FriendsWindowController")
        .Reference("holder", &W::holder)
        .Reference("friends", &W::friends)
        .Reference("suggested", &W::suggested)
        .Reference("invites", &W::invites)
        .Reference("noSuggestedObj", &W::noSuggestedObj)
        .Reference("leaderboard", &W::leaderboard)
        .Reference("noFriendsLabel", &W::noFriendsLabel)
        .Reference("infoBubble", &W::infoBubble);
}

}  // namespace Quillory::Friends
