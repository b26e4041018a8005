/*
 * Presents a list backwards without moving its entries: they stay in their given order in inner_,
 * and Inner turns each displayed position into a stored one. DynamicWrapGrid uses it to build its
 * reversed content through ToVector.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Quillory::UI {

// A list that owns its entries and presents them last to first.
template <class T>
class DynamicWrapGridReversedList {
public:
    DynamicWrapGridReversedList() = default;
    explicit DynamicWrapGridReversedList(size_t capacity) { inner_.reserve(capacity); }
    explicit DynamicWrapGridReversedList(const std::vector<T>& entries) : inner_(entries) {}

    int32_t Count() const { return static_cast<int32_t>(inner_.size()); }
    bool IsReadOnly() const { return false; }
    const T& operator[](int32_t i) const { return inner_.at(Inner(i)); }
    T& operator[](int32_t i) { return inner_.at(Inner(i)); }
    void Set(int32_t i, T value) { inner_.at(Inner(i)) = std::move(value); }
    void Insert(int32_t i, T value) {
        const size_t at = Inner(i);
        if (at > inner_.size()) throw std::out_of_range("index");
        inner_.insert(inner_.begin() + static_cast<std::ptrdiff_t>(at), std::move(value));
    }
    void RemoveAt(int32_t i) {
        const size_t at = Inner(i);
        if (at >= inner_.size()) throw std::out_of_range("index");
        inner_.erase(inner_.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // The reversed position; an absent entry gives Count().
    int32_t IndexOf(const T& value) const {
        auto it = std::find(inner_.begin(), inner_.end(), value);
        const int32_t inner = it == inner_.end() ? -1 : static_cast<int32_t>(it - inner_.begin());
        return Count() - 1 - inner;
    }
    // Appending to the stored end makes the new entry the first one displayed and shifts the
    // others one place on.
    void Add(T value) { inner_.push_back(std::move(value)); }
    bool Remove(const T& value) {
        // The search follows stored order, so among duplicates the one displayed last is removed.
        auto it = std::find(inner_.begin(), inner_.end(), value);
        if (it == inner_.end()) return false;
        inner_.erase(it);
        return true;
    }
    bool Contains(const T& value) const { return std::find(inner_.begin(), inner_.end(), value) != inner_.end(); }
    void Clear() { inner_.clear(); }
    // The target must already have room from arrayIndex on; it is not grown.
    void CopyTo(std::vector<T>& array, size_t arrayIndex) const {
        if (array.size() < arrayIndex + inner_.size()) throw std::out_of_range("array");
        std::copy(inner_.rbegin(), inner_.rend(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    }
    auto begin() const { return inner_.rbegin(); }
    auto end() const { return inner_.rend(); }
    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

private:
    size_t Inner(int32_t i) const {
        // With 5 entries, position 0 maps to slot 4 and position 4 to slot 0. Signed 64-bit
        // arithmetic lets position 5 become -1 and throw instead of wrapping round. A negative
        // position maps past the last slot, so callers check the upper bound themselves.
        const int64_t at = static_cast<int64_t>(inner_.size()) - 1 - i;
        if (at < 0) throw std::out_of_range("index");
        return static_cast<size_t>(at);
    }
    std::vector<T> inner_;
};

}  // namespace Quillory::UI
