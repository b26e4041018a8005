#pragma once
#include <string>
#include <vector>

#include "combat/visuals/ICombatAmmoBar.h"
#include "match/hud/IAmmoSlots.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/Color.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

class AmmoSlotUI;

// The ammunition bar above the local player: one slot per ammunition slot, painted from the
// controller's slot updates; a refused use blinks it.
class ReloadBarUI : public Engine::Behaviour, public CombatConstructionSystem::ICombatAmmoBar {
  public:
    static constexpr float kSlotScale = 0.35f;
    static constexpr int32_t kSlotWidth = 40;
    static constexpr const char* kAmmoSlotTemplate = "UI/AmmoSlot";

    static void Register(Engine::ComponentRegistry& registry);

    // The template each slot is made from.
    std::string ammoSlotUI = kAmmoSlotTemplate;
    Gui::Color canShootAmmoColor{0.2f, 0.8f, 1.0f, 1.0f};
    Gui::Color chargingAmmoColor{1.0f, 0.6f, 0.1f, 1.0f};
    Engine::Ref<Tweening::UITweener> lowAmmoColorTweener;
    Engine::Ref<Tweening::UITweener> lowAmmoPosTweener;
    Engine::Ref<Tweening::UITweener> lowAmmoScaleTweener;

    // Follows the ammunition (none: stops following); the slots are rebuilt on its next update.
    void Bind(IAmmoSlots* ammo);
    IAmmoSlots* Bound() const { return ammo_.Get(); }
    void Start() override;
    void OnDestroy() override;
    // The end of the low-ammunition animation.
    void OnFinishLowAmmoAnimPlaying();
    bool IsLowAmmoAnimPlaying() const { return lowAmmoPlaying_; }
    bool IsLowAmmoAnimArmed() const { return lowAmmoArmed_; }
    int32_t LowAmmoAnimPlays() const { return lowAmmoPlays_; }

    Render::Color SlotColor(bool charge) const override;
    void PaintSlots(const Render::Color& color, bool charge) override;

    const std::vector<Engine::Ref<AmmoSlotUI>>& Slots() const { return slots_; }
    int32_t BlinkCount() const { return blinks_; }

  private:
    void OnSlotsChanged(const std::vector<float>& fills, float shotCost, bool blocked);
    void OnOutOfAmmo();
    void Rebuild(size_t count);

    // Ammunition that a scene object provides is read only while that object lives.
    Engine::RefTo<IAmmoSlots> ammo_;
    Engine::Connection slotsChanged_;
    Engine::Connection outOfAmmo_;
    std::vector<Engine::Ref<AmmoSlotUI>> slots_;
    // Logged once: the bar then stays as it is.
    bool slotTemplateMissing_ = false;
    int32_t blinks_ = 0;
    // The animation plays at most once between two moments the first slot can shoot.
    bool lowAmmoPlaying_ = false;
    bool lowAmmoArmed_ = true;
    int32_t lowAmmoPlays_ = 0;
};

}  // namespace Quillory::Match
