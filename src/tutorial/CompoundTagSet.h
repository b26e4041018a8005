#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/tools/TagSet.h"

namespace Quillory {

// The tag set of a tagged object, with the flag that makes each of its tags name this object alone.
class CompoundTagSet : public ZAZozidur::TagSet {
public:
    CompoundTagSet() = default;

    bool IsUnique() const { return unique_; }
    void SetIsUnique(bool on) { unique_ = on; }
    // Sets the flag and adds each entry in order (empty entries and duplicates are not added).
    void Init(const std::vector<std::string>& tags, bool unique);
    // The tags in the set's order.
    std::vector<std::string> Tags() const;
    std::unique_ptr<ZAZozidur::TagSet> Clone() const override;

private:
    bool unique_ = false;
};

}  // namespace Quillory
