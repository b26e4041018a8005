#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Json.h"

namespace Quillory {
class CatItem;
}

namespace Quillory::Lobby {

// One cat of a player's public record; index 0 (or less) marks the player's total trophies.
class CatShortInfo {
public:
    int32_t Index = 0;
    int32_t Level = 1;
    int32_t Trophies = 0;
    int32_t Rank = 0;
    std::string Name;  // localised, from the catalogue; not stored
    std::string Icon;  // texture path; not stored
    int32_t RankThreshold = 0;

    CatShortInfo() = default;
    CatShortInfo(int32_t index, int32_t level, int32_t trophies, int32_t rank)
        : Index(index), Level(level), Trophies(trophies), Rank(rank) {}
    explicit CatShortInfo(const CatItem& cat);
    // "i" and "t" log when missing; "l" (default 1) and "r" (default 0) do not.
    explicit CatShortInfo(const Engine::Json& wire);

    Engine::Json ToDictionary() const;
};

}  // namespace Quillory::Lobby
