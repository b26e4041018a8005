/*
 * Keeps one running ammo amount and derives the fill of each slot from it. Checking and spending
 * are separate steps: CanShoot and TryUse only test the amount, while Spend subtracts without
 * testing. LateUpdate refills through Recharge, and changes made after Setup end in UpdateSlots,
 * which rewrites the fills and raises SlotsChanged.
 */
#include "match/player/weapons/AmmoController.h"

#include <algorithm>
#include <cctype>

#include "match/player/weapons/IAmmoOwner.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace Quillory::Match {

void AmmoController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AmmoController>("AmmoController");
}

namespace {
bool EqualsIgnoreCase(const std::string& a, const char* b) {
    const std::string other(b);
    // The sizes are compared first because std::equal reads as many characters from other as a
    // holds.
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
// Stops exactly at the goal, so a refill can end equal to the capacity.
float MoveTowards(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}
}  // namespace

void AmmoController::Setup(int32_t slotCount, float shotCost, float minToShootWhileRecharging,
                           float rechargeSpeed, IAmmoOwner* owner, bool keepRatio) {
    slotCount_ = slotCount;
    shotCost_ = shotCost;
    minToShoot_ = minToShootWhileRecharging;
    rechargeSpeed_ = rechargeSpeed;
    owner_ = owner;
    const float oldCapacity = capacity_;
    capacity_ = kSlotSize * static_cast<float>(slotCount);
    // Without an earlier capacity there is no share to keep: fill to the new capacity.
    if (keepRatio && oldCapacity > 0) {
        // Keeps the filled share: 2 of 4 becomes 3 of 6.
        current_ = current_ / oldCapacity * capacity_;
    } else {
        current_ = capacity_;
    }
    slots_.assign(static_cast<size_t>(std::max(slotCount, 0)), static_cast<float>(slotCount));
}

bool AmmoController::RechargeBlocks(float /*needed*/) const {
    // Applies only once refilling has begun after a shot. With a minimum of 1 and a cost of 0.25,
    // a burst may go on at 0.5, but after one refill step it must wait until 1.
    return recharged_ && current_ < minToShoot_;
}

bool AmmoController::CanShoot() const {
    if (RechargeBlocks(shotCost_)) return false;
    return current_ >= shotCost_;
}

bool AmmoController::TryUse(float amount) {
    if (!RechargeBlocks(amount) && amount <= current_) return true;
    // A refusal is announced here, unlike in CanShoot; success takes nothing from the amount.
    OutOfAmmo.Raise();
    return false;
}

void AmmoController::Spend(float amount) {
    recharged_ = false;
    current_ -= amount;
    if (current_ <= 0) current_ = 0;
    // Raised by each spend that leaves less than one shot, but not with a capacity of 1 or less.
    if (capacity_ > 1 && current_ < shotCost_) AmmoDepleted.Raise();
    UpdateSlots(current_, IsBlocked());
}

void AmmoController::AddAmmo(float amount) {
    if (current_ > capacity_) return;
    current_ = MoveTowards(current_, capacity_, amount);
    recharged_ = true;
    UpdateSlots(current_, IsBlocked());
}

void AmmoController::SetFull() {
    current_ = capacity_;
    recharged_ = true;
    UpdateSlots(current_, false);
}

void AmmoController::Reset() {
    current_ = capacity_;
    recharged_ = true;
    UpdateSlots(current_, IsBlocked());
}

bool AmmoController::IsBlocked() const {
    return owner_ && owner_->IsCombatBanned();
}

void AmmoController::Recharge(float frameTime) {
    const bool shooting = owner_ && owner_->IsShooting();
    const bool rechargesWhileShooting = owner_ && EqualsIgnoreCase(owner_->CharacterName(), "Killshot");
    // Shooting pauses the refill except for the one named character; without an owner it runs
    // freely.
    if (current_ < capacity_ && (!shooting || rechargesWhileShooting)) {
        current_ = MoveTowards(current_, capacity_, frameTime * rechargeSpeed_);
        recharged_ = true;
        UpdateSlots(current_, IsBlocked());
    }
    // A ban can begin or end while the ammo stands still, so its change is sent on its own.
    const bool blocked = IsBlocked();
    if (blocked != lastBlocked_) {
        lastBlocked_ = blocked;
        UpdateSlots(current_, blocked);
    }
}

void AmmoController::LateUpdate() {
    Recharge(Engine::Time::deltaTime());
}

// Pours the value through the slots in order: 2.5 over three slots gives 1, 1 and 0.5.
void AmmoController::UpdateSlots(float value, bool blocked) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        const float rest = std::max(value - kSlotSize, 0.0f);
        const float previous = slots_[i];
        float fill = value;
        if (rest > 0) {
            fill = kSlotSize;
            // The previous fill is checked so that a slot already full is not announced again.
            if (previous != kSlotSize) SlotFilled.Raise();
        } else if (i + 1 == slots_.size() && value == kSlotSize && previous != kSlotSize) {
            // Nothing can spill past the last slot, so its filling is recognised by an exactly
            // full value.
            SlotFilled.Raise();
        }
        slots_[i] = fill;
        value = rest;
    }
    SlotsChanged.Raise(slots_, shotCost_, blocked);
}

}  // namespace Quillory::Match
