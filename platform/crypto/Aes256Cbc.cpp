/*
 * Encrypts and decrypts whole buffers with AES-256-CBC through OpenSSL's EVP interface. The cipher
 * and context are created once and reused, with the context reset after each operation. Because
 * calls share that context, one object must not be used by two threads at once. The overloads that
 * return a vector size their buffers and pass the work to the span and output-vector versions.
 */
#include "platform/crypto/Aes256Cbc.h"

#include <openssl/evp.h>

#include <climits>

#include "platform/crypto/CryptoError.h"

namespace Crypto {

namespace {
// EVP takes int lengths; keep every input well inside them.
constexpr size_t kMaxInput = static_cast<size_t>(INT_MAX) - 2 * Aes256Cbc::BlockSize;

void CheckKeyIv(std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    if (key.size() != Aes256Cbc::KeySize) throw CryptoError("AES-256 needs a 32-byte key");
    if (iv.size() != Aes256Cbc::IvSize) throw CryptoError("AES-CBC needs a 16-byte IV");
}
}  // namespace

Aes256Cbc::Aes256Cbc() : cipher_(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr)), ctx_(EVP_CIPHER_CTX_new()) {
    if (!cipher_ || !ctx_) {
        // The destructor does not run when a constructor throws, so whichever half was created is
        // freed here. Both functions accept null.
        EVP_CIPHER_free(cipher_);
        EVP_CIPHER_CTX_free(ctx_);
        throw CryptoError("cannot create a cipher context");
    }
}

Aes256Cbc::~Aes256Cbc() {
    EVP_CIPHER_CTX_free(ctx_);
    EVP_CIPHER_free(cipher_);
}

size_t Aes256Cbc::CiphertextSize(size_t plaintextSize) {
    if (plaintextSize > kMaxInput) throw CryptoError("plaintext too large");
    // Padding always adds 1 to 16 bytes, so a full block gains another: 15 bytes give 16, 16 give
    // 32, and empty input gives 16.
    return (plaintextSize / BlockSize + 1) * BlockSize;
}

size_t Aes256Cbc::Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                          std::span<const uint8_t> plaintext, std::span<uint8_t> out) {
    CheckKeyIv(key, iv);
    const size_t need = CiphertextSize(plaintext.size());
    // EVP writes through a raw pointer and knows no buffer size, so this check must come before
    // it.
    if (out.size() < need) throw CryptoError("destination too small for the ciphertext");
    int n1 = 0, n2 = 0;
    const bool ok = EVP_EncryptInit_ex2(ctx_, cipher_, key.data(), iv.data(), nullptr) == 1 &&
                    EVP_EncryptUpdate(ctx_, out.data(), &n1, plaintext.data(), static_cast<int>(plaintext.size())) == 1 &&
                    EVP_EncryptFinal_ex(ctx_, out.data() + n1, &n2) == 1;
    // Runs on success and failure alike, so no key material or half-finished state stays in the
    // context.
    EVP_CIPHER_CTX_reset(ctx_);
    if (!ok) throw CryptoError("AES encryption failed");
    return static_cast<size_t>(n1) + static_cast<size_t>(n2);
}

void Aes256Cbc::Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                        std::span<const uint8_t> ciphertext, std::vector<uint8_t>& out) {
    CheckKeyIv(key, iv);
    if (ciphertext.empty() || ciphertext.size() % BlockSize != 0 || ciphertext.size() > kMaxInput) {
        throw CryptoError("the ciphertext length is not a whole number of blocks");
    }
    // EVP may write up to one block more than its input before the padding is removed.
    out.resize(ciphertext.size() + BlockSize);
    int n1 = 0, n2 = 0;
    const bool ok = EVP_DecryptInit_ex2(ctx_, cipher_, key.data(), iv.data(), nullptr) == 1 &&
                    EVP_DecryptUpdate(ctx_, out.data(), &n1, ciphertext.data(), static_cast<int>(ciphertext.size())) == 1 &&
                    EVP_DecryptFinal_ex(ctx_, out.data() + n1, &n2) == 1;
    EVP_CIPHER_CTX_reset(ctx_);
    if (!ok) {
        // A failed final step can leave decrypted blocks in the buffer, so they are wiped before
        // clear(), which only changes the size.
        OPENSSL_cleanse(out.data(), out.size());
        out.clear();
        throw CryptoError("Padding is invalid and cannot be removed.");
    }
    // Cuts the buffer to the real plaintext: 32 bytes of ciphertext get a 48-byte buffer and end
    // as 16 to 31 bytes.
    out.resize(static_cast<size_t>(n1) + static_cast<size_t>(n2));
}

std::vector<uint8_t> Aes256Cbc::Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                        std::span<const uint8_t> plaintext) {
    std::vector<uint8_t> out(CiphertextSize(plaintext.size()));
    out.resize(Encrypt(key, iv, plaintext, out));
    return out;
}

std::vector<uint8_t> Aes256Cbc::Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                        std::span<const uint8_t> ciphertext) {
    std::vector<uint8_t> out;
    Decrypt(key, iv, ciphertext, out);
    return out;
}

}  // namespace Crypto
