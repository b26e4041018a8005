#pragma once
#include <any>
#include <memory>
#include <string>
#include <tsl/ordered_map.h>

namespace Core {

using ObjectDictionary = tsl::ordered_map<std::string, std::any>;

// One reusable text-to-object dictionary per thread, for building event parameters without allocating.
class ObjectDictionaryCache {
public:
    static std::unique_ptr<ObjectDictionary> Acquire();
    static void Release(std::unique_ptr<ObjectDictionary> dictionary);
};

}  // namespace Core
