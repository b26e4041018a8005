#pragma once
#include <string>

#include "net/storage/IMap.h"
#include "platform/engine/Debug.h"

namespace Quillory {

// Stands in for a store that is not initialised yet: keeps nothing and warns on every use.
template <class TValue>
class SentinelMap : public IMap<std::string, TValue> {
public:
    void Set(const std::string& key, const TValue&) override {
        Engine::Debug::LogWarning("[IMap.set_Item] The map is not initialized. Key: " + key);
    }
    bool ContainsKey(const std::string& key) override {
        Engine::Debug::LogWarning("[IMap.ContainsKey] The map is not initialized. Key: " + key);
        return false;
    }
    bool TryGetValue(const std::string& key, TValue& value) override {
        Engine::Debug::LogWarning("[IMap.TryGetValue] The map is not initialized. Key: " + key);
        value = TValue{};
        return false;
    }
    bool Remove(const std::string& key) override {
        Engine::Debug::LogWarning("[IMap.Remove] The map is not initialized. Key: " + key);
        return false;
    }
};

}  // namespace Quillory
