#pragma once
#include <cstddef>
#include <functional>
#include <type_traits>

namespace Quillory {

// Stateless equality and hash for enumeration keys; usable as both Hash and KeyEqual.
template <class T>
struct EnumComparer {
    static_assert(std::is_enum_v<T>);
    static bool Equals(T a, T b) { return a == b; }
    static size_t GetHashCode(T value) { return std::hash<std::underlying_type_t<T>>{}(static_cast<std::underlying_type_t<T>>(value)); }
    bool operator()(T a, T b) const { return Equals(a, b); }
    size_t operator()(T value) const { return GetHashCode(value); }
};

}  // namespace Quillory
