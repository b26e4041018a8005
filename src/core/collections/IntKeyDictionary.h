#pragma once
#include <cstdint>

#include "core/collections/OrderedDictionary.h"

namespace Quillory {

// Player-progress dictionary keyed by a 32-bit integer.
template <class TValue>
class IntKeyDictionary : public Core::OrderedDictionary<int32_t, TValue> {
public:
    using Base = Core::OrderedDictionary<int32_t, TValue>;
    using Base::Base;
    // Every entry of a standard dictionary; null gives an empty container.
    static IntKeyDictionary FromDictionary(const typename Base::Dictionary* source) {
        return source ? IntKeyDictionary(*source) : IntKeyDictionary();
    }
};

}  // namespace Quillory
