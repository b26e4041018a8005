#pragma once
#include <cstdint>
#include <optional>

namespace Quillory {

// What item objects ask of the battle-pass manager and the server clock.
class IBattlePassQueries {
public:
    struct Season {
        int64_t startTime = 0;  // seconds since the epoch, server time
        int32_t maxLevel = 0;   // the highest level of the season
    };
    virtual ~IBattlePassQueries() = default;
    // 0 while the server's time is not known.
    virtual int64_t ServerTimeSeconds() = 0;
    virtual std::optional<Season> CurrentSeason() = 0;
};

}  // namespace Quillory
