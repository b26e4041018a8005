/*
 * Turns a list of clans into numbered rows and handles a tap on one of them. Fill ranks the clans,
 * rebuilds the rows from the template and hands each row its clan and position through SetContent.
 * The row keeps both, so that OnClick and Describe work later without the list. DescribeRows reads
 * the same rows back as text.
 */
#include "social/clans/ClanSearchWrapGridItem.h"

#include "ui/windows/RowList.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/localisation/Localization.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClansMainWindow.h"
#include "core/tools/NicknameText.h"

namespace Quillory::Clans {

namespace {
// A label reference that resolves to nothing is skipped, so a template without one of the labels
// still shows the others.
void Put(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
}  // namespace

void ClanSearchWrapGridItem::SetContent(int32_t position, const std::shared_ptr<Clan>& clan) {
    // Returns before anything is stored, so a row given no clan keeps its earlier content.
    if (!clan) return;
    clan_ = clan;
    position_ = position;
    const std::string members = std::to_string(clan->MembersCount());
    Put(indexLabel, std::to_string(position));
    Put(clanNameLabel, NicknameText::StripMarkup(clan->Name()));
    Put(clanTrophyLabel, std::to_string(clan->Trophies()));
    Put(capacityLabel, Localisation::Localization::Format("key_0091", members, std::to_string(clan->Limit())));
    Put(countPlayerOnlineLabel, members + " " + Localisation::Localization::Get("key_0324"));
}

std::string ClanSearchWrapGridItem::Describe() const {
    if (!clan_) return "(empty)";
    return std::to_string(position_) + ". " + NicknameText::StripMarkup(clan_->Name()) + " " +
           std::to_string(clan_->Trophies()) + " trophies, " + std::to_string(clan_->MembersCount()) + "/" +
           std::to_string(clan_->Limit());
}

void ClanSearchWrapGridItem::OnClick() {
    if (!clan_) return;
    // CurrentClan is null without a clan or below the unlock level; the tapped clan's page then
    // opens like any other.
    const auto own = ClansController::CurrentClan();
    if (own && own->Id() == clan_->Id()) {
        ClansMainWindow::ShowInfo("key_0706");
        return;
    }
    ClansMainWindow::ShowClan(clan_);
}

bool ClanSearchWrapGridItem::InvokeClick(std::string_view method) {
    // False tells the caller that the name belongs to no click of this row.
    if (method != "OnClick") return false;
    OnClick();
    return true;
}

std::vector<std::shared_ptr<Clan>> ClanSearchWrapGridItem::Ranked(std::vector<std::shared_ptr<Clan>> clans) {
    // The nulls must go first, because the comparison below dereferences both clans.
    std::erase(clans, nullptr);
    std::stable_sort(clans.begin(), clans.end(), [](const auto& a, const auto& b) { return a->Trophies() > b->Trophies(); });
    return clans;
}

void ClanSearchWrapGridItem::Fill(Engine::GameObject* list, const std::vector<std::shared_ptr<Clan>>& clans) {
    if (!list) return;
    // Clans with 300, 500 and 400 trophies become rows 1, 2 and 3 with 500, 400 and 300. Nulls are
    // gone before the rows are counted, so they leave no gap in the positions.
    const auto ranked = Ranked(clans);
    const auto rows = UI::RowList::Rebuild(list->transform(), kTemplate, ranked.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        if (auto* item = rows[i]->GetComponent<ClanSearchWrapGridItem>()) item->SetContent(static_cast<int32_t>(i + 1), ranked[i]);
    }
}

std::string ClanSearchWrapGridItem::DescribeRows(const Engine::GameObject* list) {
    std::string text;
    if (!list) return text;
    const auto* parent = list->transform();
    for (int32_t i = 0; i < parent->childCount(); ++i) {
        const auto* item = parent->GetChild(i)->gameObject()->GetComponent<ClanSearchWrapGridItem>();
        // Children without this component are passed over, and the separator is added only once
        // some text exists: two rows give "1. A 500 trophies, 10/50; 2. B 400 trophies, 8/50".
        if (item) text += (text.empty() ? "" : "; ") + item->Describe();
    }
    return text;
}

void ClanSearchWrapGridItem::Register(Engine::ComponentRegistry& registry) {
    using I = ClanSearchWrapGridItem;
    registry.Register<I>("ClanSearchWrapGridItem")
        .Reference("indexLabel", &I::indexLabel)
        .Reference("clanNameLabel", &I::clanNameLabel)
        .Reference("clanTrophyLabel", &I::clanTrophyLabel)
        .Reference("capacityLabel", &I::capacityLabel)
        .Reference("countPlayerOnlineLabel", &I::countPlayerOnlineLabel);
}

}  // namespace Quillory::Clans
