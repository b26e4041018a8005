/*
 * Decides whether a cat suggestion appears over a squad element and puts that cat's icon in the
 * texture. ShouldShow picks one entry from the suggestions filed under memberId_ and keeps its cat
 * id for ShownCat.
 */
#include "social/party/SquadCatRecomendationPanel.h"

#include "progress/inventory/InventoryManager.h"
#include "progress/items/InventoryItem.h"
#include "progress/slots/base/MyPlayerInfo.h"

namespace Quillory::Party {

bool SquadCatRecomendationPanel::ShouldShow(const SquadInfo& squad) {
    if (Showing()) return false;
    const auto& all = squad.data.catRecommendations;
    const auto entry = all.find(memberId_);
    if (entry == all.end() || entry->second.empty()) return false;
    const std::string me = MyPlayerInfo::PlayerId();
    int32_t cat = 0;
    if (memberId_ == me) {
        // Entries map the suggesting player's id to a cat id; the emptiness check above makes
        // begin() valid.
        cat = entry->second.begin()->second;
    } else {
        const auto mine = entry->second.find(me);
        if (mine == entry->second.end()) return false;
        cat = mine->second;
    }
    // Stored before the inventory lookup, so the id is kept even if no item is found and the
    // texture stays unchanged.
    shownCat_ = cat;
    if (auto item = InventoryManager::Instance().GetById(cat)) {
        if (auto* t = _texture.Get()) t->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{item->Icon(), 0, 0}));
    }
    return true;
}

void SquadCatRecomendationPanel::Register(Engine::ComponentRegistry& registry) {
    using B = SquadCatRecomendationPanel;
    auto type = registry.Register<B>("SquadCatRecomendationPanel");
    RegisterFields(type);
    type.Reference("_texture", &B::_texture);
}

}  // namespace Quillory::Party
