/*
 * Fills a list with one row per country and writes the tapped row's code into the clan it was
 * opened with. Enter keeps the clan and gives each row a callback to Choose, which changes the
 * clan and moves the main window to the form. Closing by the hide click goes back without touching
 * the clan.
 */
#include "social/clans/ClanCountrySelectorView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "progress/config/CountriesCodesStorage.h"
#include "social/clans/ClanCountryWrapGridItem.h"
#include "social/clans/ClansMainWindow.h"
#include "ui/windows/RowList.h"

namespace Quillory::Clans {

void ClanCountrySelectorView::Enter(const std::shared_ptr<Clan>& clan) {
    clan_ = clan;
    gameObject()->SetActive(true);
    const auto& countries = CountriesCodesStorage::Codes();
    auto* list = wrap.Get();
    const auto rows =
        UI::RowList::Rebuild(list ? list->transform() : nullptr, ClanCountryWrapGridItem::kTemplate, countries.size());
    const std::string current = clan ? clan->Country : std::string();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The row index also picks the country, so row order must follow the code list. The
        // callback holds a plain this, so a row must not be tapped after the view is gone.
        if (auto* item = rows[i]->GetComponent<ClanCountryWrapGridItem>())
            item->SetContent(countries[i], countries[i].code == current, [this](const std::string& code) { Choose(code); });
    }
}

void ClanCountrySelectorView::Choose(const std::string& code) {
    if (!clan_) return;
    // Changes the shared clan object itself, and does so before the state change so that the form
    // opens with the new code.
    clan_->Country = code;
    ClansMainWindow::GoToState(ClanWindowState::CreateEditClan, clan_, false);
}

void ClanCountrySelectorView::Exit() { gameObject()->SetActive(false); }

std::string ClanCountrySelectorView::Describe() const {
    const auto* list = wrap.Get();
    return "country chooser: " + std::to_string(list ? list->transform()->childCount() : 0) + " countries" +
           (clan_ ? ", current " + clan_->Country : std::string());
}

bool ClanCountrySelectorView::InvokeClick(std::string_view method) {
    if (method != "OnHideClick") return false;
    ClansMainWindow::GoBack();
    return true;
}

void ClanCountrySelectorView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ClanCountrySelectorView>("ClanCountrySelectorView").Reference("wrap", &ClanCountrySelectorView::wrap);
}

}  // namespace Quillory::Clans
