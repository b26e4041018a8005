#pragma once
#include "core/pools/PoolItemDealer.h"

namespace Core {

// A dealer whose free instances are kept under the interface storage parent.
class PoolItemUIDealer : public PoolItemDealer {
public:
    using PoolItemDealer::PoolItemDealer;

protected:
    PoolType DealerPoolType() const override { return PoolType::UI; }
};

}  // namespace Core
