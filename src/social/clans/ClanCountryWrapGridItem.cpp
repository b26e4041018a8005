/*
 * Shows one country in a row and hands its code to the callback given by the list's owner when the
 * row is tapped.
 */
#include "social/clans/ClanCountryWrapGridItem.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Clans {

void ClanCountryWrapGridItem::SetContent(const CountryRecord& country, bool selected,
                                         std::function<void(const std::string&)> chosen) {
    // Copied, so the row does not depend on the country record after this call.
    code_ = country.code;
    chosen_ = std::move(chosen);
    if (auto* l = label.Get()) l->SetText(country.name + " (" + country.code + ")");
    if (auto* s = selectedObj.Get()) s->SetActive(selected);
}

bool ClanCountryWrapGridItem::InvokeClick(std::string_view method) {
    if (method != "OnClick") return false;
    // A row not yet filled has no callback; its tap still counts as handled.
    if (chosen_) chosen_(code_);
    return true;
}

void ClanCountryWrapGridItem::Register(Engine::ComponentRegistry& registry) {
    using I = ClanCountryWrapGridItem;
    registry.Register<I>("ClanCountryWrapGridItem").Reference("label", &I::label).Reference("selectedObj", &I::selectedObj);
}

}  // namespace Quillory::Clans
