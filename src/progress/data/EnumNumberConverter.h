#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/engine/Json.h"
#include "progress/data/EnumText.h"

namespace DataSystem {

// Enumerations in JSON: written as their integer value (null for none), read from a value name
// (any letter case) or a number.
template <class E>
    requires Quillory::NamedEnum<E>
class EnumNumberConverter {
public:
    static void WriteJson(Engine::Json& j, const std::optional<E>& value) {
        if (!value) {
            j = nullptr;
        } else {
            j = static_cast<std::underlying_type_t<E>>(*value);
        }
    }
    static E ReadJson(const Engine::Json& j) {
        if (j.is_number_integer()) return static_cast<E>(j.get<std::underlying_type_t<E>>());
        if (j.is_string()) {
            const auto text = j.get<std::string>();
            if (auto v = Quillory::EnumText::Parse<E>(text, true)) return *v;
            throw std::invalid_argument("Requested value '" + text + "' was not found.");
        }
        throw std::invalid_argument("Unexpected token parsing enum.");
    }
};

}  // namespace DataSystem

namespace nlohmann {
template <Quillory::NamedEnum E>
struct adl_serializer<E, void> {
    static void to_json(ordered_json& j, const E& e) { DataSystem::EnumNumberConverter<E>::WriteJson(j, e); }
    static void from_json(const ordered_json& j, E& e) { e = DataSystem::EnumNumberConverter<E>::ReadJson(j); }
};
}  // namespace nlohmann
