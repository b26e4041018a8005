/*
 * Starts a delayed return on the pool manager and keeps its handle, so it can be stopped or
 * brought forward. Scheduling again replaces the earlier return. The target outlives a cancel, so
 * ReturnNow still knows where the object belongs.
 */
#include "core/pools/PoolAutoReturn.h"

#include "core/pools/PoolItemDealer.h"
#include "core/pools/PoolManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Core {

void PoolAutoReturn::Keep(const PoolItemDealer& dealer) { dealer_ = KeptDealer{dealer.poolType, dealer.recordName}; }

void PoolAutoReturn::Schedule(const PoolItemDealer& dealer) {
    Cancel();
    // Kept before the manager is looked up, so the target is known even when scheduling fails.
    Keep(dealer);
    PoolManager* m = PoolManager::Instance();
    if (!m) {
        Engine::Debug::LogError("[PoolManager] no pool manager to return '" + dealer.recordName + "' to", this);
        return;
    }
    pending_ = m->ReturnDelayed(dealer, gameObject(), duration);
}

void PoolAutoReturn::Cancel() {
    // Stopped through the world's scheduler: the routine runs on the pool manager, not on this component.
    if (pending_) world()->Routines().Stop(pending_);
    pending_ = Engine::RoutineHandle();
}

void PoolAutoReturn::ReturnNow() {
    Cancel();
    if (!dealer_) return;
    if (PoolManager* m = PoolManager::Instance()) m->ReturnToPool(dealer_->poolType, dealer_->recordName, gameObject());
}

void PoolAutoReturn::OnDestroy() { Cancel(); }

PoolAutoReturn::~PoolAutoReturn() {
    // OnDestroy empties the handle, so this acts only where it never ran.
    if (pending_ && world()) world()->Routines().Stop(pending_);
}

}  // namespace Core
