#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZAZozidur {

// One stored tag with its dot-prefixes and dot-segments, computed once when it is made.
// A text without '.', or whose first '.' is its first character, has neither.
class Tag {
public:
    Tag() = default;
    explicit Tag(std::string text);

    const std::string& Text() const { return text_; }
    const std::vector<std::string>& Prefixes() const { return prefixes_; }
    const std::vector<std::string>& Parts() const { return parts_; }

    bool IsValid() const { return !text_.empty(); }
    bool HasPrefix(const std::string& text) const;
    bool HasPart(const std::string& text) const;
    // nullopt past the last part; index must not be negative.
    std::optional<std::string> PartAt(int32_t index) const;
    std::optional<std::string> PartAfter(const std::string& part) const;
    std::optional<std::string> LastPart() const;
    int32_t IndexOfPart(const std::string& part) const;
    std::optional<std::string> PrefixAt(int32_t index) const;
    // The prefix that ends with the given segment.
    std::optional<std::string> PrefixThrough(const std::optional<std::string>& part) const;

    bool operator==(const Tag& other) const { return text_ == other.text_; }

private:
    std::string text_;
    std::vector<std::string> prefixes_;
    std::vector<std::string> parts_;
};

}  // namespace ZAZozidur
