#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Json.h"

namespace ZAZozidur {

// An inclusive integer range with the compact text form "from-to" of configuration tables.
class IntInterval {
public:
    static constexpr const char* DELIMER = "-";

    IntInterval() = default;
    IntInterval(int32_t from, int32_t to) : _from(from), _to(to) {}

    int32_t From() const { return _from; }
    int32_t To() const { return _to; }
    bool Contains(int32_t value) const { return _from <= value && value <= _to; }
    bool Contains(double value) const { return _from <= value && value <= _to; }
    bool Contains(float value) const { return _from <= value && value <= _to; }

    // Pieces split at every '-': an unreadable lower bound is the smallest integer, an unreadable
    // upper bound the largest, one piece gives [v, v]. nullopt for a null or empty text.
    static std::optional<IntInterval> Parse(const std::optional<std::string>& text);
    std::string ToString() const;
    IntInterval Clone() const { return *this; }
    bool operator==(const IntInterval&) const = default;

private:
    int32_t _from = 0;
    int32_t _to = 0;
};

// Interval fields in JSON documents: one string holding the interval's text.
class IntIntervalJsonConverter {
public:
    static Engine::Json Write(const std::optional<IntInterval>& value) {
        return value ? Engine::Json(value->ToString()) : Engine::Json();
    }
    static std::optional<IntInterval> Read(const Engine::Json& value) {
        if (!value.is_string()) return std::nullopt;
        return IntInterval::Parse(value.get<std::string>());
    }
};

}  // namespace ZAZozidur
