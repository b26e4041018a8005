#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "net/storage/IMap.h"
#include "net/storage/KeyEncoder.h"

namespace Quillory {

// Base of the typed encrypted maps: the backing string map, the map's type code and a cache of
// encoded preference keys (each logical key is encrypted once per run).
class EncodedKeyStore {
public:
    static constexpr int32_t IntTypeCode = 9;
    static constexpr int32_t StringTypeCode = 18;

    EncodedKeyStore(std::shared_ptr<IMap<std::string, std::string>> backingStore,
                    std::shared_ptr<KeyEncoder> keyEncoder, int32_t typeCode);
    virtual ~EncodedKeyStore() = default;

    int32_t TypeCode() const { return typeCode_; }
    void ClearKeyCache() { cache_.clear(); }
    size_t CachedKeyCount() const { return cache_.size(); }

protected:
    const std::string& PreferenceKey(const std::string& key);
    // Takes the key out of the cache (or encodes it) for a removal.
    std::string TakePreferenceKey(const std::string& key);
    // One warning per key and run for a stored value that cannot be read.
    void WarnMalformed(const std::string& key, const std::string& reason);
    IMap<std::string, std::string>& backing() { return *backing_; }

private:
    std::shared_ptr<IMap<std::string, std::string>> backing_;
    std::shared_ptr<KeyEncoder> encoder_;
    int32_t typeCode_;
    std::unordered_map<std::string, std::string> cache_;
    std::unordered_set<std::string> warned_;
};

}  // namespace Quillory
