/*
 * Draws one ability and passes clicks on to the panel that filled the button. SetAbility stores
 * the panel, ability and slot, then sets the icon and, for buttons that are not slot buttons, the
 * background that shows the ability's state. The highlight is switched by the panel, which knows
 * what was selected before.
 */
#include "lobby/characters/CatInfoAbilityUIButton.h"

#include "abilities/AbilitiesManager.h"
#include "lobby/characters/CatInfoAbilitiesUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "progress/items/InventoryItem.h"

namespace Quillory::Lobby {

namespace {
// Needs at least three numbers and uses alpha 1 without a fourth, so [0, 0, 1] becomes {0, 0, 1,
// 1}. Anything else gives white, which replaces the field's default.
Gui::Color ReadColor(const Engine::Json& j) {
    if (!j.is_array() || j.size() < 3) return Gui::Color::White();
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
}
}  // namespace

void CatInfoAbilityUIButton::SetAbility(CatInfoAbilitiesUI* panel, const std::shared_ptr<InventoryItem>& ability,
                                        int32_t slot) {
    panel_ = panel;
    ability_ = ability;
    slot_ = slot;
    // A refilled button starts without a highlight, so the panel must call SetSelected after
    // SetAbility, not before.
    SetSelected(false);
    if (Gui::UITexture* t = abilityTexture.Get()) {
        t->SetMainTexture(ability ? std::make_shared<const Gui::Texture>(Gui::Texture{ability->Icon(), 0, 0}) : nullptr);
    }
    if (isSlotButton) return;
    // Hidden first because the button is reused; only the level lock branch shows it again.
    if (Engine::GameObject* block = lvlBlockGO.Get()) block->SetActive(false);
    Gui::Sprite* sprite = abilityFontSprite.Get();
    // The service answers for any character: every ability may be equipped.
    if (!ability || AbilitiesManager::CanEquipAbility(0, ability->Id())) {
        if (sprite) {
            sprite->SetSpriteName(avaliableOrLockedFontName);
            sprite->SetColor(avaliableForEquipAbilityColor);
        }
    } else if (panel && panel->IsLockedByLevel(ability)) {
        if (Engine::GameObject* block = lvlBlockGO.Get()) block->SetActive(true);
        if (sprite) {
            sprite->SetSpriteName(avaliableOrLockedFontName);
            sprite->SetColor(lockedAbilityColor);
        }
    } else if (sprite) {
        sprite->SetSpriteName(canGetFromChestFontName);
        sprite->SetColor(canGetFromChestAbilityColor);
    }
}

void CatInfoAbilityUIButton::SetSelected(bool on) {
    if (Engine::GameObject* f = selectedFontGO.Get()) f->SetActive(on);
}

void CatInfoAbilityUIButton::OnClick() {
    // The button does not highlight itself, because the panel must also clear the previous
    // selection. Before SetAbility has supplied a panel, a click does nothing.
    if (auto* panel = panel_.Get()) panel->Select(this);
}

bool CatInfoAbilityUIButton::InvokeClick(std::string_view method) {
    if (method != "OnClick") return false;
    OnClick();
    return true;
}

void CatInfoAbilityUIButton::Register(Engine::ComponentRegistry& registry) {
    using B = CatInfoAbilityUIButton;
    registry.Register<B>("CatInfoAbilityUIButton")
        .Field("isSlotButton", &B::isSlotButton)
        .Reference("abilityTexture", &B::abilityTexture)
        .Reference("abilityFontSprite", &B::abilityFontSprite)
        .Reference("selectedFontGO", &B::selectedFontGO)
        .Reference("lvlBlockGO", &B::lvlBlockGO)
        .Reference("lvlBlockLabel", &B::lvlBlockLabel)
        .Setter("avaliableForEquipAbilityColor", [](B& b, const Engine::Json& j) { b.avaliableForEquipAbilityColor = ReadColor(j); })
        .Setter("lockedAbilityColor", [](B& b, const Engine::Json& j) { b.lockedAbilityColor = ReadColor(j); })
        .Setter("canGetFromChestAbilityColor", [](B& b, const Engine::Json& j) { b.canGetFromChestAbilityColor = ReadColor(j); })
        .Field("canGetFromChestFontName", &B::canGetFromChestFontName)
        .Field("avaliableOrLockedFontName", &B::avaliableOrLockedFontName);
}

}  // namespace Quillory::Lobby
