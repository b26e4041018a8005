#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Service.h"
#include "progress/config/CatStatsRow.h"

namespace Quillory::Match {

// The characters' balance.
class IPlayerBalance : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Match::MatchModule";

    // The balance row of a character at a level; none when the configuration has no such row.
    virtual std::optional<CatStatsRow> StatsRow(const std::string& /*character*/, int32_t /*level*/) {
        return std::nullopt;
    }
};

}  // namespace Quillory::Match
