// The local store's value forms: the UTF-8 text form, Base64 blobs read back as integers and texts
// (any stored text either reads or reads as absent, never throws), a value written and read again
// is the same, and the typed values over the store read any stored text without throwing.
#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "FuzzSupport.h"
#include "net/storage/Aead.h"
#include "net/storage/DeterministicEncryption.h"
#include "net/storage/EncryptedStore.h"
#include "net/storage/IntValueCodec.h"
#include "net/storage/KeyEncoder.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/Storager.h"
#include "net/storage/StoredBool.h"
#include "net/storage/StoredFloat.h"
#include "net/storage/StoredInt.h"
#include "net/storage/StoredJsonValue.h"
#include "net/storage/StoredLong.h"
#include "net/storage/StoredString.h"
#include "net/storage/StringValueCodec.h"
#include "net/storage/Utf8Holder.h"
#include "platform/crypto/Base64.h"

using namespace Quillory;

namespace {

constexpr std::array<uint8_t, 32> kMasterKey = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                                17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

// The backing map of the two stores, remembering the last key written.
class MemoryMap : public IMap<std::string, std::string> {
public:
    void Set(const std::string& key, const std::string& value) override {
        entries[key] = value;
        lastKey = key;
    }
    bool ContainsKey(const std::string& key) override { return entries.contains(key); }
    bool TryGetValue(const std::string& key, std::string& value) override {
        auto it = entries.find(key);
        if (it == entries.end()) return false;
        value = it->second;
        return true;
    }
    bool Remove(const std::string& key) override { return entries.erase(key) > 0; }

    std::map<std::string, std::string> entries;
    std::string lastKey;
};

// Made once: the key derivation is slow, and nothing an input does changes the stores' keys.
struct Fixture {
    Fuzz::QuietWorld world;
    std::shared_ptr<MemoryMap> map = std::make_shared<MemoryMap>();
    std::unique_ptr<EncryptedStore<int32_t>> ints;
    std::unique_ptr<EncryptedStore<std::string>> strings;

    Fixture() {
        auto keys = std::make_shared<KeyEncoder>(DeterministicEncryption::Create(kMasterKey));
        std::shared_ptr<Aead> aead = Aead::Create(kMasterKey);
        ints = std::make_unique<EncryptedStore<int32_t>>(map, keys, EncodedKeyStore::IntTypeCode,
                                                         std::make_unique<IntValueCodec>(aead));
        strings = std::make_unique<EncryptedStore<std::string>>(map, keys, EncodedKeyStore::StringTypeCode,
                                                                std::make_unique<StringValueCodec>(aead));
        Storager::TryInitialize(kMasterKey);
    }
};

Fixture& F() {
    static Fixture f;
    return f;
}

void TextForm(std::span<const uint8_t> bytes) {
    const std::string text = Utf8Holder::Decode(bytes);
    FUZZ_CHECK(Fuzz::IsValidUtf8(text));
    if (Utf8Holder::IsValid(bytes) && (bytes.size() < 3 || bytes[0] != 0xEF || bytes[1] != 0xBB || bytes[2] != 0xBF)) {
        FUZZ_CHECK(text == std::string(bytes.begin(), bytes.end()));
    }
    std::vector<uint8_t> encoded;
    Utf8Holder::Encode(text, encoded);
    FUZZ_CHECK(Utf8Holder::Decode(encoded) == text);
}

// The input as the stored text of a key of each store: it reads, or reads as absent.
template <class T>
void StoredText(EncryptedStore<T>& store, const std::string& stored) {
    auto& f = F();
    store.Set("key", T{});
    f.map->entries[f.map->lastKey] = stored;
    T value{};
    if (!store.TryGetValue("key", value)) FUZZ_CHECK(value == T{});
}

void RoundTrips(std::span<const uint8_t> bytes) {
    auto& f = F();
    const std::string text(bytes.begin(), bytes.end());
    f.strings->Set(text, text);
    std::string read;
    FUZZ_CHECK(f.strings->TryGetValue(text, read));
    FUZZ_CHECK(read == Utf8Holder::Decode(bytes));
    uint32_t bits = 0;
    for (size_t i = 0; i < bytes.size() && i < 4; ++i) bits = (bits << 8) | bytes[i];
    const auto number = static_cast<int32_t>(bits);
    f.ints->Set(text, number);
    int32_t back = 0;
    FUZZ_CHECK(f.ints->TryGetValue(text, back) && back == number);
    std::vector<uint8_t> decoded;
    FUZZ_CHECK(Crypto::Base64::TryDecode(Crypto::Base64::Encode(bytes), decoded));
    FUZZ_CHECK(std::equal(decoded.begin(), decoded.end(), bytes.begin(), bytes.end()));
}

// The typed values over the store, each reading the input as its stored text.
void TypedValues(const std::string& text) {
    auto& prefs = PrefsStorage::Instance();
    prefs.SetString("fuzz.text", text);
    (void)StoredLong("fuzz.text", 7).Value();
    (void)StoredString("fuzz.text", "").Value();
    (void)StoredJsonValue<std::vector<int32_t>>("fuzz.text").Value();
    (void)StoredJsonValue<tsl::ordered_map<std::string, float>>("fuzz.text").Value();
    (void)StoredJsonValue<std::map<std::string, std::vector<int64_t>>>("fuzz.text").Value();
    uint32_t hash = 0;
    for (char c : text) hash = hash * 31 + static_cast<uint8_t>(c);
    const auto number = static_cast<int32_t>(hash);
    prefs.SetInt32("fuzz.int", number);
    FUZZ_CHECK(StoredInt("fuzz.int", 0).Value() == number);
    FUZZ_CHECK(StoredBool("fuzz.int", false).Value() == (number == 1));
    (void)StoredFloat("fuzz.int", 0.0f, 100).Value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& f = F();
    const std::span<const uint8_t> bytes(data, size);
    const std::string text(bytes.begin(), bytes.end());
    TextForm(bytes);
    StoredText(*f.ints, text);
    StoredText(*f.strings, text);
    RoundTrips(bytes);
    TypedValues(text);
    f.map->entries.clear();
    return 0;
}
