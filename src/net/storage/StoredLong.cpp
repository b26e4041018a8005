#include "net/storage/StoredLong.h"

#include <charconv>

#include "net/storage/PrefsStorage.h"

namespace Quillory {

namespace {
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Invariant integer text: surrounding white space and a leading sign allowed.
bool TryParse(std::string_view s, int64_t& out) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() < '0' || s.front() > '9') return false;
    }
    const auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), out);
    return err == std::errc() && end == s.data() + s.size();
}
}  // namespace

int64_t StoredLong::Load() {
    const std::string text = PrefsStorage::Instance().GetStringOrEmpty(Key());
    int64_t v = 0;
    return !text.empty() && TryParse(text, v) ? v : DefaultValue();
}

void StoredLong::Save(const int64_t& value) { PrefsStorage::Instance().SetString(Key(), std::to_string(value)); }

}  // namespace Quillory
