#pragma once
#include <memory>

namespace Core {

// One reusable dictionary of type Map per thread: Acquire hands out the kept one cleared (or a new
// one), Release clears a dictionary and keeps it as the thread's one.
template <class Map>
class ThreadDictionaryCache {
public:
    static std::unique_ptr<Map> Acquire() {
        auto& kept = Kept();
        if (kept) {
            auto d = std::move(kept);
            d->clear();
            return d;
        }
        return std::make_unique<Map>();
    }
    static void Release(std::unique_ptr<Map> d) {
        if (!d) return;
        d->clear();
        Kept() = std::move(d);
    }

private:
    // A per-thread scratch object with no game state in it.
    static std::unique_ptr<Map>& Kept() {
        thread_local std::unique_ptr<Map> kept;
        return kept;
    }
};

}  // namespace Core
