/*
 * Gives the storage tests an encrypted store with a known master key and a second, independent way
 * to build its entries. HandKey computes the preference name and HandBlob the value, straight from
 * the crypto primitives, so a test can write one side and read the other through the store.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/storage/DeterministicEncryption.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/HmacSha1.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/TestWorld.h"

// A world whose encrypted store is initialised with a known key, plus the layout built by hand.
class StorageFixture : public ::testing::Test {
protected:
    static constexpr int64_t kInstallTime = 1600000000123;

    // The key is derived in the constructor so that HandKey and HandBlob work with the same bytes
    // that SetUp hands to the store.
    StorageFixture() : master_(Quillory::Storing::StorageKeyDerivation::FromInstallTime(kInstallTime)) {}
    void SetUp() override { ASSERT_TRUE(Quillory::Storager::TryInitialize(master_)); }

    static std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
    Engine::PlayerPrefs& prefs() { return Engine::PlayerPrefs::Current(); }

    // The preference key of (key, type code), from the layout alone.
    std::string HandKey(const std::string& key, int32_t typeCode) const {
        // The 48 derived bytes are a 32-byte AES key followed by a 16-byte IV. Both are fixed for
        // a master key, so the same name always encrypts to the same text and can be looked up.
        const auto d = Crypto::Pbkdf2::HmacSha1(master_, Quillory::DeterministicEncryption::KeyNameSalt, 1, 48);
        // The type code goes in front of the name as four big-endian bytes, which keeps an int and
        // a string with the same name apart.
        std::vector<uint8_t> plain = {static_cast<uint8_t>(typeCode >> 24), static_cast<uint8_t>(typeCode >> 16),
                                      static_cast<uint8_t>(typeCode >> 8), static_cast<uint8_t>(typeCode)};
        plain.insert(plain.end(), key.begin(), key.end());
        Crypto::Aes256Cbc aes;
        return Crypto::Base64::Encode(aes.Encrypt(std::span(d).first(32), std::span(d).subspan(32, 16), plain));
    }

    // A value blob for (plaintext, logical key), from the layout alone.
    std::vector<uint8_t> HandBlob(const std::vector<uint8_t>& plaintext, const std::string& key) const {
        std::vector<uint8_t> blob(48);
        // A fixed pattern for the 32-byte mask and the 16-byte IV: 3, 10, 17 and so on, wrapping
        // past 255, so index 37 gives 262 - 256 = 6.
        for (size_t i = 0; i < 48; ++i) blob[i] = static_cast<uint8_t>(i * 7 + 3);
        std::vector<uint8_t> aesKey(32);
        // The value's AES key is not stored; the blob holds a mask that yields it when combined
        // with the master key.
        for (size_t i = 0; i < 32; ++i) aesKey[i] = blob[i] ^ master_[i];
        Crypto::Aes256Cbc aes;
        const auto ct = aes.Encrypt(aesKey, std::span(blob).subspan(32, 16), plaintext);
        blob.insert(blob.end(), ct.begin(), ct.end());
        // The tag key depends on the logical name, so a blob verifies under its own name only.
        const auto tagKey = Crypto::HmacSha1::Compute(master_, Bytes(key));
        const auto tag = Crypto::HmacSha1::Compute(tagKey, blob);
        blob.insert(blob.end(), tag.begin(), tag.end());
        return blob;
    }

    std::vector<uint8_t> StoredBlob(const std::string& prefKey) {
        std::vector<uint8_t> blob;
        EXPECT_TRUE(Crypto::Base64::TryDecode(prefs().GetString(prefKey), blob));
        return blob;
    }

    Testing::TestWorld tw_;
    std::vector<uint8_t> master_;
};
