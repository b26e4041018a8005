#pragma once
#include <cstdint>
#include <string>

#include "net/storage/StoredValue.h"

namespace Quillory {

class StoredBool : public StoredValue<bool> {
public:
    StoredBool(std::string key, bool defaultValue) : StoredValue(std::move(key), std::move(defaultValue)) {}

protected:
    bool Load() override;
    void Save(const bool& value) override;
};

}  // namespace Quillory
