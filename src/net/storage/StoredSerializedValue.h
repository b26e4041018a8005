#pragma once
#include <memory>
#include <optional>
#include <string>

#include "net/storage/ISerializationProvider.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StoredValue.h"

namespace Quillory {

// An object kept as its provider's text; no text (or empty text) reads as nothing.
template <class T>
class StoredSerializedValue : public StoredValue<std::optional<T>> {
public:
    StoredSerializedValue(std::string key, std::shared_ptr<ISerializationProvider<T>> provider,
                          std::optional<T> defaultValue = std::nullopt)
        : StoredValue<std::optional<T>>(std::move(key), std::move(defaultValue)), provider_(std::move(provider)) {}

protected:
    std::optional<T> Load() override {
        const std::string text = PrefsStorage::Instance().GetStringOrEmpty(this->Key());
        if (text.empty()) return std::nullopt;
        return provider_->Deserialize(text);
    }
    void Save(const std::optional<T>& value) override {
        PrefsStorage::Instance().SetString(this->Key(), value ? provider_->Serialize(*value) : std::string());
    }

private:
    std::shared_ptr<ISerializationProvider<T>> provider_;
};

}  // namespace Quillory
