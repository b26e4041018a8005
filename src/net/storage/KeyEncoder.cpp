/*
 * Builds the preference key in two reused buffers, so one encoder cannot serve two calls at once.
 * Equal key and type code give equal text, which is what makes lookups work.
 */
#include "net/storage/KeyEncoder.h"

#include "net/storage/ArgumentError.h"
#include "net/storage/Utf8Holder.h"
#include "platform/crypto/Base64.h"

namespace Quillory {

KeyEncoder::KeyEncoder(std::unique_ptr<DeterministicEncryption> deterministicEncryption)
    : encryption_(std::move(deterministicEncryption)) {
    if (!encryption_) throw ArgumentError("Value cannot be null.", "deterministicEncryption");
}

std::string KeyEncoder::Encode(const std::string& key, int32_t typeCode) {
    Utf8Holder::Encode(key, keyBytes_);
    const auto code = static_cast<uint32_t>(typeCode);
    // Type code 9 with key "ab" gives 00 00 00 09 61 62, so the same key in maps of different
    // types gets different preference keys.
    plain_.assign({static_cast<uint8_t>(code >> 24), static_cast<uint8_t>(code >> 16),
                   static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)});
    plain_.insert(plain_.end(), keyBytes_.begin(), keyBytes_.end());
    return Crypto::Base64::Encode(encryption_->Encrypt(plain_));
}

}  // namespace Quillory
