/*
 * Encrypts with one key and IV that Create derives from the master key and that stay the same
 * until Dispose wipes them, after which Encrypt throws.
 */
#include "net/storage/DeterministicEncryption.h"

#include <algorithm>

#include "net/storage/Aead.h"
#include "net/storage/ArgumentError.h"
#include "net/storage/ObjectDisposedError.h"
#include "platform/crypto/ConstantTime.h"
#include "platform/crypto/Pbkdf2.h"

namespace Quillory {

std::unique_ptr<DeterministicEncryption> DeterministicEncryption::Create(std::span<const uint8_t> masterKey) {
    Aead::CheckMasterKey(masterKey, "masterKey");
    std::unique_ptr<DeterministicEncryption> e(new DeterministicEncryption());
    // One derivation yields 48 bytes: 0 to 31 become the key, 32 to 47 the IV. Salt, iteration
    // count and split all shape the output, so a change to any of them loses the stored key names.
    auto derived = Crypto::Pbkdf2::HmacSha1(masterKey, KeyNameSalt, 1, KeySize + IvSize);
    std::copy_n(derived.begin(), KeySize, e->key_.begin());
    std::copy_n(derived.begin() + KeySize, IvSize, e->iv_.begin());
    Crypto::ConstantTime::Clear(derived);
    return e;
}

DeterministicEncryption::~DeterministicEncryption() { Dispose(); }

std::vector<uint8_t> DeterministicEncryption::Encrypt(std::span<const uint8_t> plaintext) {
    if (disposed_) throw ObjectDisposedError("DeterministicEncryption");
    return aes_.Encrypt(key_, iv_, plaintext);
}

void DeterministicEncryption::Dispose() {
    Crypto::ConstantTime::Clear(key_);
    Crypto::ConstantTime::Clear(iv_);
    disposed_ = true;
}

}  // namespace Quillory
