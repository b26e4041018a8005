/*
 * Fills the pop-up from an inventory item and shows it. The icon comes from the item itself, while
 * the texts are looked up by the item's name in the ability storage and then localised. Visibility
 * is that of the container, which Show switches on as its last step and CloseWindow switches off.
 */
#include "lobby/characters/CatAbilityInfoUI.h"

#include "abilities/AbilitiesInfoStorage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/localisation/Localization.h"
#include "progress/items/InventoryItem.h"

namespace Quillory::Lobby {

void CatAbilityInfoUI::Show(const std::shared_ptr<InventoryItem>& ability) {
    // A null ability leaves the pop-up as it was, open or closed.
    if (!ability) return;
    if (Gui::UITexture* t = abilityTexture.Get()) {
        t->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{ability->Icon(), 0, 0}));
    }
    const auto* storage = Abilities::AbilitiesInfoStorage::Instance();
    // A missing storage and an unknown ability name both give null here; the pop-up then opens
    // with the new icon and the labels untouched.
    if (const auto* info = storage ? storage->GetAbilityInfo(ability->Name()) : nullptr) {
        // An empty key is skipped, so the label keeps its text instead of being set from a lookup
        // without a key.
        if (!info->abilityNameLocKey.empty() && abilityNameLabel)
            abilityNameLabel->SetText(Localisation::Localization::Get(info->abilityNameLocKey));
        if (!info->fullDescriptionLocKey.empty() && abilityDescriptionLabel)
            abilityDescriptionLabel->SetText(Localisation::Localization::Get(info->fullDescriptionLocKey));
    }
    if (Engine::GameObject* c = container.Get()) c->SetActive(true);
}

void CatAbilityInfoUI::CloseWindow() {
    if (Engine::GameObject* c = container.Get()) c->SetActive(false);
}

bool CatAbilityInfoUI::InvokeClick(std::string_view method) {
    if (method != "CloseWindow") return false;
    CloseWindow();
    return true;
}

void CatAbilityInfoUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CatAbilityInfoUI>("CatAbilityInfoUI")
        .Reference("container", &CatAbilityInfoUI::container)
        .Reference("abilityNameLabel", &CatAbilityInfoUI::abilityNameLabel)
        .Reference("abilityDescriptionLabel", &CatAbilityInfoUI::abilityDescriptionLabel)
        .Reference("abilityTexture", &CatAbilityInfoUI::abilityTexture);
}

}  // namespace Quillory::Lobby
