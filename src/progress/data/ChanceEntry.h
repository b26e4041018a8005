#pragma once
#include <cstdint>
#include <string>

#include "core/tools/IObjectWithWeight.h"
#include "progress/data/MemberTable.h"

namespace Quillory {

// A weighted choice of the shop configuration; its weight is `chance`.
struct ChanceEntry : QuilloryServer::IObjectWithWeight {
    int32_t chance = 0;

    // The weight of a weighted choice.
    int32_t Weight() const override { return chance; }

    static const DataSystem::MemberTable<ChanceEntry>& Members() {
        static const auto table = DataSystem::MemberTable<ChanceEntry>()
                                      .Add("chance", &ChanceEntry::chance);
        return table;
    }
};

}  // namespace Quillory
