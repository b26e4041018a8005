#pragma once
#include <cstdint>
#include <string>

#include "core/tools/IObjectWithWeight.h"
#include "progress/data/MemberTable.h"

namespace Quillory {

// A count range with a weight, for weighted choice (card drops).
struct CountRangeEntry : QuilloryServer::IObjectWithWeight {
    int32_t minCount = 0;
    int32_t maxCount = 0;
    int32_t chance = 0;

    // The weight of a weighted choice.
    int32_t Weight() const override { return chance; }

    static const DataSystem::MemberTable<CountRangeEntry>& Members() {
        static const auto table = DataSystem::MemberTable<CountRangeEntry>()
                                      .Add("minCount", &CountRangeEntry::minCount)
                                      .Add("maxCount", &CountRangeEntry::maxCount)
                                      .Add("chance", &CountRangeEntry::chance);
        return table;
    }
};

}  // namespace Quillory
