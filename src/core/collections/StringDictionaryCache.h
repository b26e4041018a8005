#pragma once
#include <string>
#include <tsl/ordered_map.h>

#include "core/collections/ThreadDictionaryCache.h"

namespace Core {

using StringDictionary = tsl::ordered_map<std::string, std::string>;

// One reusable text-to-text dictionary per thread.
class StringDictionaryCache : public ThreadDictionaryCache<StringDictionary> {};

}  // namespace Core
