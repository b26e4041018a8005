#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

namespace Core {

// An insertion-ordered map whose pairs lie in a vector: empty, it holds no memory, where the
// default deque takes a block of 512 bytes up front. For the maps each player's copy keeps; a
// value's address does not survive an insert, so hold none across one.
template <class K, class V>
using CompactOrderedMap =
    tsl::ordered_map<K, V, std::hash<K>, std::equal_to<K>, std::allocator<std::pair<K, V>>, std::vector<std::pair<K, V>>>;

}  // namespace Core
