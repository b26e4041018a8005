/*
 * Drives the screen for a player without a clan. Entering shows the object and refreshes the
 * suggestions: the last known list is drawn at once, a search goes out, and its result replaces
 * the list. The two buttons only switch the clans window to another state.
 */
#include "social/clans/NoClanWindow.h"

#include "net/AuthorizationManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "social/clans/ClanSearchRequest.h"
#include "social/clans/ClanSearchWrapGridItem.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClansMainWindow.h"
#include "social/clans/ClansService.h"

namespace Quillory::Clans {

void NoClanWindow::Enter(const std::shared_ptr<Clan>&) {
    gameObject()->SetActive(true);
    RefreshSuggestions();
}

void NoClanWindow::Exit() { gameObject()->SetActive(false); }

void NoClanWindow::OnCreateClick() { ClansMainWindow::GoToState(ClanWindowState::CreateEditClan, nullptr, false); }
void NoClanWindow::OnSearchClick() { ClansMainWindow::GoToState(ClanWindowState::SearchClan, nullptr, false); }

void NoClanWindow::RefreshSuggestions() {
    if (ClansController::Instance() && !ClansController::CurrentClan()) {
        // Fills the grid with the earlier suggestions, so it need not wait for the reply.
        ClanSearchWrapGridItem::Fill(searchWrapGrid.Get(), suggestions_);
        RequestSuggestions();
        return;
    }
    // With a clan or without a controller, a result still awaited is no longer wanted.
    found_.Disconnect();
}

void NoClanWindow::RequestSuggestions() {
    // Connected before the request is made, so even an immediate result is caught.
    found_ = ClanSearchRequest::ClansFound().Add(
        [this](const std::vector<std::shared_ptr<Clan>>& clans) { OnSuggestions(clans); });
    const auto* auth = AuthorizationManager::InstanceOrNull();
    // Without an authorization manager the search goes out with an empty country.
    ClansService::Instance().Search().Request(auth ? auth->Country() : std::string());
}

void NoClanWindow::OnSuggestions(const std::vector<std::shared_ptr<Clan>>& clans) {
    // One result per request: ClansFound is shared, and later searches must not overwrite the
    // suggestions.
    found_.Disconnect();
    suggestions_ = clans;
    ClanSearchWrapGridItem::Fill(searchWrapGrid.Get(), suggestions_);
}

std::string NoClanWindow::Describe() const {
    const std::string rows = ClanSearchWrapGridItem::DescribeRows(searchWrapGrid.Get());
    return "suggestions: " + (rows.empty() ? std::string("none") : rows);
}

// Maps a click's method name to its handler; an unknown name returns false and does nothing.
bool NoClanWindow::InvokeClick(std::string_view method) {
    if (method == "OnCreateClick") OnCreateClick();
    else if (method == "OnSearchClick") OnSearchClick();
    else if (method == "RefreshSuggestions") RefreshSuggestions();
    else return false;
    return true;
}

void NoClanWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<NoClanWindow>("NoClanWindow").Reference("searchWrapGrid", &NoClanWindow::searchWrapGrid);
}

}  // namespace Quillory::Clans
