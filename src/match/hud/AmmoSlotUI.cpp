/*
 * Paints one slot by fill and state. Show picks among three colours, and SetStateColor overwrites
 * two of them, so a repaint lasts through later Show calls; the copies made in Awake are what a
 * caller needs to put the first colours back.
 */
#include "match/hud/AmmoSlotUI.h"

#include "combat/CombatFields.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Quillory::Match {

void AmmoSlotUI::Register(Engine::ComponentRegistry& registry) {
    CombatConstructionSystem::Fields<AmmoSlotUI>(registry, "AmmoSlotUI")
        .Ref("mainWidget", &AmmoSlotUI::mainWidget)
        .Ref("barTexture", &AmmoSlotUI::barTexture)
        .Ref("backgroundTexture", &AmmoSlotUI::backgroundTexture)
        .Ref("specularTexture", &AmmoSlotUI::specularTexture);
}

void AmmoSlotUI::Awake() {
    initialCanShoot_ = canShootAmmoColor;
    initialCharging_ = chargingAmmoColor;
}

void AmmoSlotUI::Show(float fill, float shotCost, bool blocked) {
    if (!barTexture) return;
    barTexture->SetFillAmount(fill);
    // Blocked wins over the fill, and returns before lastFill_ is stored: LastFill gives the last
    // fill shown unblocked.
    if (blocked) {
        SetBarColor(blockedAmmo);
        return;
    }
    // A fill equal to the cost can already shoot: at a cost of 0.25, 0.25 is ready and 0.2 still
    // charges.
    SetBarColor(fill >= shotCost ? canShootAmmoColor : chargingAmmoColor);
    lastFill_ = fill;
}

void AmmoSlotUI::SetBarColor(const Gui::Color& color) {
    if (barTexture) barTexture->SetColor(color);
}

void AmmoSlotUI::SetStateColor(const Gui::Color& color, bool charging) {
    SetBarColor(color);
    (charging ? chargingAmmoColor : canShootAmmoColor) = color;
}

void AmmoSlotUI::UpdateAnchors() {
    // An even width keeps the slot's halves on whole pixels.
    if (mainWidget) mainWidget->SetWidth(2 * (mainWidget->width() / 2));
    for (const auto& sprite : uiSprites)
        if (sprite) sprite->ResetAndUpdateAnchors();
}

}  // namespace Quillory::Match
