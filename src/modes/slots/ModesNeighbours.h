#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modes/GameModeSlotInfo.h"
#include "platform/engine/Event.h"

namespace Quillory::GameModesSelection {

using Match::GameMode;
using Modes::GameModeSlotInfo;

// What the mode slots and the matchmaking need of subsystems that are not theirs to include (the
// current mode selection, the party, the lobby), filled by the composition root. An empty entry
// answers as if that subsystem had nothing: no selection, not in a squad, no lobby.
struct ModesNeighbours {
    // The current mode selection (`GlobalGameModeInfo.Selection`) and its writers.
    std::function<std::optional<GameModeSlotInfo>()> selection;
    std::function<void(const std::optional<GameModeSlotInfo>&)> setGemsGrabSelection;
    std::function<void(int32_t)> setContainerIndex;

    // The party (`SquadController`); statuses are `SquadMemberStatus` values.
    std::function<bool()> isInSquad;
    std::function<bool()> isSquadMaster;
    std::function<std::vector<std::string>()> squadMemberIds;
    std::function<void(int32_t status)> setMySquadStatus;
    // The master sends the squad's parameters with no mode.
    std::function<void()> sendSquadParamsWithoutMode;
    std::function<Engine::Event<>*()> squadLobbyUpdated;

    // The lobby (`LobbyController`).
    std::function<bool()> isLobbyAwake;

    static ModesNeighbours& Current();

    std::optional<GameModeSlotInfo> Selection() const { return selection ? selection() : std::nullopt; }
    bool IsInSquad() const { return isInSquad && isInSquad(); }
    bool IsSquadMaster() const { return isSquadMaster && isSquadMaster(); }
    std::vector<std::string> SquadMemberIds() const { return squadMemberIds ? squadMemberIds() : std::vector<std::string>{}; }
    void SetMySquadStatus(int32_t status) const {
        if (setMySquadStatus) setMySquadStatus(status);
    }
};

// The party's member statuses as the party sends them.
enum class SquadMemberStatusCode : int32_t {
    None = 0,
    InLobby = 1,
    Ready = 2,
    ChoosingCat = 3,
    ChoosingMode = 4,
    MatchFounded = 5,
    InBattle = 6,
};

}  // namespace Quillory::GameModesSelection
