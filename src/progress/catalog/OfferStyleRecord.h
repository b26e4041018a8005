#pragma once
#include <cstdint>
#include <string>

#include "progress/data/MemberTable.h"

namespace Quillory {

// How an offer is drawn: its view template, a number and the style id.
struct OfferStyleRecord {
    std::string prefab;
    int32_t num = 0;
    std::string styleID;

    static const DataSystem::MemberTable<OfferStyleRecord>& Members() {
        static const auto table = DataSystem::MemberTable<OfferStyleRecord>()
                                      .Add("prefab", &OfferStyleRecord::prefab)
                                      .Add("num", &OfferStyleRecord::num)
                                      .Add("styleID", &OfferStyleRecord::styleID);
        return table;
    }
};

}  // namespace Quillory
