#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "progress/catalog/ItemParams.h"

namespace Quillory {

// A value key of one item under one owner, for tables that must not hold references.
struct ItemIdentification {
    int32_t itemIndex = 0;
    int32_t itemOwner = 0;

    ItemIdentification() = default;
    ItemIdentification(int32_t index, int32_t owner) : itemIndex(index), itemOwner(owner) {}
    explicit ItemIdentification(const ItemParams& params) : itemIndex(params.Id()), itemOwner(params.Owner()) {}

    bool operator==(const ItemIdentification&) const = default;
    // itemOwner XOR (itemIndex * 397) in wrapping 32-bit arithmetic.
    int32_t GetHashCode() const {
        const uint32_t product = static_cast<uint32_t>(itemIndex) * 397u;
        return static_cast<int32_t>(static_cast<uint32_t>(itemOwner) ^ product);
    }
};

}  // namespace Quillory

template <>
struct std::hash<Quillory::ItemIdentification> {
    size_t operator()(const Quillory::ItemIdentification& v) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(v.GetHashCode()));
    }
};
