#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "net/storage/Aead.h"
#include "net/storage/ArgumentError.h"

namespace Quillory {

// One value format over the shared Aead.
template <class T>
class TypedAeadCodec {
public:
    explicit TypedAeadCodec(std::shared_ptr<Aead> aead) : aead_(std::move(aead)) {
        if (!aead_) throw ArgumentError("Value cannot be null.", "aead");
    }
    virtual ~TypedAeadCodec() = default;

    // Room a blob of this value can need.
    virtual size_t MaxCiphertextLength(const T& value) const = 0;

    // Throws the format error for a blob shorter than the shortest one; false when the tag fails.
    bool TryDecrypt(std::span<const uint8_t> blob, T& value, std::span<const uint8_t> associatedData) {
        if (blob.size() < Aead::MinBlobSize) {
            throw ArgumentError("The input is not in a correct format.", "nonceCiphertextTag");
        }
        return DecryptCore(blob, value, associatedData);
    }
    void Encrypt(const T& value, std::span<uint8_t> destination, size_t& written,
                 std::span<const uint8_t> associatedData) {
        if (destination.data() == nullptr) throw ArgumentError("Value cannot be null.", "destination");
        EncryptCore(value, destination, written, associatedData);
    }

protected:
    virtual bool DecryptCore(std::span<const uint8_t> blob, T& value, std::span<const uint8_t> associatedData) = 0;
    virtual void EncryptCore(const T& value, std::span<uint8_t> destination, size_t& written,
                             std::span<const uint8_t> associatedData) = 0;
    Aead& aead() { return *aead_; }

private:
    std::shared_ptr<Aead> aead_;
};

}  // namespace Quillory
