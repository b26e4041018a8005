#pragma once
#include <optional>
#include <string>
#include <vector>

#include "progress/data/DataSerializator.h"
#include "progress/data/JsonDataSerializationProvider.h"

namespace DataSystem {

// A text serialiser of lists of texts only, through the JSON provider.
class StringListSerializationProvider {
public:
    using Value = std::vector<std::string>;
    std::string Serialize(const Value& value) const { return DataSerializator::Json().Serialize(value); }
    std::optional<Value> Deserialize(const std::optional<std::string>& text) const {
        return DataSerializator::Json().Deserialize<Value>(text);
    }
};

}  // namespace DataSystem
