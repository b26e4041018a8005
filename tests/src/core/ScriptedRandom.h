#pragma once
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "core/tools/RandomSource.h"

namespace Testing {

// Returns the given draws in order (clamped into the asked range) and records each range asked.
class ScriptedRandom : public Core::RandomSource {
public:
    explicit ScriptedRandom(std::vector<int32_t> draws = {}) : draws_(draws.begin(), draws.end()) {}
    int32_t Range(int32_t lo, int32_t hi) override {
        asked.emplace_back(lo, hi);
        int32_t v = lo;
        if (!draws_.empty()) {
            v = draws_.front();
            draws_.pop_front();
        }
        if (hi <= lo) return lo;
        return v < lo ? lo : (v >= hi ? hi - 1 : v);
    }
    std::vector<std::pair<int32_t, int32_t>> asked;

private:
    std::deque<int32_t> draws_;
};

}  // namespace Testing
