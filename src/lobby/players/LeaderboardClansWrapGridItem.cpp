/*
 * Fills a clan row's labels from the bound entry and marks the local player's clan. The own clan
 * id comes through the controller's links, so the row needs no direct tie to the clans subsystem.
 */
#include "lobby/players/LeaderboardClansWrapGridItem.h"

#include "lobby/players/LeaderboardsController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/localisation/Localization.h"
#include "core/tools/NicknameText.h"

namespace Quillory::Lobby {

void LeaderboardClansWrapGridItem::UpdateContent(const std::shared_ptr<ClansLeaderboardClan>& entry) {
    entry_ = entry;
    if (!entry) return;
    // wrapIndex counts from zero: 0 shows "1", 9 shows "10", and a negative index shows "--".
    if (auto* l = placeLabel.Get()) l->SetText(wrapIndex < 0 ? std::string("--") : std::to_string(wrapIndex + 1));
    if (auto* l = playerName.Get()) l->SetText(NicknameText::StripMarkup(entry->name));
    if (auto* l = membersOrRole.Get()) l->SetText(Localisation::Localization::Format("key_0772", entry->members, 50));
    if (auto* l = trophiesLabel.Get()) l->SetText(std::to_string(entry->score));
    const auto& links = LeaderboardsController::GetLinks();
    // The link may be unset, which gives an empty id. The empty check below then keeps the mark
    // off, even for an entry whose own id is empty.
    const std::string own = links.localClanId ? links.localClanId() : std::string();
    if (auto* mark = myPlayerMarkObj.Get()) mark->SetActive(!own.empty() && entry->id == own);
}

void LeaderboardClansWrapGridItem::OnClick() {}

// The click name is accepted, though a clan row has no action for it.
bool LeaderboardClansWrapGridItem::InvokeClick(std::string_view method) { return method == "OnClick"; }

void LeaderboardClansWrapGridItem::Register(Engine::ComponentRegistry& registry) {
    using I = LeaderboardClansWrapGridItem;
    registry.Register<I>("LeaderboardClansWrapGridItem")
        .Reference("placeLabel", &I::placeLabel)
        .Reference("playerName", &I::playerName)
        .Reference("trophiesLabel", &I::trophiesLabel)
        .Reference("membersOrRole", &I::membersOrRole)
        .Reference("myPlayerMarkObj", &I::myPlayerMarkObj);
}

}  // namespace Quillory::Lobby
