#pragma once
#include <cstdint>
#include <string>

#include "progress/data/MemberTable.h"

namespace Quillory {

// One product line of an offer definition: the product's name in the product catalogue and how
// many of it the offer gives.
struct ProductParams {
    std::string name;
    int32_t count = 0;

    static const DataSystem::MemberTable<ProductParams>& Members() {
        static const auto table = DataSystem::MemberTable<ProductParams>()
                                      .Add("name", &ProductParams::name)
                                      .Add("count", &ProductParams::count);
        return table;
    }
};

}  // namespace Quillory
