#include "net/storage/Storager.h"

#include "net/storage/Aead.h"
#include "net/storage/EncryptedStore.h"
#include "net/storage/IntValueCodec.h"
#include "net/storage/PlatformPrefsMap.h"
#include "net/storage/SentinelMap.h"
#include "net/storage/StringValueCodec.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {
Storager::Statics& S() { return Engine::World::Current().Statics<Storager>(); }
}  // namespace

Storager::Storager(std::unique_ptr<IMap<std::string, int32_t>> intMap,
                   std::unique_ptr<IMap<std::string, std::string>> stringMap)
    : intMap_(std::move(intMap)), stringMap_(std::move(stringMap)) {}

Storager& Storager::Instance() {
    auto& s = S();
    if (s.shared) return *s.shared;
    if (!s.fallback) {
        s.fallback = std::make_unique<Storager>(std::make_unique<SentinelMap<int32_t>>(),
                                                std::make_unique<SentinelMap<std::string>>());
    }
    return *s.fallback;
}

bool Storager::Initialized() { return S().initialized; }

void Storager::SetVerboseLogging(bool on) { S().verboseLogging = on; }

bool Storager::TryInitialize(std::span<const uint8_t> masterKey) {
    auto& s = S();
    if (s.shared) return false;
    s.shared = Create(masterKey);
    s.initialized = true;
    return true;
}

std::unique_ptr<Storager> Storager::Create(std::span<const uint8_t> masterKey) {
    Aead::CheckMasterKey(masterKey, "rgbMasterKey");
    auto keyEncoder = std::make_shared<KeyEncoder>(DeterministicEncryption::Create(masterKey));
    std::shared_ptr<Aead> aead = Aead::Create(masterKey);
    auto backing = PlatformPrefsMap::Shared();
    auto ints = std::make_unique<EncryptedStore<int32_t>>(backing, keyEncoder, EncodedKeyStore::IntTypeCode,
                                                          std::make_unique<IntValueCodec>(aead));
    auto strings = std::make_unique<EncryptedStore<std::string>>(backing, keyEncoder, EncodedKeyStore::StringTypeCode,
                                                                 std::make_unique<StringValueCodec>(aead));
    return std::make_unique<Storager>(std::move(ints), std::move(strings));
}

void Storager::CheckInitialized() {
    const auto& s = S();
    if (!s.initialized && s.verboseLogging) {
        Engine::Debug::LogError("!!!!Contacting Storager before the end of initialization, (Look at me, fix me)!!!!");
    }
}

bool Storager::HasInt32(const std::string& key) {
    CheckInitialized();
    return intMap_->ContainsKey(key);
}

bool Storager::HasString(const std::string& key) {
    CheckInitialized();
    return stringMap_->ContainsKey(key);
}

bool Storager::TryGetInt32(const std::string& key, int32_t& value) {
    CheckInitialized();
    return intMap_->TryGetValue(key, value);
}

bool Storager::TryGetString(const std::string& key, std::string& value) {
    CheckInitialized();
    return stringMap_->TryGetValue(key, value);
}

int32_t Storager::GetInt32OrDefault(const std::string& key, int32_t defaultValue) {
    int32_t v = 0;
    return TryGetInt32(key, v) ? v : defaultValue;
}

std::string Storager::GetStringOrDefault(const std::string& key, const std::string& defaultValue) {
    std::string v;
    return TryGetString(key, v) ? v : defaultValue;
}

std::string Storager::GetStringOrEmpty(const std::string& key) { return GetStringOrDefault(key, std::string()); }

void Storager::SetInt32(const std::string& key, int32_t value) {
    CheckInitialized();
    intMap_->Set(key, value);
}

void Storager::SetString(const std::string& key, const std::string& value) {
    CheckInitialized();
    stringMap_->Set(key, value);
}

bool Storager::RemoveInt32(const std::string& key) {
    CheckInitialized();
    return intMap_->Remove(key);
}

bool Storager::RemoveString(const std::string& key) {
    CheckInitialized();
    return stringMap_->Remove(key);
}

void Storager::ClearKeyCache() {
    CheckInitialized();
    if (auto* m = dynamic_cast<EncodedKeyStore*>(intMap_.get())) m->ClearKeyCache();
    if (auto* m = dynamic_cast<EncodedKeyStore*>(stringMap_.get())) m->ClearKeyCache();
}

void Storager::Save() {
    CheckInitialized();
    PlatformPrefsMap::Shared()->Save();
}

void Storager::DeleteAll() {
    CheckInitialized();
    PlatformPrefsMap::Shared()->DeleteAll();
}

}  // namespace Quillory
