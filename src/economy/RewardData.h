#pragma once
#include <typeinfo>

namespace Quillory {

// What identifies one reward inside a provider; records are compared by value and kind.
class RewardData {
public:
    virtual ~RewardData() = default;
    virtual bool Equals(const RewardData* other) const = 0;
};

}  // namespace Quillory
