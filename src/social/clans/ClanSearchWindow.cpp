/*
 * Runs the clan search page: submitted text enables the button, a click sends the search, and the
 * reply fills the grid. The listener for results is connected per search and dropped on the first
 * reply, so the page does not react to results it did not ask for. lastSearch_ outlives Exit.
 */
#include "social/clans/ClanSearchWindow.h"

#include "platform/engine/ComponentRegistry.h"
#include "social/clans/ClanSearchWrapGridItem.h"
#include "social/clans/ClanTextSearchRequest.h"
#include "social/clans/ClansMainWindow.h"
#include "social/clans/ClansService.h"

namespace Quillory::Clans {

void ClanSearchWindow::Awake() {
    if (auto* input = searchInput.Get())
        Keep(input->onSubmit.Add([this](const std::string& text) { OnInputSubmitted(text); }));
}

// Each visit starts with an empty grid, a disabled button and the "not found" notice hidden; the
// clan passed in is not used.
void ClanSearchWindow::Enter(const std::shared_ptr<Clan>&) {
    gameObject()->SetActive(true);
    ClanSearchWrapGridItem::Fill(searchWrapGrid.Get(), {});
    if (auto* button = searchButton.Get()) button->SetIsEnabled(false);
    if (auto* none = clansNotFound.Get()) none->SetActive(false);
}

void ClanSearchWindow::Exit() {
    if (auto* input = searchInput.Get()) input->SetValue(std::string(), false);
    gameObject()->SetActive(false);
}

void ClanSearchWindow::OnInputSubmitted(const std::string& text) {
    if (auto* button = searchButton.Get()) button->SetIsEnabled(!text.empty());
}

void ClanSearchWindow::OnSearchClick() {
    auto* input = searchInput.Get();
    if (!input) return;
    // A click on an empty field only puts the previous search text back; it takes another click to
    // search for it.
    if (input->value().empty()) {
        input->SetValue(lastSearch_, false);
        return;
    }
    lastSearch_ = input->value();
    // Connected before the search is sent, so that results raised during the call are not missed.
    found_ = ClanTextSearchRequest::ClansFound().Add(
        [this](const std::vector<std::shared_ptr<Clan>>& clans) { OnFound(clans); });
    ClansService::Instance().TextSearch().Search(lastSearch_);
}

void ClanSearchWindow::OnFound(const std::vector<std::shared_ptr<Clan>>& clans) {
    found_.Disconnect();
    // Set on each reply, which also hides the notice again once a later search finds clans.
    if (auto* none = clansNotFound.Get()) none->SetActive(clans.empty());
    ClanSearchWrapGridItem::Fill(searchWrapGrid.Get(), clans);
}

void ClanSearchWindow::OnBackClick() { ClansMainWindow::GoBack(); }

std::string ClanSearchWindow::Describe() const {
    const std::string rows = ClanSearchWrapGridItem::DescribeRows(searchWrapGrid.Get());
    const auto* none = clansNotFound.Get();
    // With no rows, the visible notice tells a search that found nothing from a page with no
    // results yet.
    return "search \"" + lastSearch_ + "\": " +
           (rows.empty() ? std::string(none && none->activeSelf() ? "no clan found" : "no results") : rows);
}

bool ClanSearchWindow::InvokeClick(std::string_view method) {
    if (method == "OnSearchClick") OnSearchClick();
    else if (method == "OnBackClick") OnBackClick();
    else return false;
    return true;
}

void ClanSearchWindow::Register(Engine::ComponentRegistry& registry) {
    using W = ClanSearchWindow;
    registry.Register<W>("ClanSearchWindow")
        .Reference("searchInput", &W::searchInput)
        .Reference("searchButton", &W::searchButton)
        .Reference("clansNotFound", &W::clansNotFound)
        .Reference("searchWrapGrid", &W::searchWrapGrid);
}

}  // namespace Quillory::Clans
