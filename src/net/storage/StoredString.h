#pragma once
#include <cstdint>
#include <string>

#include "net/storage/StoredValue.h"

namespace Quillory {

class StoredString : public StoredValue<std::string> {
public:
    StoredString(std::string key, std::string defaultValue) : StoredValue(std::move(key), std::move(defaultValue)) {}

protected:
    std::string Load() override;
    void Save(const std::string& value) override;
};

}  // namespace Quillory
