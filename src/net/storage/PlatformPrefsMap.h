#pragma once
#include <memory>
#include <string>

#include "net/storage/IMap.h"

namespace Quillory {

// The platform preference store of the current world, seen as a map of strings.
class PlatformPrefsMap : public IMap<std::string, std::string> {
public:
    struct Statics {
        std::shared_ptr<PlatformPrefsMap> shared;
    };
    static std::shared_ptr<PlatformPrefsMap> Shared();

    void Set(const std::string& key, const std::string& value) override;
    bool ContainsKey(const std::string& key) override;
    bool TryGetValue(const std::string& key, std::string& value) override;
    bool Remove(const std::string& key) override;
    void Save();
    void DeleteAll();
};

}  // namespace Quillory
