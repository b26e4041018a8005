/*
 * Reads and writes one slot of the configuration and turns its change time into seconds. Reading
 * keeps the time as text; ChangeTime parses it on first use through ParseTimeOfDay and keeps the
 * result.
 */
#include "modes/slots/GameModeSlotConfig.h"

#include <charconv>
#include <stdexcept>

#include "platform/engine/Debug.h"

namespace Quillory::GameModesSelection {

namespace {

constexpr int64_t kDay = 86400;

std::optional<int64_t> ParseNumber(std::string_view part, int64_t max) {
    // Nine digits at most always fit the 64-bit value, so only the caller's range remains to be
    // checked.
    if (part.empty() || part.size() > 9) return std::nullopt;
    int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be consumed, so "30.5" or "5x" is refused and not read as its leading
    // digits.
    if (ec != std::errc() || ptr != part.data() + part.size() || value < 0 || value > max) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int64_t> GameModeSlotConfig::ParseTimeOfDay(const std::string& text) {
    std::string_view rest(text);
    int64_t days = 0;
    std::vector<std::string_view> parts;
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    // Only a dot before the first colon separates days. "1.02:30:00" gives 1 day, 2 hours and 30
    // minutes, which is 86400 + 9000 = 95400.
    if (const size_t dot = rest.find('.'); dot != std::string_view::npos && dot < colon) {
        const auto d = ParseNumber(rest.substr(0, dot), 10675199);
        if (!d) return std::nullopt;
        days = *d;
        rest.remove_prefix(dot + 1);
    }
    while (true) {
        const size_t c = rest.find(':');
        parts.push_back(rest.substr(0, c));
        if (c == std::string_view::npos) break;
        rest.remove_prefix(c + 1);
    }
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    const auto h = ParseNumber(parts[0], 23);
    const auto m = ParseNumber(parts[1], 59);
    const auto s = parts.size() == 3 ? ParseNumber(parts[2], 59) : std::optional<int64_t>(0);
    if (!h || !m || !s) return std::nullopt;
    return days * kDay + *h * 3600 + *m * 60 + *s;
}

int64_t GameModeSlotConfig::ChangeTime() const {
    // Once kept, the result no longer follows changes to ChangeTimeOfDayStr.
    if (!changeTime_) {
        auto parsed = ParseTimeOfDay(ChangeTimeOfDayStr);
        if (!parsed) {
            Engine::Debug::LogError("[GameModeSlotConfig.ChangeTime] slot " + std::to_string(Index) +
                                    " has no time of day in \"" + ChangeTimeOfDayStr + "\", read as 00:00");
            parsed = 0;
        }
        changeTime_ = *parsed;
    }
    return *changeTime_;
}

void from_json(const Engine::Json& j, GameModeSlotConfig& slot) {
    if (!j.is_object()) throw std::invalid_argument("a mode slot is not an object");
    GameModeSlotConfig r;
    if (const auto i = j.find("i"); i != j.end() && !i->is_null()) r.Index = i->get<int32_t>();
    if (const auto m = j.find("m"); m != j.end() && !m->is_null()) r.GameModes = m->get<std::vector<std::string>>();
    if (const auto t = j.find("t"); t != j.end() && !t->is_null()) r.ChangeTimeOfDayStr = t->get<std::string>();
    // Assigned last, so a throw above leaves the target as it was; on success its kept change time
    // and resolved modes are replaced too.
    slot = std::move(r);
}

void to_json(Engine::Json& j, const GameModeSlotConfig& slot) {
    j = Engine::Json{{"i", slot.Index}, {"m", slot.GameModes}, {"t", slot.ChangeTimeOfDayStr}};
}

}  // namespace Quillory::GameModesSelection
