/*
 * Encrypts and authenticates one value at a time with keys that Create takes from a checked master
 * key. Encrypt draws a random mask and IV, encrypts, then tags the result; TryDecrypt runs the
 * other way and checks the tag before it decrypts. Both work in member buffers that are wiped
 * after use, so one object cannot serve two calls at once. After Dispose both calls throw.
 */
#include "net/storage/Aead.h"

#include <algorithm>

#include "net/storage/ArgumentError.h"
#include "net/storage/ObjectDisposedError.h"
#include "platform/crypto/ConstantTime.h"
#include "platform/crypto/HmacSha1.h"
#include "platform/crypto/SecureRandom.h"

namespace Quillory {

void Aead::CheckMasterKey(std::span<const uint8_t> masterKey, const std::string& paramName) {
    if (masterKey.data() == nullptr) throw ArgumentError("Value cannot be null.", paramName);
    if (masterKey.size() < KeySize) {
        throw ArgumentError("The array must be at least " + std::to_string(KeySize) + " bytes long.", paramName);
    }
}

std::unique_ptr<Aead> Aead::Create(std::span<const uint8_t> masterKey) {
    CheckMasterKey(masterKey, "rgbMasterKey");
    std::unique_ptr<Aead> a(new Aead());
    a->masterKey_.assign(masterKey.begin(), masterKey.end());
    // The mask key is the first 32 bytes, which the check above guarantees; the tag key is made
    // from the whole master key.
    std::copy_n(masterKey.begin(), KeySize, a->maskKey_.begin());
    return a;
}

Aead::~Aead() { Dispose(); }

void Aead::Dispose() {
    ClearWork();
    Crypto::ConstantTime::Clear(masterKey_);
    Crypto::ConstantTime::Clear(maskKey_);
    disposed_ = true;
}

void Aead::ClearWork() {
    Crypto::ConstantTime::Clear(workKey_);
    Crypto::ConstantTime::Clear(iv_);
    Crypto::ConstantTime::Clear(plain_);
}

void Aead::Encrypt(std::span<const uint8_t> plaintext, std::span<uint8_t> destination, size_t& written,
                   std::span<const uint8_t> associatedData) {
    if (disposed_) throw ObjectDisposedError("Aead");
    if (destination.data() == nullptr) throw ArgumentError("Value cannot be null.", "destination");
    written = 0;
    try {
        // A 4-byte plaintext needs 48 + 16 + 20 = 84 bytes; the size is checked before anything is
        // written.
        const size_t total = NonceSize + Crypto::Aes256Cbc::CiphertextSize(plaintext.size()) + TagSize;
        if (total > destination.size()) throw ArgumentError("Destination is too short.", "destination");
        Crypto::SecureRandom::Fill(workKey_);
        std::copy(workKey_.begin(), workKey_.end(), destination.begin());
        // The bare mask is already in the blob, so workKey_ can now turn into the AES key in
        // place; with the two steps swapped, the blob would hold the key itself.
        for (size_t i = 0; i < KeySize; ++i) workKey_[i] ^= maskKey_[i];
        Crypto::SecureRandom::Fill(iv_);
        std::copy(iv_.begin(), iv_.end(), destination.begin() + KeySize);
        const size_t l = aes_.Encrypt(workKey_, iv_, plaintext, destination.subspan(NonceSize));
        const auto tagKey = hmac_.Mac(masterKey_, associatedData);
        const auto tag = hmac_.Mac(tagKey, destination.first(NonceSize + l));
        std::copy(tag.begin(), tag.end(), destination.begin() + static_cast<std::ptrdiff_t>(NonceSize + l));
        written = NonceSize + l + TagSize;
    } catch (...) {
        // Wipes the caller's whole buffer, even when it was refused as too short; written is still
        // 0 here.
        Crypto::ConstantTime::Clear(destination);
        ClearWork();
        throw;
    }
    ClearWork();
}

bool Aead::TryDecrypt(std::span<const uint8_t> nonceCiphertextTag, std::span<uint8_t> destination, size_t& written,
                      std::span<const uint8_t> associatedData) {
    if (disposed_) throw ObjectDisposedError("Aead");
    const auto blob = nonceCiphertextTag;
    if (blob.data() == nullptr) throw ArgumentError("Array cannot be null.", "nonceCiphertextTag");
    // With at least 68 bytes, the subtraction for body cannot wrap and the fixed offsets below
    // stay inside the blob.
    if (blob.size() < MinBlobSize) throw ArgumentError("The input is not in a correct format.", "nonceCiphertextTag");
    written = 0;
    const size_t body = blob.size() - TagSize;
    const auto tagKey = hmac_.Mac(masterKey_, associatedData);
    const auto tag = hmac_.Mac(tagKey, blob.first(body));
    if (!Crypto::ConstantTime::Equals(tag, blob.subspan(body))) {
        Crypto::ConstantTime::Clear(destination);
        return false;
    }
    try {
        for (size_t i = 0; i < KeySize; ++i) workKey_[i] = blob[i] ^ maskKey_[i];
        std::copy_n(blob.begin() + KeySize, IvSize, iv_.begin());
        // Goes to plain_ first because the plaintext length is known only after decryption;
        // destination is filled once the result is known to fit.
        aes_.Decrypt(workKey_, iv_, blob.subspan(NonceSize, body - NonceSize), plain_);
        if (plain_.size() > destination.size()) throw ArgumentError("Destination is too short.", "destination");
        std::copy(plain_.begin(), plain_.end(), destination.begin());
        written = plain_.size();
    } catch (...) {
        Crypto::ConstantTime::Clear(destination);
        written = 0;
        ClearWork();
        throw;
    }
    ClearWork();
    return true;
}

}  // namespace Quillory
