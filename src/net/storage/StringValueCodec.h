#pragma once
#include <string>
#include <vector>

#include "net/storage/TypedAeadCodec.h"

namespace Quillory {

// A string as its UTF-8 bytes, no length field (the padding gives the length).
class StringValueCodec : public TypedAeadCodec<std::string> {
public:
    using TypedAeadCodec::TypedAeadCodec;
    size_t MaxCiphertextLength(const std::string& value) const override;

protected:
    bool DecryptCore(std::span<const uint8_t> blob, std::string& value, std::span<const uint8_t> ad) override;
    void EncryptCore(const std::string& value, std::span<uint8_t> destination, size_t& written,
                     std::span<const uint8_t> ad) override;

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace Quillory
