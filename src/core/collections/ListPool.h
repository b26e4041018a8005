#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace Quillory {

template <class T>
class DefaultListPool;

// A per-thread pool of reusable lists, rented with a wanted capacity and returned cleared.
template <class T>
class ListPool {
public:
    virtual ~ListPool() = default;
    virtual std::vector<T> Rent(int32_t capacity) = 0;
    // The list is cleared; a caller returns a list once and does not use it afterwards.
    virtual void Return(std::vector<T>&& list) = 0;

    // The thread's pool for T (a cache of empty buffers, holding no game state).
    static ListPool<T>& Instance() {
        thread_local std::unique_ptr<ListPool<T>> pool = std::make_unique<DefaultListPool<T>>();
        return *pool;
    }
    static const std::vector<T>& Empty() {
        static const std::vector<T> empty;
        return empty;
    }
};

template <class T>
class DefaultListPool : public ListPool<T> {
public:
    std::vector<T> Rent(int32_t capacity) override {
        std::vector<T> out;
        if (free_.empty()) {
            if (capacity > 0) out.reserve(static_cast<size_t>(capacity));
            return out;
        }
        if (capacity < 1) {
            out = std::move(free_.back());
            free_.pop_back();
            return out;
        }
        const auto want = static_cast<size_t>(capacity);
        for (size_t i = free_.size(); i-- > 0;) {
            if (free_[i].capacity() >= want) {
                out = std::move(free_[i]);
                if (i != free_.size() - 1) free_[i] = std::move(free_.back());
                free_.pop_back();
                return out;
            }
        }
        out = std::move(free_.back());
        free_.pop_back();
        out.reserve(want);
        return out;
    }
    void Return(std::vector<T>&& list) override {
        list.clear();
        free_.push_back(std::move(list));
    }
    size_t FreeCount() const { return free_.size(); }

private:
    std::vector<std::vector<T>> free_;
};

}  // namespace Quillory
