#pragma once
#include <cstdint>
#include <string>

namespace Quillory {

class IosKeyValueStore;
class Storager;

// The one entry point of the client's local key-value state: typed strings and integers, kept
// encrypted by the Storager. Holds nothing of its own.
class PrefsStorage {
public:
    static PrefsStorage& Instance();
    // This build presents itself as the Android edition, so the iPhone back end is never chosen.
    static bool UseIosStore() { return false; }

    void SetString(const std::string& key, const std::string& value);
    void SetInt32(const std::string& key, int32_t value);
    bool TryGetString(const std::string& key, std::string& value);
    bool TryGetInt32(const std::string& key, int32_t& value);
    std::string GetStringOrDefault(const std::string& key, const std::string& defaultValue);
    std::string GetStringOrEmpty(const std::string& key);
    int32_t GetInt32OrDefault(const std::string& key, int32_t defaultValue);
    bool HasInt32(const std::string& key);
    bool HasString(const std::string& key);
    bool RemoveInt32(const std::string& key);
    bool RemoveString(const std::string& key);
    void Save();
    void DeleteAll();

    Storager& StoragerInstance();
    IosKeyValueStore& IosStore();
};

}  // namespace Quillory
