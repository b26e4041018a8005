#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Color.h"

namespace Engine {
class ComponentRegistry;
}
namespace Gui {
class Sprite;
class Widget;
}  // namespace Gui

namespace Quillory::Match {

// One slot of the reload bar: its fill and the colour of its state.
class AmmoSlotUI : public Engine::Behaviour {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Widget> mainWidget;
    Engine::Ref<Gui::Sprite> barTexture;
    Engine::Ref<Gui::Sprite> backgroundTexture;
    Engine::Ref<Gui::Sprite> specularTexture;
    Gui::Color canShootAmmoColor{0.2f, 0.8f, 1.0f, 1.0f};
    Gui::Color chargingAmmoColor{1.0f, 0.6f, 0.1f, 1.0f};
    Gui::Color blockedAmmo = Gui::Color::Grey();
    std::vector<Engine::Ref<Gui::Widget>> uiSprites;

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
