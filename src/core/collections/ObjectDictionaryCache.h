#pragma once
#include <any>
#include <string>
#include <tsl/ordered_map.h>

#include "core/collections/ThreadDictionaryCache.h"

namespace Core {

using ObjectDictionary = tsl::ordered_map<std::string, std::any>;

// One reusable text-to-object dictionary per thread, for building event parameters without allocating.
class ObjectDictionaryCache : public ThreadDictionaryCache<ObjectDictionary> {};

}  // namespace Core
