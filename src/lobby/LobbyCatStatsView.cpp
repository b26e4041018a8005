/*
 * Fills the labels with the selected cat's name, level, rank and trophies. The figures are
 * inventory counts of three item ids, each looked up with the cat as owner. A new selection, a
 * change of an item owned by that cat or a change of language redraws everything.
 */
#include "lobby/LobbyCatStatsView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/localisation/Localization.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"

namespace Quillory::Lobby {

namespace {
constexpr int32_t kCatLevel = 6003;
constexpr int32_t kCatRank = 2003;
constexpr int32_t kCatTrophies = 7003;

// The same item id is counted separately for each owner, so the owner must be set before the count
// is asked for; without it the figure would not be this cat's.
int32_t OwnedBy(int32_t id, int32_t owner) {
    auto reference = ItemParams::Create(id);
    reference->SetOwner(owner);
    return InventoryManager::Instance().GetCount(*reference);
}
}  // namespace

void LobbyCatStatsView::Awake() {
    Keep(Player::MyPlayerInfo::SelectedCharacterChanged().Add([this] { Redraw(); }));
    Keep(InventoryManager::Instance().ItemChanged.Add([this](const ItemParamsPtr& item) {
        const auto cat = Player::MyPlayerInfo::SelectedCatItem();
        // The selection is read at the time of the change, so items of other cats cause no redraw.
        if (item && cat && item->Owner() == cat->Id()) Redraw();
    }));
    Keep(Localisation::Localization::AddLanguageChangedHandler([this] { Redraw(); }));
    Redraw();
}

void LobbyCatStatsView::Redraw() {
    const auto cat = Player::MyPlayerInfo::SelectedCatItem();
    // With no cat selected the labels keep their last texts.
    if (!cat) return;
    if (Gui::Label* l = nameLabel.Get()) l->SetText(cat->LocalizedName());
    if (Gui::Label* l = levelLabel.Get()) l->SetText(std::to_string(OwnedBy(kCatLevel, cat->Id())));
    if (Gui::Label* l = rankLabel.Get()) l->SetText(std::to_string(OwnedBy(kCatRank, cat->Id())));
    if (Gui::Label* l = trophiesLabel.Get()) l->SetText(std::to_string(OwnedBy(kCatTrophies, cat->Id())));
}

void LobbyCatStatsView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LobbyCatStatsView>("LobbyCatStatsView")
        .Reference("nameLabel", &LobbyCatStatsView::nameLabel)
        .Reference("levelLabel", &LobbyCatStatsView::levelLabel)
        .Reference("rankLabel", &LobbyCatStatsView::rankLabel)
        .Reference("trophiesLabel", &LobbyCatStatsView::trophiesLabel);
}

}  // namespace Quillory::Lobby
