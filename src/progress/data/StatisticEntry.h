#pragma once
#include <cstdint>
#include <string>

#include "progress/data/MemberTable.h"

namespace Quillory {

// A player statistic key with a number (offer configuration).
struct StatisticEntry {
    std::string statKey;
    float statCount = 0;

    static const DataSystem::MemberTable<StatisticEntry>& Members() {
        static const auto table = DataSystem::MemberTable<StatisticEntry>()
                                      .Add("statKey", &StatisticEntry::statKey)
                                      .Add("statCount", &StatisticEntry::statCount);
        return table;
    }
};

}  // namespace Quillory
