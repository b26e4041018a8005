#include "net/storage/StringValueCodec.h"

#include "net/storage/Utf8Holder.h"

namespace Quillory {

size_t StringValueCodec::MaxCiphertextLength(const std::string& value) const {
    // Invalid sequences grow to three bytes each when replaced.
    return value.size() * 3 + Aead::MaxOverhead;
}

bool StringValueCodec::DecryptCore(std::span<const uint8_t> blob, std::string& value, std::span<const uint8_t> ad) {
    value.clear();
    bytes_.resize(blob.size() - Aead::MinBlobSize);
    size_t written = 0;
    if (!aead().TryDecrypt(blob, bytes_, written, ad)) return false;
    value = Utf8Holder::Decode(std::span<const uint8_t>(bytes_).first(written));
    return true;
}

void StringValueCodec::EncryptCore(const std::string& value, std::span<uint8_t> destination, size_t& written,
                                   std::span<const uint8_t> ad) {
    Utf8Holder::Encode(value, bytes_);
    aead().Encrypt(bytes_, destination, written, ad);
}

}  // namespace Quillory
