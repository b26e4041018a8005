#pragma once
#include <cstdint>
#include <string>

#include "net/storage/StoredValue.h"

namespace Quillory {

class StoredInt : public StoredValue<int32_t> {
public:
    StoredInt(std::string key, int32_t defaultValue) : StoredValue(std::move(key), std::move(defaultValue)) {}

protected:
    int32_t Load() override;
    void Save(const int32_t& value) override;
};

}  // namespace Quillory
