#pragma once
#include <string>

#include "net/storage/KeyedStoredValue.h"

namespace Quillory {

// A value kept in the local store under its key.
template <class T>
class StoredValue : public KeyedStoredValue<T, std::string> {
public:
    StoredValue(std::string key, T defaultValue)
        : KeyedStoredValue<T, std::string>(std::move(key), std::move(defaultValue)) {}
};

}  // namespace Quillory
