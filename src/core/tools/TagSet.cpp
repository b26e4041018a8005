/*
 * Keeps a set of distinct tags in a map from each text to its parsed Tag, so hierarchical lookups
 * need not split texts again. The map is rented from a shared pool on construction and handed back
 * by Dispose; lookups treat a missing map as holding no tags. Matches picks one of the four
 * comparisons, which build on ContainsExact and Contains.
 */
#include "core/tools/TagSet.h"

#include "platform/engine/Json.h"

namespace ZAZozidur {

namespace {
Core::DictionaryPool<std::string, Tag>& Pool() { return Core::DictionaryPool<std::string, Tag>::Instance(); }
}  // namespace

TagSet::TagSet() : map_(Pool().Rent(10)) {}

TagSet::TagSet(const std::string& tag) : TagSet() { Add(tag); }

bool TagSet::Add(const std::string& tag) {
    // Empty and duplicate texts are refused, so true means the set really grew.
    if (tag.empty() || !map_ || map_->count(tag)) return false;
    map_->emplace(tag, Tag(tag));
    return true;
}

bool TagSet::AddSet(const TagSet* other) {
    if (!other || !other->IsNotEmpty()) return false;
    bool added = false;
    // Add stands before the ||, so it runs for each tag even after one has succeeded. Adding a set
    // to itself inserts nothing, which keeps this iteration valid.
    for (const auto& [text, tag] : *other->map_) added = Add(text) || added;
    return added;
}

// Removes the tag and those below it, even if the tag itself is not stored: "a.b" also takes
// "a.b.c", but not "a.bc", because prefixes end at dots.
void TagSet::Remove(const std::string& tag) {
    if (!map_) return;
    map_->erase(tag);
    // Collected first, since erasing inside the loop would invalidate its iterator.
    std::vector<std::string> descendants;
    for (const auto& [text, t] : *map_) {
        if (t.HasPrefix(tag)) descendants.push_back(text);
    }
    for (const std::string& text : descendants) map_->erase(text);
}

// True says that the other set held tags, not that any were removed from this one.
bool TagSet::RemoveSet(const TagSet* other) {
    if (!other || !other->IsNotEmpty()) return false;
    std::vector<std::string> texts;
    other->GetAll(texts);  // the other set may be this one
    for (const std::string& t : texts) Remove(t);
    return true;
}

void TagSet::Clear() {
    if (map_) map_->clear();
}

void TagSet::Dispose() {
    if (map_) Pool().Return(std::move(map_));
}

// The copy rents its own map and parses the texts again, so later changes to either set do not
// reach the other. Cloning a set without a map gives a usable empty one.
std::unique_ptr<TagSet> TagSet::Clone() const {
    auto copy = std::make_unique<TagSet>();
    if (map_) {
        for (const auto& kv : *map_) copy->Add(kv.first);
    }
    return copy;
}

bool TagSet::ContainsExact(const std::string& tag) const { return map_ && map_->count(tag) > 0; }

// Accepts the exact text, a dot-prefix or a single segment of a stored tag. With "a.b.c" stored,
// "a.b" and "b" are found but "b.c" is not. A stored tag without a dot has no prefixes or parts
// and matches only exactly.
bool TagSet::Contains(const std::string& tag) const {
    if (!map_) return false;
    if (map_->count(tag)) return true;
    for (const auto& kv : *map_) {
        if (kv.second.HasPrefix(tag)) return true;
    }
    for (const auto& kv : *map_) {
        if (kv.second.HasPart(tag)) return true;
    }
    return false;
}

// Asks whether this set is a subset of the other; extra tags there do not matter, and an empty set
// passes.
bool TagSet::MatchExactAll(const TagSet& other) const {
    if (!map_) return true;
    for (const auto& kv : *map_) {
        if (!other.ContainsExact(kv.first)) return false;
    }
    return true;
}

bool TagSet::MatchExactAny(const TagSet& other) const {
    if (!map_) return false;
    for (const auto& kv : *map_) {
        if (other.ContainsExact(kv.first)) return true;
    }
    return false;
}

bool TagSet::MatchLooseAll(const TagSet& other) const {
    if (!other.map_) return true;
    for (const auto& kv : *other.map_) {
        if (!ContainsExact(kv.first)) return false;
    }
    return true;
}

// Direction matters: this set holding "a.b.c" matches another holding "a.b", but not the other way
// round.
bool TagSet::MatchLooseAny(const TagSet& other) const {
    if (!other.map_) return false;
    for (const auto& kv : *other.map_) {
        if (Contains(kv.first)) return true;
    }
    return false;
}

bool TagSet::Matches(const TagSet* other, TagCompareMethod method) const {
    // A set without a map matches nothing here, although MatchExactAll called directly returns
    // true when this set has none.
    if (!other || !map_ || !other->map_) return false;
    switch (method) {
        case TagCompareMethod::ExactAll: return MatchExactAll(*other);
        case TagCompareMethod::ExactAny: return MatchExactAny(*other);
        case TagCompareMethod::LooseAll: return MatchLooseAll(*other);
        case TagCompareMethod::LooseAny: return MatchLooseAny(*other);
        case TagCompareMethod::None: break;
    }
    return false;
}

bool TagSet::FindByPrefix(const std::string& prefix, std::vector<std::string>& list) const {
    if (prefix.empty()) return false;
    if (map_) {
        for (const auto& kv : *map_) {
            if (kv.second.HasPrefix(prefix)) list.push_back(kv.first);
        }
    }
    return !list.empty();
}

// With several matches, the map's iteration order decides which is returned.
std::string TagSet::FirstByPrefix(const std::string& prefix) const {
    if (prefix.empty() || !map_) return "";
    for (const auto& kv : *map_) {
        if (kv.second.HasPrefix(prefix)) return kv.first;
    }
    return "";
}

// Appends to the list without clearing it, so earlier entries stay.
bool TagSet::GetAll(std::vector<std::string>& list) const {
    if (map_) {
        for (const auto& kv : *map_) list.push_back(kv.first);
    }
    return !list.empty();
}

// An unknown text gives a default Tag, whose IsValid() is false.
Tag TagSet::GetTag(const std::string& text) const {
    if (!map_) return Tag();
    auto it = map_->find(text);
    return it == map_->end() ? Tag() : it->second;
}

bool TagSet::Equals(const TagSet* other) const {
    if (!other) return false;
    // The same object or a shared map needs no comparison of its contents.
    if (other == this || (map_ && other->map_ == map_)) return true;
    if (Count() != other->Count()) return false;
    if (!map_ || !other->map_) return true;  // both disposed or empty
    for (const auto& kv : *map_) {
        if (!other->ContainsExact(kv.first)) return false;
    }
    for (const auto& kv : *other->map_) {
        if (!ContainsExact(kv.first)) return false;
    }
    return true;
}

// Writes the texts as a compact JSON array, such as ["a.b","c"]; a set with no tags gives [].
std::string TagSet::ToString() const {
    Engine::Json array = Engine::Json::array();
    if (map_) {
        for (const auto& kv : *map_) array.push_back(kv.first);
    }
    // Tags come from outside texts: invalid UTF-8 is replaced, never thrown.
    return array.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

}  // namespace ZAZozidur
