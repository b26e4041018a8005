#pragma once
#include <vector>

namespace Core {

class PoolItemDealer;

// A one-shot effect object of a pool: started with its numeric parameters once it is placed, and
// handed back to the pool it came from by itself.
class IPooledEffect {
public:
    virtual ~IPooledEffect() = default;
    virtual void Init(const PoolItemDealer& dealer, const std::vector<float>& parameters) = 0;
};

}  // namespace Core
