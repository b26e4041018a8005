#pragma once
#include <optional>

#include "platform/engine/DateTime.h"
#include "platform/engine/Json.h"

namespace Core {

// Serialised date fields as "dd.MM.yyyy" texts.
class DateJsonConverter {
public:
    static constexpr const char* Format = "dd.MM.yyyy";
    static Engine::Json Write(const Engine::DateTime& date) { return date.ToString(Format); }
    // nullopt when the value is not a text of that form.
    static std::optional<Engine::DateTime> Read(const Engine::Json& value) {
        if (!value.is_string()) return std::nullopt;
        return Engine::DateTime::ParseExact(value.get_ref<const std::string&>(), Format);
    }
};

}  // namespace Core
