#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/World.h"

namespace Core {

template <class T>
class DefaultListPool;

// A pool of reusable lists per world (per thread where no world is current), rented with a wanted
// capacity and returned cleared.
template <class T>
class ListPool {
public:
    virtual ~ListPool() = default;
    virtual std::vector<T> Rent(int32_t capacity) = 0;
    // The list is cleared; a caller returns a list once and does not use it afterwards.
    virtual void Return(std::vector<T>&& list) = 0;

    // The current world's pool for T, like every singleton; a thread without a world (a worker)
    // keeps its own.
    static ListPool<T>& Instance() {
        if (Engine::World* w = Engine::World::CurrentOrNull()) return w->Get<DefaultListPool<T>>();
        thread_local DefaultListPool<T> pool;
        return pool;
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

}  // namespace Core
