/*
 * Reads single values out of server replies whose types may vary, and sorts replies into success
 * and failure. Int and Text do the type checks, and the other readers build on them, so a null
 * reply, a non-object or a missing key comes back as absent or as the fallback instead of
 * throwing.
 */
#include "social/clans/ClanReplyValues.h"

#include "social/clans/ClanErrorTexts.h"

#include <charconv>
#include <cmath>

namespace Quillory::Clans {

std::optional<int64_t> ClanReplyValues::Int(const Engine::Json* reply, const char* key) {
    if (!reply || !reply->is_object()) return std::nullopt;
    const auto it = reply->find(key);
    if (it == reply->end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<int64_t>();
    if (it->is_number_unsigned()) {
        const auto v = it->get<uint64_t>();
        if (v > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<int64_t>(v);
    }
    if (it->is_number_float()) {
        // Fractions are cut towards zero, so 2.9 reads as 2. The limit of 9.0e18 lies just under
        // the int64_t maximum of about 9.22e18, because casting a double outside the range is
        // undefined behaviour.
        const double d = it->get<double>();
        if (!std::isfinite(d) || std::fabs(d) > 9.0e18) return std::nullopt;
        return static_cast<int64_t>(d);
    }
    if (it->is_string()) {
        const auto& s = it->get_ref<const std::string&>();
        int64_t v = 0;
        // The whole text must be the number: "12" reads as 12, while "12a", " 12", an empty text
        // and a number too large for int64_t are absent.
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return v;
    }
    return std::nullopt;
}

int64_t ClanReplyValues::IntOr(const Engine::Json* reply, const char* key, int64_t fallback) {
    return Int(reply, key).value_or(fallback);
}

std::optional<std::string> ClanReplyValues::Text(const Engine::Json* reply, const char* key) {
    if (!reply || !reply->is_object()) return std::nullopt;
    const auto it = reply->find(key);
    if (it == reply->end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    if (it->is_number_unsigned()) return std::to_string(it->get<uint64_t>());
    // Uses the JSON spelling, so 1.5 becomes "1.5". Booleans, null, arrays and objects fall
    // through to absent.
    if (it->is_number_float()) return it->dump();
    return std::nullopt;
}

bool ClanReplyValues::HasError(const Engine::Json* reply) {
    return reply && reply->is_object() && reply->contains("err_code");
}

// An empty optional means success, so callers must test for a value before reading the code.
std::optional<ClanReplyValues::Failure> ClanReplyValues::FailureOf(const Engine::Json* reply) {
    if (!reply || !reply->is_object()) return Failure{ClanErrorTexts::kOwnFailure, std::string()};
    if (!HasError(reply)) return std::nullopt;
    // An error whose code cannot be read still counts as a failure and takes the client's own
    // code.
    Failure failure{static_cast<int32_t>(IntOr(reply, "err_code", ClanErrorTexts::kOwnFailure)), std::string()};
    if (failure.code == 1710) failure.text = Text(reply, "time").value_or(std::string());
    return failure;
}

std::string ClanReplyValues::PayloadText(const Engine::Json* payload, const char* key) {
    return Text(payload, key).value_or(std::string());
}

}  // namespace Quillory::Clans
