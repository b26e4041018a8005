/*
 * Fills a grid from the clan logo table and sends the tapped logo back to the clan form. Enter
 * keeps the shared clan and gives the items a callback into Choose, which writes the logo into
 * that clan and switches state with it. OnHideClick goes back without setting a logo.
 */
#include "social/clans/ClanIconSelectorView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "social/clans/ClanIconWrapGridItem.h"
#include "social/clans/ClansMainWindow.h"
#include "ui/windows/RowList.h"

namespace Quillory::Clans {

void ClanIconSelectorView::Enter(const std::shared_ptr<Clan>& clan) {
    clan_ = clan;
    gameObject()->SetActive(true);
    const auto& logos = Clan::LogoTable();
    auto* list = wrap.Get();
    const auto rows = UI::RowList::Rebuild(list ? list->transform() : nullptr, ClanIconWrapGridItem::kTemplate, logos.size());
    auto it = logos.begin();
    // Rows and logos are paired by position, and the loop stops at the end of the shorter, so
    // neither runs past its end.
    for (size_t i = 0; i < rows.size() && it != logos.end(); ++i, ++it) {
        if (auto* item = rows[i]->GetComponent<ClanIconWrapGridItem>())
            item->SetContent(it->first, it->second, [this](int32_t logo) { Choose(logo); });
    }
}

void ClanIconSelectorView::Choose(int32_t logo) {
    // Null until Enter has been given a clan; there is then nothing to write the logo to.
    if (!clan_) return;
    clan_->SetLogo(logo);
    ClansMainWindow::GoToState(ClanWindowState::CreateEditClan, clan_, false);
}

void ClanIconSelectorView::Exit() { gameObject()->SetActive(false); }

std::string ClanIconSelectorView::Describe() const {
    const auto* list = wrap.Get();
    return "logo chooser: " + std::to_string(list ? list->transform()->childCount() : 0) + " logos" +
           (clan_ ? ", current " + std::to_string(clan_->LogoIndex()) : std::string());
}

bool ClanIconSelectorView::InvokeClick(std::string_view method) {
    if (method != "OnHideClick") return false;
    ClansMainWindow::GoBack();
    return true;
}

void ClanIconSelectorView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ClanIconSelectorView>("ClanIconSelectorView").Reference("wrap", &ClanIconSelectorView::wrap);
}

}  // namespace Quillory::Clans
