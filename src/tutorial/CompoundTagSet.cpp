/*
 * Adds a uniqueness flag to the base tag set and carries it along when the set is cloned.
 */
#include "tutorial/CompoundTagSet.h"

namespace Quillory {

void CompoundTagSet::Init(const std::vector<std::string>& tags, bool unique) {
    unique_ = unique;
    // Adds to whatever the set already holds; nothing is cleared first.
    for (const auto& t : tags) Add(t);
}

std::vector<std::string> CompoundTagSet::Tags() const {
    std::vector<std::string> out;
    out.reserve(10);
    GetAll(out);
    return out;
}

std::unique_ptr<ZAZozidur::TagSet> CompoundTagSet::Clone() const {
    auto copy = std::make_unique<CompoundTagSet>();
    copy->unique_ = unique_;
    copy->AddRange(Tags());
    return copy;
}

}  // namespace Quillory
