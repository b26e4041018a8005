#pragma once
#include <iterator>
#include <ranges>
#include <vector>

#include "core/collections/ListPool.h"

namespace Core {

// A list borrowed from the thread's list pool with every element of the sequence, in order; the
// caller returns it to ListPool<T>::Instance().
template <std::ranges::input_range R>
std::vector<std::ranges::range_value_t<R>> ToPooledList(R&& sequence) {
    using T = std::ranges::range_value_t<R>;
    int32_t capacity = 0;
    if constexpr (std::ranges::sized_range<R>) capacity = static_cast<int32_t>(std::ranges::size(sequence));
    std::vector<T> list = ListPool<T>::Instance().Rent(capacity);
    for (auto&& item : sequence) list.push_back(item);
    return list;
}

}  // namespace Core
