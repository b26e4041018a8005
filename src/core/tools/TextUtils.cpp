/*
 * Builds and splits dotted tag paths, and turns tag sets into comma-separated text and back. The
 * path functions keep no state, so their calls are independent of one another. JoinTags and
 * ParseTagSet are the two directions of the JSON converter's field: a filled set goes out as "a,b"
 * and is rebuilt part by part. A null set and an empty one differ on the way out, but both come
 * back as null.
 */
#include "core/tools/TextUtils.h"

#include <algorithm>
#include <cctype>

namespace ZAZozidur {

bool TextUtils::AddWithPrefixes(const std::optional<std::string>& text, std::vector<std::string>* list) {
    if (!text || text->empty() || !list) return false;
    list->push_back(*text);
    if (text->find(Separator, 1) != std::string::npos) {
        // The search starts at index 1 so that a leading '.' yields no empty prefix. For "a.b.c"
        // the dots at 1 and 3 add "a", then "a.b".
        for (size_t p = text->find(Separator, 1); p != std::string::npos; p = text->find(Separator, p + 1)) {
            std::string prefix = text->substr(0, p);
            if (std::find(list->begin(), list->end(), prefix) == list->end()) list->push_back(std::move(prefix));
        }
    }
    return !list->empty();
}

int32_t TextUtils::SegmentCount(const std::optional<std::string>& text) {
    if (!text || text->empty()) return 0;
    // Counting separators means empty segments count too: "a..b" gives 3.
    return 1 + static_cast<int32_t>(std::count(text->begin(), text->end(), Separator));
}

bool TextUtils::StartsWithOrdinal(const std::optional<std::string>& text, const std::optional<std::string>& prefix) {
    if (!text || text->empty() || !prefix || prefix->empty()) return false;
    return text->size() >= prefix->size() && text->compare(0, prefix->size(), *prefix) == 0;
}

std::optional<std::string> TextUtils::JoinPath(const std::vector<std::optional<std::string>>* segments) {
    if (!segments || segments->empty()) return std::nullopt;
    // A lone segment is returned as it is, untrimmed and possibly null.
    if (segments->size() == 1) return segments->front();
    std::string out;
    for (size_t i = 0; i < segments->size(); ++i) {
        const auto& element = (*segments)[i];
        if (!element || element->empty()) continue;
        std::string_view s = *element;
        if (s.front() == Separator) s.remove_prefix(1);
        if (!s.empty() && s.back() == Separator) s.remove_suffix(1);
        if (s.empty()) continue;
        if (i != 0) out += Separator;
        out += s;
    }
    return out;
}

std::optional<std::string> TextUtils::Append(const std::optional<std::string>& text,
                                             const std::optional<std::string>& suffix) {
    if (!suffix || suffix->empty()) return text;
    std::string out = text.value_or("");
    // Dropping a trailing '.' and adding one only when the suffix has none avoids a double dot:
    // "a." with ".b" gives "a.b", as does "a" with "b".
    if (!out.empty() && out.back() == Separator) out.pop_back();
    if (suffix->front() != Separator) out += Separator;
    return out + *suffix;
}

std::unique_ptr<TagSet> TextUtils::ParseTagSet(const std::optional<std::string>& text) {
    if (!text || text->empty()) return nullptr;
    std::string s = *text;
    if (s.find(' ') != std::string::npos) {
        const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
        s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
        s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    }
    auto set = std::make_unique<TagSet>();
    if (s.find(',', 1) == std::string::npos) {
        // Text of spaces alone is empty by now and Add refuses it, so the caller gets an empty
        // set, not null.
        set->Add(s);
        return set;
    }
    size_t start = 0;
    while (true) {
        const size_t comma = s.find(',', start);
        set->Add(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return set;
}

std::optional<std::string> TextUtils::JoinTags(const TagSet* set) {
    if (!set) return std::nullopt;
    std::string out;
    // Must precede the loop, since begin() dereferences the map pointer without a check.
    if (!set->IsNotEmpty()) return out;
    for (const auto& kv : *set) {
        if (!out.empty()) out += ',';
        out += kv.first;
    }
    return out;
}

}  // namespace ZAZozidur
