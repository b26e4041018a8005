/*
 * Gives the typed maps their encoded preference keys and their warnings about unreadable values. A
 * lookup encodes a key once and caches it, while a removal takes the entry out again, so the cache
 * does not keep removed keys.
 */
#include "net/storage/EncodedKeyStore.h"

#include "net/storage/ArgumentError.h"
#include "platform/engine/Debug.h"

namespace Quillory {

EncodedKeyStore::EncodedKeyStore(std::shared_ptr<IMap<std::string, std::string>> backingStore,
                                 std::shared_ptr<KeyEncoder> keyEncoder, int32_t typeCode)
    : backing_(std::move(backingStore)), encoder_(std::move(keyEncoder)), typeCode_(typeCode) {
    if (!backing_) throw ArgumentError("Value cannot be null.", "backingStore");
    if (!encoder_) throw ArgumentError("Value cannot be null.", "keyEncoder");
}

// The reference stays valid while other keys are added, but ends when this key is taken or the
// cache is cleared.
const std::string& EncodedKeyStore::PreferenceKey(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) it = cache_.emplace(key, encoder_->Encode(key, typeCode_)).first;
    return it->second;
}

std::string EncodedKeyStore::TakePreferenceKey(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return encoder_->Encode(key, typeCode_);
    // Moved out before the erase, which destroys the cached string.
    std::string pk = std::move(it->second);
    cache_.erase(it);
    return pk;
}

void EncodedKeyStore::WarnMalformed(const std::string& key, const std::string& reason) {
    if (!warned_.insert(key).second) return;
    Engine::Debug::LogWarning("[EncryptedStore.TryGetValue] A stored value cannot be read and counts as absent (" +
                              reason + "). Key: " + key);
}

}  // namespace Quillory
