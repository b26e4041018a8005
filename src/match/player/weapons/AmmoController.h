/*
 * Holds the ammunition state of one character and offers it to slot displays through IAmmoSlots.
 * Setup must come first, as capacity, costs and slots start at zero or empty. Shots lower the
 * amount, and LateUpdate raises it again at the recharge speed.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "match/hud/IAmmoSlots.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefTo.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

class IAmmoOwner;

// A character's ammunition: equal slots refilled over time, spent by shots.
class AmmoController : public Engine::Behaviour, public IAmmoSlots {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kSlotSize = 1.0f;

    // Carries the slot fills, the shot cost and whether the owner is banned from combat. The fills
    // are a reference to the live list, so a handler that keeps them needs a copy.
    Engine::Event<const std::vector<float>&, float, bool> SlotsChanged;
    Engine::Event<> OutOfAmmo;
    Engine::Event<> SlotFilled;
    Engine::Event<> AmmoDepleted;

    void Setup(int32_t slotCount, float shotCost, float minToShootWhileRecharging, float rechargeSpeed,
               IAmmoOwner* owner, bool keepRatio);
    bool CanShoot() const;
    bool TryUse(float amount);
    void Spend(float amount);
    void SpendShot() { Spend(shotCost_); }
    void AddAmmo(float amount);
    void SetFull();
    void Reset();
    // Exact comparison works because refilling is clamped to the capacity itself.
    bool IsFull() const { return current_ == capacity_; }
    bool IsBlocked() const override;
    float CurrentAmmoCount() const { return current_; }
    float Capacity() const { return capacity_; }
    float ShotCost() const override { return shotCost_; }
    const std::vector<float>& Slots() const override { return slots_; }
    Engine::Event<const std::vector<float>&, float, bool>& SlotsChangedEvent() override { return SlotsChanged; }
    Engine::Event<>& OutOfAmmoEvent() override { return OutOfAmmo; }

    // The per-frame recharge; public so that a caller can drive it with its own frame time.
    void Recharge(float frameTime);
    void LateUpdate() override;

  private:
    bool RechargeBlocks(float needed) const;
    void UpdateSlots(float value, bool blocked);

    int32_t slotCount_ = 0;
    float shotCost_ = 0;
    float rechargeSpeed_ = 0;
    float minToShoot_ = 0;
    Engine::RefTo<IAmmoOwner> owner_;
    float current_ = 0;
    float capacity_ = 0;
    std::vector<float> slots_;
    // The ban state last seen by Recharge, kept to detect a change.
    bool lastBlocked_ = false;
    // Set by any refill and cleared by Spend; while set, the minimum to shoot applies.
    bool recharged_ = false;
};

}  // namespace Quillory::Match
