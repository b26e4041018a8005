#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "modes/GameModeSlotInfo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/realtime/IRemoteCallReceiver.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace Engine {
class ComponentRegistry;
}
namespace Realtime {
class RealtimeClient;
class RealtimeView;
struct RealtimePlayer;
}  // namespace Realtime

namespace Quillory::Modes {

// The lobby window that starts a match in a realtime room of the client's own, without the game
// server's matchmaking: the training match (StartTraining), and developer games where an owner
// creates a room, others join it, and the owner presses start.
class DevGameStartController : public Engine::Behaviour,
                               public Realtime::IRemoteCallReceiver,
                               public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr uint8_t StartGameRPC = 9;
    static constexpr const char* GameOwnerKey = "GameOwner";
    static constexpr int32_t kTeams = 10;
    static constexpr int32_t kMaxBots = 19;
    static constexpr int32_t kTrainingBots = 9;
    static constexpr const char* kTrainingMap = "Tutorial_battle";
    static constexpr std::array<const char*, 17> CharacterNames{
        "Archer", "Bomber", "Zirir",  "Sam",    "Damager",  "Toxic",   "Rocat", "Necro", "Vadive",
        "Clark",  "Shaman", "Hunter", "Killshot", "Burny", "Helsing", "Tiger", "Apex"};

    // A failed connection attempt is retried after 1, 2, 4 … seconds, at most kMaxRetrySeconds.
    static constexpr float kFirstRetrySeconds = 1.0f;
    static constexpr float kMaxRetrySeconds = 16.0f;
    struct RetryBackoff {
        float next = kFirstRetrySeconds;
        float Take() {
            const float d = next;
            next = next * 2.0f > kMaxRetrySeconds ? kMaxRetrySeconds : next * 2.0f;
            return d;
        }
        void Reset() { next = kFirstRetrySeconds; }
    };

    // What the window reaches outside its layer; empty entries do nothing.
    struct Links {
        std::function<int32_t()> botsCount;            // the developer bot count
        std::function<void(int32_t)> setBotsCount;
        std::function<void(const std::string&)> selectCharacter;
        std::function<void()> refreshTeamTables;
        std::function<void()> shuffleTeams;
        std::function<void()> allSoloTeams;
    };
    struct Statics {
        Engine::Ref<DevGameStartController> instance;
        bool SpectatorMode = false;
        bool useOrthographicCam = true;
        Links links;
    };
    static Statics& S();
    static DevGameStartController* Instance();
    static Links& GetLinks() { return S().links; }

    // Serialised, in order.
    Engine::Ref<Realtime::RealtimeView> view;
    Engine::Ref<Engine::GameObject> uiContainer;
    Engine::Ref<Engine::GameObject> connectingUIObj;
    Engine::Ref<Gui::Label> connectionStatusLabel;
    Engine::Ref<Engine::GameObject> teamsTables;
    Engine::Ref<Engine::GameObject> gameCreatingContainerObj;
    Engine::Ref<Engine::GameObject> gameJoiningContainerObj;
    Engine::Ref<Gui::Label> stateLabel;
    Engine::Ref<Gui::Label> camButtonLabel;
    Engine::Ref<Gui::Label> currentBrTeamLabel;
    Engine::Ref<Gui::Label> currentCharacterName;
    Engine::Ref<Engine::GameObject> brContainer;
    Engine::Ref<Gui::Label> botsCountLabel;
    Engine::Ref<Engine::GameObject> screenCaptureNotification;
    Engine::Ref<Gui::Toggle> spectatorButton;

    // The training match: battle-royale training on "Tutorial_battle" with 9 bots, started at once.
    void StartTraining();
    void Show(bool isOwner, std::function<void()> onClose);
    void Close();

    void StartGameClick();
    void ChangeCamClick();
    void LeftCharacterClick();
    void RightCharacterClick();
    void RandomCharacterClick();
    void PreviousTeam();
    void NextTeam();
    void LessBots();
    void MoreBots();
    void ShuffleTeams();
    void AllSoloTeams();
    void CloseCaptureScreenNotif();
    void BalanceTeam();

    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override;
    bool InvokeClick(std::string_view method) override;

    bool IsOwner() const { return isOwner_; }
    bool AutoStart() const { return autoStart_; }
    bool Joined() const { return joined_; }
    bool Connecting() const { return connecting_; }
    int32_t Team() const { return team_; }
    int32_t BotsCount() const { return botsCount_; }
    int32_t CharacterIndex() const { return characterIndex_; }
    const std::optional<std::string>& RoomName() const { return roomName_; }
    // Seconds until the next connection retry; none when no retry is waiting.
    std::optional<float> RetryIn() const;

    // The mode a joiner adopts: its own "gameModeInfo", written by the game owner (the service lets
    // only the player and the room owner write it, so the room owner must be the game owner), and
    // only with a map on the build's scene list. None, logged, otherwise.
    static std::shared_ptr<const GameModeSlotInfo> TrustedModeInfo(const Realtime::RealtimeClient& client);
    static bool IsGameOwner(const Realtime::RealtimePlayer* player);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Open();
    void Connect();
    Engine::Routine ConnectRoutine();
    void OnConnectionAttemptFailed();
    void OnConnectedToService();
    void JoinOrCreateRoom();
    void OnJoinedRoomHandler();
    void OnPlayerEntered(const Realtime::RealtimePlayer& player);
    void OnPlayerLeft();
    void OnStartGame(bool useOrthographic);
    bool AdoptOwnersMode();
    void RefreshOnShow();
    void RefreshOwnerState();
    void RefreshTeamNumber();
    void RefreshTeamTables();
    void PublishLocalPlayer();
    void ApplyCharacter();
    void ApplyTeam();
    void ShowCharacterName();
    void SetBots(int32_t count);
    void OnSpectatorToggled(bool on);
    Realtime::RealtimeClient& Client() const;
    static void SetText(const Engine::Ref<Gui::Label>& label, const std::string& text);

    bool autoStart_ = false;
    int32_t characterIndex_ = 0;
    bool isOwner_ = false;
    std::optional<std::string> roomName_;
    bool joined_ = false;
    Engine::RoutineHandle connect_;
    bool connecting_ = false;
    std::function<void()> onClose_;
    int32_t team_ = 1;
    int32_t botsCount_ = 0;
    RetryBackoff backoff_;
    std::optional<float> retryIn_;
    Engine::EventKey key_;
    uint64_t spectatorToken_ = 0;
    bool spectatorSubscribed_ = false;
};

}  // namespace Quillory::Modes
