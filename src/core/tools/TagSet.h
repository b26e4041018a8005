#pragma once
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/collections/DictionaryPool.h"
#include "core/tools/Tag.h"
#include "core/tools/TagCompareMethod.h"

namespace ZAZozidur {

// A collection of tag texts (not a text itself).
template <class R>
concept TagTexts = std::ranges::range<R> && !std::is_convertible_v<const R&, std::string_view> &&
                   std::is_convertible_v<std::ranges::range_reference_t<const R&>, std::string_view>;

// A small set of hierarchical dotted tags with loose matching: a text matches loosely when it is
// a stored tag, one of a stored tag's dot-prefixes or one of its dot-segments. Storage comes from
// the dictionary pool; Dispose gives it back, after which only IsNotEmpty and Clear are safe.
class TagSet {
public:
    using Map = Core::DictionaryPool<std::string, Tag>::Dictionary;

    TagSet();
    explicit TagSet(const std::string& tag);
    template <TagTexts R>
    explicit TagSet(const R& tags) : TagSet() {
        AddRange(tags);
    }
    TagSet(const TagSet&) = delete;
    TagSet& operator=(const TagSet&) = delete;
    virtual ~TagSet() = default;

    // False for an empty text or one already present.
    bool Add(const std::string& tag);
    // False for an empty input; otherwise adds each element in order and returns true.
    template <TagTexts R>
    bool AddRange(const R& tags) {
        if (std::ranges::empty(tags)) return false;
        for (const auto& t : tags) Add(std::string(t));
        return true;
    }
    bool AddSet(const TagSet* other);
    // Removes the exact tag, then every tag that has it as a dot-prefix.
    void Remove(const std::string& tag);
    bool RemoveSet(const TagSet* other);
    void Clear();
    virtual void Dispose();
    virtual std::unique_ptr<TagSet> Clone() const;

    bool IsNotEmpty() const { return map_ && !map_->empty(); }
    int32_t Count() const { return map_ ? static_cast<int32_t>(map_->size()) : 0; }
    bool ContainsExact(const std::string& tag) const;
    bool Contains(const std::string& tag) const;
    template <TagTexts R>
    bool ContainsAll(const R& tags) const {
        return AllOf(tags, [this](const std::string& t) { return Contains(t); });
    }
    template <TagTexts R>
    bool ContainsAllExact(const R& tags) const {
        return AllOf(tags, [this](const std::string& t) { return ContainsExact(t); });
    }
    template <TagTexts R>
    bool ContainsAny(const R& tags) const {
        return AnyOf(tags, [this](const std::string& t) { return Contains(t); });
    }
    template <TagTexts R>
    bool ContainsAnyExact(const R& tags) const {
        return AnyOf(tags, [this](const std::string& t) { return ContainsExact(t); });
    }

    bool MatchExactAll(const TagSet& other) const;
    bool MatchExactAny(const TagSet& other) const;
    bool MatchLooseAll(const TagSet& other) const;
    bool MatchLooseAny(const TagSet& other) const;
    bool Matches(const TagSet* other, TagCompareMethod method) const;

    bool FindByPrefix(const std::string& prefix, std::vector<std::string>& list) const;
    std::string FirstByPrefix(const std::string& prefix) const;
    bool GetAll(std::vector<std::string>& list) const;
    Tag GetTag(const std::string& text) const;

    virtual bool Equals(const TagSet* other) const;
    // The tags in set order as a JSON array of strings.
    std::string ToString() const;

    auto begin() const { return map_->begin(); }
    auto end() const { return map_->end(); }

private:
    template <class R, class P>
    static bool AllOf(const R& tags, P&& pass) {
        if (std::ranges::empty(tags)) return false;
        for (const auto& t : tags) {
            if (!pass(std::string(t))) return false;
        }
        return true;
    }
    template <class R, class P>
    static bool AnyOf(const R& tags, P&& pass) {
        for (const auto& t : tags) {
            if (pass(std::string(t))) return true;
        }
        return false;
    }

    std::unique_ptr<Map> map_;
};

}  // namespace ZAZozidur
