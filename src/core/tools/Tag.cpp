/*
 * Splits a dotted text once, in the constructor, into two lists that the lookups then search. The
 * lists run in step: entry i of the prefixes ends with segment i of the parts, which lets an index
 * found in one be used in the other.
 */
#include "core/tools/Tag.h"

#include <algorithm>

namespace ZAZozidur {

Tag::Tag(std::string text) : text_(std::move(text)) {
    const size_t first = text_.find('.');
    if (first == std::string::npos || first == 0) return;
    size_t segmentStart = 0;
    // "a.b.c" gives prefixes "a", "a.b", "a.b.c" and parts "a", "b", "c". Neighbouring dots yield
    // an empty part.
    for (size_t p = 1; p < text_.size(); ++p) {
        if (text_[p] != '.') continue;
        prefixes_.push_back(text_.substr(0, p));
        parts_.push_back(text_.substr(segmentStart, p - segmentStart));
        segmentStart = p + 1;
    }
    // No dot follows the last segment, so it is added here; the full text thus counts as its own
    // prefix.
    prefixes_.push_back(text_);
    parts_.push_back(text_.substr(segmentStart));
}

bool Tag::HasPrefix(const std::string& text) const {
    return std::find(prefixes_.begin(), prefixes_.end(), text) != prefixes_.end();
}

bool Tag::HasPart(const std::string& text) const { return std::find(parts_.begin(), parts_.end(), text) != parts_.end(); }

std::optional<std::string> Tag::PartAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= parts_.size()) return std::nullopt;
    return parts_[static_cast<size_t>(index)];
}

std::optional<std::string> Tag::PartAfter(const std::string& part) const {
    const int32_t i = IndexOfPart(part);
    // Without this check a missing part, index -1, would return part 0.
    if (i < 0) return std::nullopt;
    return PartAt(i + 1);
}

std::optional<std::string> Tag::LastPart() const {
    if (parts_.empty()) return std::nullopt;
    return parts_.back();
}

// A repeated segment is found at its first place.
int32_t Tag::IndexOfPart(const std::string& part) const {
    auto it = std::find(parts_.begin(), parts_.end(), part);
    return it == parts_.end() ? -1 : static_cast<int32_t>(it - parts_.begin());
}

std::optional<std::string> Tag::PrefixAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= prefixes_.size()) return std::nullopt;
    return prefixes_[static_cast<size_t>(index)];
}

std::optional<std::string> Tag::PrefixThrough(const std::optional<std::string>& part) const {
    if (!part) return std::nullopt;
    // A missing part gives -1, which PrefixAt turns into nullopt.
    return PrefixAt(IndexOfPart(*part));
}

}  // namespace ZAZozidur
