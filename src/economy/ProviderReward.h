#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/tools/TagSet.h"
#include "progress/catalog/ItemParams.h"

namespace Quillory {

// The items of one offered reward and the tags it is found by.
class ProviderReward {
public:
    ProviderReward(const std::vector<ItemParamsPtr>* items, std::unique_ptr<ZAZozidur::TagSet> tags)
        : Tags(tags ? std::move(tags) : std::make_unique<ZAZozidur::TagSet>()) {
        if (items) {
            Items.emplace();
            for (const auto& i : *items) Items->push_back(i ? i->Clone() : nullptr);
        }
    }
    virtual ~ProviderReward() = default;
    std::unique_ptr<ZAZozidur::TagSet> Tags;
    std::optional<std::vector<ItemParamsPtr>> Items;
    virtual bool IsValid() const { return Items && !Items->empty(); }
};

}  // namespace Quillory
