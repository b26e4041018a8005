#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "matchbase/PickableType.h"
#include "modes/ScoreType.h"
#include "modes/plugin/PickableRegistry.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/realtime/RealtimeArgs.h"

namespace Engine {
class ComponentRegistry;
class World;
}  // namespace Engine

namespace Realtime {
class RealtimeClient;
class RealtimeView;
}  // namespace Realtime

namespace Quillory::Match {
class OfflineServerRelay;
}

namespace PluginGameMode {

using Quillory::Modes::CurrentGameState;
using Quillory::Modes::ScoreType;

// Names of room properties that the room plugin reads.
struct RoomGamePropertiesNames {
    static constexpr const char* StopMatchTimerDebug = "stopMatchTimerDebug";
    static constexpr const char* ExpectedRealPlayersInRoom = "expectedRealPlayersInRoom";
};

// Stands in for the room plugin in an offline match: the offline relay hands it the calls the plugin
// would receive, and it answers with the calls the plugin would send.
class BasePluginGameModeController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Links {
        // The match's offline relay; none once the match scene is going.
        std::function<Quillory::Match::OfflineServerRelay*()> relay;
        // The team of a registered player or bot; none when no entity has the id.
        std::function<std::optional<int32_t>(const std::string& playerId)> teamOf;
    };
    struct Statics {
        Engine::Ref<BasePluginGameModeController> instance;
        Links defaults;
    };
    static Statics& S();
    static BasePluginGameModeController* Instance();
    static BasePluginGameModeController* Of(Engine::World& world);

    // Seconds before the start that the round's announcement of the generators waits.
    static constexpr float kGeneratorsStartDelay = 6.0f;

    int32_t GameModeControllerViewID = 1;
    int32_t PickableManagerViewID = 4;
    int32_t PickableGeneratorsManagerViewID = 3;
    int32_t GameControllerViewID = 2;
    Links links;

    BasePluginGameModeController();
    ~BasePluginGameModeController() override;

    virtual int32_t StartDelaySeconds() { return 0; }
    virtual int32_t UnusedQuery() { return 0; }
    virtual void HandleRemoteCall(uint8_t code, const Realtime::RealtimeArgs& args);
    virtual void HandlePluginDataRPCFromClient(const Realtime::RealtimeArgs& args);
    virtual void SetPlayerReadyState(const std::string& playerId, bool ready);
    virtual void StartPickableGenerators();
    virtual void OnEndRound() {}
    virtual void OnEndRoundTimer() {}
    virtual void OnRoundResumed() {}
    virtual bool CanChangeGameState(CurrentGameState) { return true; }
    virtual bool ChangeGameState(CurrentGameState state, int32_t delayMs, const Realtime::RealtimeList& extra);
    virtual void ReactOnPickUpPickable(PickableType, const std::string&) {}

    CurrentGameState GetCurrentGameState() const { return currentGameState_; }
    CurrentGameState LastGameState() const { return lastGameState_; }
    PickableRegistry& Pickables() { return *pickableManager_; }
    const tsl::ordered_map<PickableType, std::vector<PickableGeneratorInfo>>& GeneratorsInfo() const {
        return pickableGeneratorsInfo_;
    }
    const tsl::ordered_map<std::string, tsl::ordered_map<ScoreType, int32_t>>& PlayersScores() const {
        return playersScores_;
    }
    const tsl::ordered_map<std::string, bool>& PlayersReadyState() const { return playersReadyState_; }

    void SetPlayerScore(const std::string& playerId, ScoreType type, int32_t value);
    // The scores as the JSON writer gives them: player id → score-type name → amount.
    std::string ScoresJson() const;

    // The offline server clock in milliseconds, and its stamp as calls carry it.
    int64_t NowMs() const;
    // Answers on the game-mode controller's view, as the plugin's own.
    void SendGameState(const Realtime::RealtimeList& args);
    void SendDataFromPlugin(const Realtime::RealtimeList& args);
    // Sends on a view of the scene by its id through the relay, to every client.
    void SendToAllOnView(int32_t viewId, uint8_t code, Realtime::RealtimeList args);

    void Awake() override;
    void OnDestroy() override;

protected:
    // An integer argument sent as any kind of number.
    static int32_t AnyInt(const Realtime::RealtimeArgs& args, size_t i);
    void SetUpViewId(const Realtime::RealtimeArgs& args);
    Realtime::RealtimeClient& Client() const;

private:
    Engine::Routine StartGeneratorsAfterDelay();
    void SendOnModeView(uint8_t code, const Realtime::RealtimeList& args);

    CurrentGameState currentGameState_ = CurrentGameState::PrepareGame;
    CurrentGameState lastGameState_ = CurrentGameState::PrepareGame;
    std::unique_ptr<PickableRegistry> pickableManager_;
    tsl::ordered_map<PickableType, std::vector<PickableGeneratorInfo>> pickableGeneratorsInfo_;
    tsl::ordered_map<std::string, tsl::ordered_map<ScoreType, int32_t>> playersScores_;
    tsl::ordered_map<std::string, bool> playersReadyState_;

    friend class PickableRegistry;
};

}  // namespace PluginGameMode
