#pragma once
#include <string>

#include "net/storage/IMap.h"

namespace Quillory {

// The iPhone back end of the preference facade; keeps nothing.
class IosKeyValueStore : public IMap<std::string, std::string> {
public:
    static IosKeyValueStore& Instance();

    void Set(const std::string&, const std::string&) override {}
    bool ContainsKey(const std::string&) override { return false; }
    bool TryGetValue(const std::string&, std::string& value) override {
        value.clear();
        return false;
    }
    bool Remove(const std::string&) override { return false; }
};

}  // namespace Quillory
