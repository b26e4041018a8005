#pragma once
#include <cstdint>
#include <string>

#include "net/storage/StoredValue.h"

namespace Quillory {

class StoredLong : public StoredValue<int64_t> {
public:
    StoredLong(std::string key, int64_t defaultValue) : StoredValue(std::move(key), std::move(defaultValue)) {}

protected:
    int64_t Load() override;
    void Save(const int64_t& value) override;
};

}  // namespace Quillory
