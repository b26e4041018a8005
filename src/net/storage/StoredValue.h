#pragma once
#include <string>

#include "net/storage/ProgressValue.h"

namespace Quillory {

// A value kept in the local store under its key.
template <class T>
class StoredValue : public ProgressValue<T, std::string> {
public:
    StoredValue(std::string key, T defaultValue) : ProgressValue<T, std::string>(std::move(key), std::move(defaultValue)) {}
};

}  // namespace Quillory
