#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "net/storage/IMap.h"

namespace Quillory {

// The encrypted local store: an integer map and a string map over the platform preference store.
// Before TryInitialize every access goes to a placeholder that keeps nothing.
class Storager {
public:
    struct Statics {
        bool initialized = false;
        bool verboseLogging = false;
        std::unique_ptr<Storager> fallback;
        std::unique_ptr<Storager> shared;
    };

    Storager(std::unique_ptr<IMap<std::string, int32_t>> intMap, std::unique_ptr<IMap<std::string, std::string>> stringMap);

    static Storager& Instance();
    static bool Initialized();
    // False when the store is initialised already (the first key stays). Throws the argument
    // error of a short master key.
    static bool TryInitialize(std::span<const uint8_t> masterKey);
    // Extra log lines (the early-access error).
    static void SetVerboseLogging(bool on);

    bool HasInt32(const std::string& key);
    bool HasString(const std::string& key);
    bool TryGetInt32(const std::string& key, int32_t& value);
    bool TryGetString(const std::string& key, std::string& value);
    int32_t GetInt32OrDefault(const std::string& key, int32_t defaultValue);
    std::string GetStringOrDefault(const std::string& key, const std::string& defaultValue);
    std::string GetStringOrEmpty(const std::string& key);
    void SetInt32(const std::string& key, int32_t value);
    void SetString(const std::string& key, const std::string& value);
    bool RemoveInt32(const std::string& key);
    bool RemoveString(const std::string& key);
    void ClearKeyCache();
    void Save();
    void DeleteAll();

    IMap<std::string, int32_t>& IntMap() { return *intMap_; }
    IMap<std::string, std::string>& StringMap() { return *stringMap_; }

private:
    static std::unique_ptr<Storager> Create(std::span<const uint8_t> masterKey);
    void CheckInitialized();

    std::unique_ptr<IMap<std::string, int32_t>> intMap_;
    std::unique_ptr<IMap<std::string, std::string>> stringMap_;
};

}  // namespace Quillory
