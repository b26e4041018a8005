#pragma once
#include <memory>

#include "net/storage/JsonSerializationProvider.h"
#include "net/storage/StoredSerializedValue.h"

namespace Quillory {

// An object kept as JSON text.
template <class T>
class StoredJsonValue : public StoredSerializedValue<T> {
public:
    explicit StoredJsonValue(std::string key, std::optional<T> defaultValue = std::nullopt)
        : StoredSerializedValue<T>(std::move(key), std::make_shared<JsonSerializationProvider<T>>(),
                                   std::move(defaultValue)) {}
};

}  // namespace Quillory
