#pragma once
#include <memory>
#include <string>
#include <tsl/ordered_map.h>

namespace Core {

using StringDictionary = tsl::ordered_map<std::string, std::string>;

// One reusable text-to-text dictionary per thread.
class StringDictionaryCache {
public:
    static std::unique_ptr<StringDictionary> Acquire();
    static void Release(std::unique_ptr<StringDictionary> dictionary);
};

}  // namespace Core
