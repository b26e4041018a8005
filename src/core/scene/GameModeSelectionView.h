#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Core {

// What the core needs to know of a game-mode selection; the game-mode subsystem owns the real one
// and hands it over through `origin`.
struct GameModeSelectionView {
    int32_t gameMode = 0;  // 0: no mode
    std::string map;       // the match scene's name
    int32_t teamSize = 0;
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::shared_ptr<const void> origin;
};

// Registered by the game-mode subsystem.
class IGameModeSelections {
public:
    virtual ~IGameModeSelections() = default;
    virtual std::optional<GameModeSelectionView> CurrentSelection() = 0;
    virtual void SetCommonSelection(const GameModeSelectionView& selection) = 0;
};

// Registered by the match subsystem: the match-scene controller as the scene loader sees it.
class IMatchControllerProbe {
public:
    virtual ~IMatchControllerProbe() = default;
    virtual bool Exists() = 0;
    virtual bool MatchStateSet() = 0;
};

}  // namespace Core
