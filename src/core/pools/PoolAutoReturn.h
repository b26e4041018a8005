#pragma once
#include <optional>
#include <string>

#include "core/pools/PoolType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace Core {

class PoolItemDealer;

// Gives its object back to the pool a fixed time after it was scheduled.
class PoolAutoReturn : public Engine::Behaviour {
public:
    // Serialised: seconds of scaled game time before the return.
    float duration = -1.0f;

    virtual void Schedule(const PoolItemDealer& dealer);
    virtual void Cancel();
    void ReturnNow();

    bool IsScheduled() const { return pending_.IsRunning(); }

    void OnDestroy() override;
    // Also covers a component that never woke (on an object that was never active).
    ~PoolAutoReturn() override;

protected:
    // The dealer's pool type and record name, kept by value: the dealer may go before this component.
    struct KeptDealer {
        PoolType poolType = PoolType::Main;
        std::string recordName;
    };
    void Keep(const PoolItemDealer& dealer);

    Engine::RoutineHandle pending_;
    std::optional<KeptDealer> dealer_;
};

}  // namespace Core
