#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/storage/ArgumentError.h"
#include "net/storage/EncodedKeyStore.h"
#include "net/storage/TypedAeadCodec.h"
#include "net/storage/Utf8Holder.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"

namespace Quillory {

// A typed map whose entries reach the backing map as (Base64 key cipher, Base64 value blob).
// A value that was changed, moved under another key or cannot be decoded reads as absent.
template <class TValue>
class EncryptedStore : public EncodedKeyStore, public IMap<std::string, TValue> {
public:
    EncryptedStore(std::shared_ptr<IMap<std::string, std::string>> backingStore,
                   std::shared_ptr<KeyEncoder> keyEncoder, int32_t typeCode,
                   std::unique_ptr<TypedAeadCodec<TValue>> typedAead)
        : EncodedKeyStore(std::move(backingStore), std::move(keyEncoder), typeCode), codec_(std::move(typedAead)) {
        if (!codec_) throw ArgumentError("Value cannot be null.", "typedAead");
    }

    void Set(const std::string& key, const TValue& value) override {
        const std::string& pk = PreferenceKey(key);
        Utf8Holder::Encode(key, ad_);
        buffer_.resize(codec_->MaxCiphertextLength(value));
        size_t written = 0;
        codec_->Encrypt(value, buffer_, written, ad_);
        backing().Set(pk, Crypto::Base64::Encode(std::span<const uint8_t>(buffer_).first(written)));
    }

    bool ContainsKey(const std::string& key) override { return backing().ContainsKey(PreferenceKey(key)); }

    bool TryGetValue(const std::string& key, TValue& value) override {
        value = TValue{};
        const std::string& pk = PreferenceKey(key);
        if (!backing().TryGetValue(pk, text_)) return false;
        // The same stored text under the same key decrypts to the same value: a value polled every
        // frame is decrypted once, and any change of the stored text is decrypted again.
        if (auto it = decoded_.find(pk); it != decoded_.end() && it->second.text == text_) {
            value = it->second.value;
            return true;
        }
        if (!Crypto::Base64::TryDecode(text_, blob_)) {
            WarnMalformed(key, "not Base64");
            return false;
        }
        Utf8Holder::Encode(key, ad_);
        try {
            if (codec_->TryDecrypt(blob_, value, ad_)) {
                decoded_.insert_or_assign(pk, Decoded{text_, value});
                return true;
            }
        } catch (const ArgumentError& e) {
            WarnMalformed(key, e.what());
        } catch (const Crypto::CryptoError& e) {
            WarnMalformed(key, e.what());
        }
        value = TValue{};
        decoded_.erase(pk);
        return false;
    }

    bool Remove(const std::string& key) override {
        const std::string pk = TakePreferenceKey(key);
        decoded_.erase(pk);
        return backing().Remove(pk);
    }

private:
    struct Decoded {
        std::string text;
        TValue value;
    };
    std::unordered_map<std::string, Decoded> decoded_;  // by preference key
    std::unique_ptr<TypedAeadCodec<TValue>> codec_;
    std::vector<uint8_t> ad_;
    std::vector<uint8_t> buffer_;
    std::vector<uint8_t> blob_;
    std::string text_;
};

}  // namespace Quillory
