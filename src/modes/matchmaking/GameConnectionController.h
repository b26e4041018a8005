#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "modes/matchmaking/IMatchmakingPanel.h"
#include "modes/matchmaking/MatchmakingController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The lobby component behind the matchmaking panel: starts a search, fills a player counter while
// the player waits (an animation paced by the server's expected wait, not the server's count),
// turns errors into a message box, cancels, and joins the found room.
class GameConnectionController : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // What the window reaches outside its layer; empty entries do nothing.
    struct Links {
        std::function<bool()> lobbyExists;
        std::function<void(const std::string& title, const std::string& text, const std::string& button)> showConfirmation;
        std::function<float()> random01;  // uniform in [0, 1)
        std::function<bool()> realtimeConnected;
        std::function<void(const std::string& room, int32_t team)> joinNewGame;
        std::function<void()> disconnectRealtime;
        std::function<Engine::Event<>*()> connectionFailed;
        std::function<void()> resumeMessageQueue;
        std::function<void()> hideMapName;
    };

    struct Statics {
        Engine::Ref<GameConnectionController> instance;
        Engine::Event<> SearchStarted;
        Engine::Event<> SearchEnded;
        bool MatchFoundFlag = false;
        Links links;
    };
    static Statics& S();
    static GameConnectionController* Instance();
    static Links& GetLinks() { return S().links; }

    static constexpr float kStatusWaitSeconds = 3.0f;
    static constexpr float kDefaultBaseWait = 4.0f;

    // Serialised: the panel (a component that implements IMatchmakingPanel).
    Engine::Ref<Engine::Behaviour> ui;
    // The mode's player count, set when the counter starts.
    int32_t MaxPlayers = 10;

    void StartMatchmakingGame();
    void CancelStartGame();
    // The panel's cancel button calls "CancelStartGame".
    bool InvokeClick(std::string_view method) override;

    static void OnMatchFound(const std::string& roomId, int32_t team, int32_t rn, const Engine::Json& players);
    void OnMatchmakingError(MatchmakingController::MatchmakingError kind, const std::string& code);
    void OnConnectionFailed();
    void OnMatchLoading();

    bool IsPanelShown() const;
    bool Filling() const { return fill_.IsRunning(); }
    int32_t ShownCount() const { return shownCount_; }

    void Awake() override;
    void OnDestroy() override;

private:
    IMatchmakingPanel* Panel() const;
    Engine::Routine FillRoutine();
    // The current selection's player count, or 10 when it has none.
    static int32_t SelectionMaxPlayers();
    void StopFill();
    float Random01() const;
    int32_t RandomK() const { return Random01() < 0.5f ? 1 : 2; }

    Engine::RoutineHandle fill_;
    float deadline_ = 0.0f;
    bool useServerWait_ = true;
    float baseWait_ = kDefaultBaseWait;
    int32_t shownCount_ = 0;
    uint64_t matchToken_ = 0;
    uint64_t errorToken_ = 0;
    uint64_t loadingToken_ = 0;
    bool loadingSubscribed_ = false;
    Engine::Event<>* failedEvent_ = nullptr;
    uint64_t failedToken_ = 0;
};

}  // namespace Quillory
