#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "progress/data/ConfigTable.h"

namespace Quillory {

// Rank -> trophies needed; a missing rank answers 100. Walks ranks from lowest to highest once read.
class RanksTable : public ConfigTable<int32_t, int32_t> {
public:
    int32_t DefaultValue() const override { return 100; }
    std::string TypeName() const override { return "RanksTable"; }

    void SortByRank() {
        std::vector<std::pair<int32_t, int32_t>> entries(parameters.begin(), parameters.end());
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        parameters.clear();
        for (auto& [k, v] : entries) parameters.emplace(k, v);
    }

    friend void from_json(const Engine::Json& j, RanksTable& t) {
        t.ReadParameters(j);
        t.SortByRank();
    }
};

}  // namespace Quillory
