#pragma once
#include <cstdint>

#include "core/collections/OrderedDictionary.h"

namespace Quillory {

// Integer-to-integer dictionary of player progress.
class IntDictionary : public Core::OrderedDictionary<int32_t, int32_t> {
public:
    using Base = Core::OrderedDictionary<int32_t, int32_t>;
    using Base::Base;
    static IntDictionary FromDictionary(const Dictionary& source) { return IntDictionary(source); }
    // Clears, then adds every pair of the source.
    void ReplaceFrom(const Dictionary& source) {
        Clear();
        for (const auto& [k, v] : source) Add(k, v);
    }
};

}  // namespace Quillory
