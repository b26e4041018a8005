#include "core/StringDictionaryCache.h"

namespace Core {

namespace {
// A per-thread scratch object with no game state in it.
thread_local std::unique_ptr<StringDictionary> tKept;
}

std::unique_ptr<StringDictionary> StringDictionaryCache::Acquire() {
    if (tKept) {
        auto d = std::move(tKept);
        d->clear();
        return d;
    }
    return std::make_unique<StringDictionary>();
}

void StringDictionaryCache::Release(std::unique_ptr<StringDictionary> d) {
    if (!d) return;
    d->clear();
    tKept = std::move(d);
}

}  // namespace Core
