#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/DateTime.h"
#include "platform/engine/Json.h"

namespace Quillory {

// Dates of the shop documents: "dd.MM.yyyy/HH:mm" (or "dd.MM.yyyy"), UTC.
class ConfigDate {
public:
    static std::optional<Engine::DateTime> Parse(const std::string& text) {
        if (auto d = Engine::DateTime::ParseExact(text, "dd.MM.yyyy/HH:mm", Engine::DateTimeKind::Utc)) return d;
        return Engine::DateTime::ParseExact(text, "dd.MM.yyyy", Engine::DateTimeKind::Utc);
    }
    // A missing or null field leaves the date unset; a text that does not read fails the document.
    static void Read(const Engine::Json& j, const char* key, std::optional<Engine::DateTime>& out) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return;
        if (!it->is_string()) throw std::invalid_argument(std::string("Expected a date text for ") + key);
        out = Parse(it->get<std::string>());
        if (!out) throw std::invalid_argument(std::string("Bad date for ") + key + ": " + it->get<std::string>());
    }
};

}  // namespace Quillory
