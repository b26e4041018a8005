#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tools/TagSet.h"
#include "platform/engine/Json.h"

namespace ZAZozidur {

// Text functions for dotted tag paths and the text form of tag sets. A null text and an empty
// one differ where the result shows it (std::nullopt is null).
class TextUtils {
public:
    static constexpr char Separator = '.';

    // Appends the text (even when present), then each of its dot-prefixes not yet in the list,
    // shortest first. False for an empty text or a null list; else whether the list is non-empty.
    static bool AddWithPrefixes(const std::optional<std::string>& text, std::vector<std::string>* list);
    static int32_t SegmentCount(const std::optional<std::string>& text);
    static bool StartsWithOrdinal(const std::optional<std::string>& text, const std::optional<std::string>& prefix);
    // Joins segments with '.', trimming one '.' at either end of each.
    static std::optional<std::string> JoinPath(const std::vector<std::optional<std::string>>* segments);
    static std::optional<std::string> Append(const std::optional<std::string>& text,
                                             const std::optional<std::string>& suffix);

    // "a,b" to a set; null for a null or empty text.
    static std::unique_ptr<TagSet> ParseTagSet(const std::optional<std::string>& text);
    static std::optional<std::string> JoinTags(const TagSet* set);
};

// Tag-set fields in JSON documents: one string holding JoinTags of the set.
class CompoundTagJsonConverter {
public:
    static Engine::Json Write(const TagSet* set) {
        auto text = TextUtils::JoinTags(set);
        return text ? Engine::Json(*text) : Engine::Json();
    }
    static std::unique_ptr<TagSet> Read(const Engine::Json& value) {
        if (!value.is_string()) return nullptr;
        return TextUtils::ParseTagSet(value.get<std::string>());
    }
};

}  // namespace ZAZozidur
