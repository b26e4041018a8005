/*
 * Builds the chat view's list from the local store and hands typed text to ClanChatMessages. Awake
 * ties Redraw to the store's and the sender's changed events, so received and sent messages reach
 * the screen by the same path. Redraw merges text, service and pending messages into displayed_,
 * sets the unread count from the result and fills the grid. It also asks for players it has no
 * data on, and OnPlayersUpdated redraws when the answer concerns a service line on display. Hidden
 * windows skip all of this, so Enter activates the object before it redraws.
 */
#include "social/chat/ClanChatWindow.h"

#include <algorithm>
#include <unordered_set>

#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/chat/ClanChatController.h"
#include "social/chat/ClanChatMessages.h"
#include "social/chat/ClanLocalStore.h"
#include "social/chat/ClanMessageItem.h"
#include "social/clans/ClanCurrentWindow.h"
#include "social/clans/ClanMember.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClansMainWindow.h"

namespace Quillory::Chat {

namespace {

// A join request the player may still answer: not a plain member, and the clan still holds it.
bool ShowsRequest(const ClanServiceMessage& message, const std::shared_ptr<Clans::Clan>& clan) {
    if (!clan) return false;
    // RoleOf gives a plain number, so it is cast to the enum before the comparison.
    if (static_cast<Clans::ClanMember::Role>(clan->RoleOf(MyPlayerInfo::PlayerId())) == Clans::ClanMember::Role::Member)
        return false;
    const auto& requests = clan->Requests();
    // The store may still hold a request that has since been answered; checking the clan's own
    // list keeps such a line off the screen. A message without a target never matches.
    return message.TargetID && std::any_of(requests.begin(), requests.end(),
                                           [&](const Clans::ClanNotice& r) { return r.id == *message.TargetID; });
}

}  // namespace

// Static, so it can be asked before any window exists: a missing main window or page simply gives
// false.
bool ClanChatWindow::IsVisible() {
    const auto* window = Clans::ClansMainWindow::Instance();
    const auto* page = window ? window->clanWindow.Get() : nullptr;
    return page && page->gameObject()->activeInHierarchy() && page->enabled();
}

void ClanChatWindow::Awake() {
    if (auto* input = chatInput.Get()) {
        input->submitOnUnselect = true;
        // The submit event and the send button share one handler. It empties the field, so a
        // second call right after the first finds no text.
        connections_.push_back(input->onSubmit.Add([this](const std::string&) { U_SendBtnClicked(); }));
    }
    // These handlers capture this, so their connections must not outlive the window; OnDestroy
    // clears them.
    connections_.push_back(ClanLocalStore::Instance().Changed().Add([this] { Redraw(); }));
    connections_.push_back(ClanChatMessages::Instance().Changed().Add([this] { Redraw(); }));
    connections_.push_back(Clans::ClansController::ClanChanged().Add(&ClanChatController::ClearChat));
    connections_.push_back(Clans::ClansController::ClanUpdated().Add(&ClanChatController::ClearChat));
    if (Lobby::PlayersInfoService::Exists()) {
        connections_.push_back(
            Lobby::PlayersInfoService::PlayersUpdated().Add([this](const std::vector<std::string>& ids) { OnPlayersUpdated(ids); }));
    }
}

void ClanChatWindow::OnDestroy() {
    ClanLocalStore::Instance().Save();
    connections_.clear();
}

void ClanChatWindow::Enter(const std::shared_ptr<Clans::Clan>&) {
    gameObject()->SetActive(true);
    Redraw();
}

void ClanChatWindow::Exit() { gameObject()->SetActive(false); }

void ClanChatWindow::Redraw() {
    // The list fills only while shown; entering the view redraws.
    if (!gameObject()->activeInHierarchy()) return;
    // The store's lists are read by reference and displayed_ is rebuilt from nothing on each call,
    // so no line from an earlier clan or state can linger.
    auto& store = ClanLocalStore::Instance();
    displayed_.clear();
    std::vector<std::string> missing;
    std::unordered_set<std::string> seen;
    const bool players = Lobby::PlayersInfoService::Exists();
    // Collects each id at most once and only if its player data is absent: for senders A, B, A
    // with B already known, missing ends up holding just A.
    auto want = [&](const std::optional<std::string>& id) {
        if (!id || id->empty() || !seen.insert(*id).second) return;
        if (players && Lobby::PlayersInfoService::Instance().Infos.count(*id) == 0) missing.push_back(*id);
    };
    for (const auto& m : store.Messages()) want(m->SenderID);
    for (const auto& m : store.ServiceMessages()) want(m->TargetID);
    // One request covers all the missing ids. The list is drawn now without waiting; the data
    // comes later through OnPlayersUpdated.
    if (players && !missing.empty()) Lobby::PlayersInfoService::Instance().RequestPlayers(missing);
    const auto clan = Clans::ClansController::CurrentClan();
    displayed_.insert(displayed_.end(), store.Messages().begin(), store.Messages().end());
    for (const auto& m : store.ServiceMessages()) {
        // A skipped request stays in the store, so it can appear on a later redraw if the player's
        // role changes.
        if (m->Action == ClanServiceAction::RequestToJoin && !ShowsRequest(*m, clan)) continue;
        displayed_.push_back(m);
    }
    displayed_.insert(displayed_.end(), store.PendingMessages().begin(), store.PendingMessages().end());
    // Larger times come first: 10, 30, 20 becomes 30, 20, 10. The sort is stable, so lines with
    // equal times keep the order of insertion: text, service, pending.
    std::stable_sort(displayed_.begin(), displayed_.end(),
                     [](const auto& a, const auto& b) { return a->TimeStamp > b->TimeStamp; });
    // Replaces the store's running count with the unread lines actually listed, so skipped join
    // requests do not count. SetUnreadCount does not raise Changed, so this cannot start another
    // redraw.
    store.SetUnreadCount(static_cast<int32_t>(
        std::count_if(displayed_.begin(), displayed_.end(), [](const auto& m) { return !m->HasRead; })));
    auto* grid = chatWrapGrid.Get();
    if (!grid) return;
    grid->SetContent(displayed_, false, true);
    // Scrolling needs at least one item; index 0 below is the newest line.
    if (displayed_.empty()) return;
    grid->ScrollToCenterOnItem(grid->ToDisplayIndex(0));
    if (auto* p = panel.Get()) p->ResetAndUpdateAnchors();
}

void ClanChatWindow::OnPlayersUpdated(const std::vector<std::string>& ids) {
    const bool any = std::any_of(displayed_.begin(), displayed_.end(), [&](const auto& m) {
        // The cast yields null for text messages, so only service lines that name one of the
        // updated players cause a redraw.
        const auto* service = dynamic_cast<const ClanServiceMessage*>(m.get());
        return service && service->TargetID && std::find(ids.begin(), ids.end(), *service->TargetID) != ids.end();
    });
    if (any) Redraw();
}

void ClanChatWindow::U_SendBtnClicked() {
    auto* input = chatInput.Get();
    if (!input) return;
    // The text is copied before the field is cleared below; the other order would send an empty
    // string.
    const std::string text = input->value();
    // The input empties in every case, also when the text is refused.
    input->SetValue(std::string(), false);
    if (ClanChatMessages::Instance().Compose(text, true)) Redraw();
}

void ClanChatWindow::U_Back() { Clans::ClansMainWindow::GoBack(); }

std::string ClanChatWindow::Describe() const {
    std::string lines;
    if (const auto* grid = chatWrapGrid.Get()) {
        std::vector<const ClanMessageItem*> items;
        for (auto* view : grid->Views()) {
            const auto* item = dynamic_cast<const ClanMessageItem*>(view);
            // The grid reuses its items, so inactive ones are left out and the rest are put in
            // list order by wrapIndex.
            if (item && item->gameObject()->activeSelf()) items.push_back(item);
        }
        std::stable_sort(items.begin(), items.end(), [](const auto* a, const auto* b) { return a->wrapIndex < b->wrapIndex; });
        for (const auto* item : items) lines += (lines.empty() ? "" : "; ") + item->Describe();
    }
    // The line count covers the whole list, while the descriptions cover just the items the grid
    // has active, so there can be fewer of them.
    return "clan chat, " + std::to_string(displayed_.size()) + " line(s), " +
           std::to_string(ClanLocalStore::Instance().UnreadCount()) + " unread" + (lines.empty() ? "" : ": " + lines);
}

bool ClanChatWindow::InvokeClick(std::string_view method) {
    if (method == "U_SendBtnClicked") U_SendBtnClicked();
    else if (method == "U_Back") U_Back();
    else return false;
    // True means the name was known and its handler ran, not that a message was sent.
    return true;
}

void ClanChatWindow::Register(Engine::ComponentRegistry& registry) {
    using W = ClanChatWindow;
    registry.Register<W>("ClanChatWindow")
        .Reference("chatWrapGrid", &W::chatWrapGrid)
        .Reference("chatInput", &W::chatInput)
        .Reference("panel", &W::panel);
}

}  // namespace Quillory::Chat
