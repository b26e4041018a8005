#include "core/ObjectDictionaryCache.h"

namespace Core {

namespace {
// A per-thread scratch object with no game state in it.
thread_local std::unique_ptr<ObjectDictionary> tKept;
}

std::unique_ptr<ObjectDictionary> ObjectDictionaryCache::Acquire() {
    if (tKept) {
        auto d = std::move(tKept);
        d->clear();
        return d;
    }
    return std::make_unique<ObjectDictionary>();
}

void ObjectDictionaryCache::Release(std::unique_ptr<ObjectDictionary> d) {
    if (!d) return;
    d->clear();
    tKept = std::move(d);
}

}  // namespace Core
