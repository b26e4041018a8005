/*
 * Fills a player row's labels from the bound entry, marks the local player's row and opens another
 * player's profile on a click. InvokeClick leads from the click's method name to OnClick.
 */
#include "lobby/players/LeaderboardTrophiesWrapGridItem.h"

#include "lobby/players/LeaderboardsUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "core/tools/NicknameText.h"

namespace Quillory::Lobby {

void LeaderboardTrophiesWrapGridItem::UpdateContent(const std::shared_ptr<TrophiesLeaderboardPlayer>& entry) {
    // Kept even when null, so that a click on an unbound row does nothing.
    entry_ = entry;
    if (!entry) return;
    // The place is the zero-based row index plus one: index 0 shows "1". A negative index shows
    // "--".
    if (auto* l = placeLabel.Get()) l->SetText(wrapIndex < 0 ? std::string("--") : std::to_string(wrapIndex + 1));
    // Remote names reach a mark-up label: shown as plain text.
    if (auto* l = playerName.Get()) l->SetText(NicknameText::StripMarkup(entry->name));
    if (auto* l = trophiesLabel.Get()) l->SetText(std::to_string(entry->score));
    if (auto* mark = myPlayerMarkObj.Get()) mark->SetActive(entry->id == Quillory::MyPlayerInfo::PlayerId());
}

void LeaderboardTrophiesWrapGridItem::OnClick() {
    // The own row is not clickable; the test is the same id comparison that sets the own mark.
    if (!entry_ || entry_->id == Quillory::MyPlayerInfo::PlayerId()) return;
    LeaderboardsUI::OpenPlayerProfile(entry_->id, entry_->name);
}

bool LeaderboardTrophiesWrapGridItem::InvokeClick(std::string_view method) {
    // Other names are left to the caller, which learns from false that nothing was done.
    if (method != "OnClick") return false;
    OnClick();
    return true;
}

void LeaderboardTrophiesWrapGridItem::Register(Engine::ComponentRegistry& registry) {
    using I = LeaderboardTrophiesWrapGridItem;
    registry.Register<I>("LeaderboardTrophiesWrapGridItem")
        .Reference("placeLabel", &I::placeLabel)
        .Reference("playerName", &I::playerName)
        .Reference("trophiesLabel", &I::trophiesLabel)
        .Reference("myPlayerMarkObj", &I::myPlayerMarkObj);
}

}  // namespace Quillory::Lobby
