#pragma once
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

#include "platform/engine/DateTime.h"

namespace DataSystem {

// A text serialiser of maps from texts to date-times only, through the JSON provider: each
// date-time travels as its invariant-culture text.
class DateTimeMapSerializationProvider {
  public:
    using Value = tsl::ordered_map<std::string, Engine::DateTime>;
    std::string Serialize(const Value& value) const;
    // None for none or empty text, for a text that is not a map of texts, and for a value that is
    // no date-time (logged).
    std::optional<Value> Deserialize(const std::optional<std::string>& text) const;
};

}  // namespace DataSystem
