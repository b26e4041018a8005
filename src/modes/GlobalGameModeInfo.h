#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/scene/GameModeSelectionView.h"
#include "modes/GameModeSlotInfo.h"

namespace Engine {
class World;
}

namespace Quillory::Modes {

// Which mode the player is about to play or is playing: the common selection (imposed by whoever
// loads a match scene directly) wins over the gems-grab selection (the lobby's mode slots) while
// it is set. One per world; the scene loader reads it as its selections.
class GlobalGameModeInfo : public Core::IGameModeSelections {
public:
    using Info = std::shared_ptr<const GameModeSlotInfo>;

    static GlobalGameModeInfo& Of(Engine::World& world);
    static GlobalGameModeInfo& Current();

    static Info Selection();
    static Match::GameMode CurrentGameMode();
    static bool IsTraining();
    static void SetCommonSelection(Info info);
    static void SetGemsGrabSelection(Info info);
    static int32_t ContainerIndex();
    static void SetContainerIndex(int32_t index);
    // The above-head bar container of a mode; none for None and BattleRoyaleTest.
    static std::optional<std::string> ContainerName(Match::GameMode mode);

    // The scene loader's view of the selection.
    std::optional<Core::GameModeSelectionView> CurrentSelection() override;
    void SetCommonSelection(const Core::GameModeSelectionView& selection) override;

    // The view of a selection as the core sees it; its origin holds the selection itself.
    static Core::GameModeSelectionView ViewOf(const Info& info);

private:
    Info common_;
    Info gemsGrab_;
    int32_t containerIndex_ = -1;
};

}  // namespace Quillory::Modes
