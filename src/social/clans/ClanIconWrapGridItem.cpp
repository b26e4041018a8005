/*
 * Shows one logo and reports its number through a stored callback when it is clicked.
 */
#include "social/clans/ClanIconWrapGridItem.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Clans {

void ClanIconWrapGridItem::SetContent(int32_t logo, const Gui::TexturePtr& texture, std::function<void(int32_t)> chosen) {
    logo_ = logo;
    chosen_ = std::move(chosen);
    if (auto* t = icon.Get()) t->SetMainTexture(texture);
}

bool ClanIconWrapGridItem::InvokeClick(std::string_view method) {
    if (method != "OnClick") return false;
    // Before SetContent there is no callback, and calling an empty std::function would throw; the
    // click still counts as handled.
    if (chosen_) chosen_(logo_);
    return true;
}

void ClanIconWrapGridItem::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ClanIconWrapGridItem>("ClanIconWrapGridItem").Reference("icon", &ClanIconWrapGridItem::icon);
}

}  // namespace Quillory::Clans
