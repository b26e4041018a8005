#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/ui/Color.h"

namespace Gui {
class Sprite;
class Widget;
}  // namespace Gui

namespace Quillory::Match {

// One slot of the reload bar: its fill and the colour of its state.
class AmmoSlotUI : public Engine::Behaviour {
  public:
    Gui::Widget* mainWidget = nullptr;
    Gui::Sprite* barTexture = nullptr;
    Gui::Sprite* backgroundTexture = nullptr;
    Gui::Sprite* specularTexture = nullptr;
    Gui::Color canShootAmmoColor{0.2f, 0.8f, 1.0f, 1.0f};
    Gui::Color chargingAmmoColor{1.0f, 0.6f, 0.1f, 1.0f};
    Gui::Color blockedAmmo = Gui::Color::Grey();
    std::vector<Gui::Widget*> uiSprites;

    // Saves the colours a blink restores.
    void Awake() override;

    void Show(float fill, float shotCost, bool blocked);
    void SetBarColor(const Gui::Color& color);
    // Paints the bar and replaces the charging colour (charging) or the can-shoot colour.
    void SetStateColor(const Gui::Color& color, bool charging);
    void UpdateAnchors();

    const Gui::Color& CanShootColor() const { return canShootAmmoColor; }
    const Gui::Color& ChargingColor() const { return chargingAmmoColor; }
    const Gui::Color& InitialCanShootColor() const { return initialCanShoot_; }
    const Gui::Color& InitialChargingColor() const { return initialCharging_; }
    float LastFill() const { return lastFill_; }

  private:
    float lastFill_ = 0;
    Gui::Color initialCanShoot_;
    Gui::Color initialCharging_;
};

}  // namespace Quillory::Match
