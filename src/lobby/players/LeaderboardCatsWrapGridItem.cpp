/*
 * Shows one cat in a selector item and raises Clicked with that cat when the item is clicked.
 */
#include "lobby/players/LeaderboardCatsWrapGridItem.h"

#include "lobby/players/LeaderboardsUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Texture.h"
#include "progress/items/CatItem.h"

namespace Quillory::Lobby {

void LeaderboardCatsWrapGridItem::UpdateContent(const std::shared_ptr<CatItem>& cat) {
    // Stored before the null check, so an item bound to null also stops raising clicks.
    cat_ = cat;
    if (!cat) return;
    if (auto* t = catTexture.Get()) t->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{cat->Icon(), 0, 0}));
    // The selection is read only while binding; after it changes, the mark is right again at the
    // next UpdateContent.
    if (auto* s = selectedObj.Get()) s->SetActive(cat->Id() == LeaderboardsUI::SelectedCatId());
}

void LeaderboardCatsWrapGridItem::OnClick() {
    if (cat_) Clicked.Raise(cat_);
}

bool LeaderboardCatsWrapGridItem::InvokeClick(std::string_view method) {
    // False tells the caller that the method name is not one this item handles.
    if (method != "OnClick") return false;
    OnClick();
    return true;
}

void LeaderboardCatsWrapGridItem::Register(Engine::ComponentRegistry& registry) {
    using I = LeaderboardCatsWrapGridItem;
    registry.Register<I>("LeaderboardCatsWrapGridItem").Reference("catTexture", &I::catTexture).Reference("selectedObj", &I::selectedObj);
}

}  // namespace Quillory::Lobby
