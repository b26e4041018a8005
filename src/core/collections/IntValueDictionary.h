#pragma once
#include <cstdint>

#include "core/collections/OrderedDictionary.h"

namespace Quillory {

// Player-progress dictionary whose values are 32-bit integers.
template <class TKey>
class IntValueDictionary : public Core::OrderedDictionary<TKey, int32_t> {
public:
    using Base = Core::OrderedDictionary<TKey, int32_t>;
    using Base::Base;
    // Every entry of a standard dictionary; null gives an empty container.
    static IntValueDictionary FromDictionary(const typename Base::Dictionary* source) {
        return source ? IntValueDictionary(*source) : IntValueDictionary();
    }
};

}  // namespace Quillory
