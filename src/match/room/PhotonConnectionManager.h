#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "match/room/LocalPlayerInfo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeCodes.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}

namespace Quillory::Match {

// Connects to the match room that matchmaking assigned and remembers the last room, mode and team
// (cached, and kept in the local preference store) so a broken gem-grab match can be rejoined.
class PhotonConnectionManager : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    enum class ConnectionMode : int32_t { None = 0, NewGame = 1, Reconnect = 2 };

    static constexpr const char* LastGameRoomKey = "LastGameRoom";
    static constexpr const char* LastGameModeInfoKey = "LastGameModeInfo";
    static constexpr const char* LastPlayerTeamKey = "LastPlayerTeam";
    static constexpr const char* DevLastGameRoomKey = "DevLastGameRoom";
    static constexpr const char* DevLastGameModeInfoKey = "DevLastGameModeInfo";

    using LocalPlayerInfo = Match::LocalPlayerInfo;
    // The current mode selection, as the room plugin parameters need it.
    struct ModeSelection {
        int32_t gameMode = 0;
        std::string map;
        int32_t additionalOption = 0;
        int32_t teamSize = 1;
    };

    // What the connection manager needs of other subsystems, registered by them.
    struct Links {
        std::function<void()> loadLobby;  // forced lobby load
        std::function<void()> loadMatchScene;
        std::function<void()> setLobbyConnectionLost;
        std::function<bool()> matchStarted;  // a match controller exists and its match started
        std::function<ModeSelection()> modeSelection;
        std::function<std::optional<std::string>()> currentModeInfo;  // the slot information as JSON
        std::function<void(const std::string&)> setGemsGrabSelection;
        std::function<LocalPlayerInfo()> localPlayer;
        std::function<void(bool visible)> showReconnectWindow;
        // The party: in a squad, and whether the lobby is the current scene.
        std::function<bool()> isInSquad;
        std::function<bool()> inLobby;
        std::function<void(int32_t state)> sendSquadReadyState;
    };

    struct Statics {
        std::optional<std::string> lastRoom;
        std::optional<std::optional<std::string>> lastModeInfo;
        int32_t lastTeam = -1;  // -1: not yet read
        int32_t rn = 0;
        int32_t pc = 0;
        std::vector<std::string> matchmakingPlayers;
        Engine::Event<> connectionLost;
        Links links;
        Engine::Ref<PhotonConnectionManager> instance;
    };
    static PhotonConnectionManager* Instance();
    static Statics& S();

    // Remembered values.
    static std::string LastGameRoom();
    static void SetLastGameRoom(const std::string& room);
    static std::optional<std::string> LastGameModeInfo();
    static void SetLastGameModeInfo(const std::optional<std::string>& json);
    static int32_t LastPlayerTeam();
    static void SetLastPlayerTeam(int32_t team);

    static void SetMatchmakingInfo(int32_t rn, const std::vector<std::string>& players, int32_t pc);

    static constexpr const char* kRegion = "sa";
    static constexpr double kRetrySeconds = 1.0;
    static constexpr int32_t kRate = 20;

    static constexpr double kDevRejoinSeconds = 5.0;

    std::string protocolVersion = "0.1";
    // Shown while a lost match connection is being rejoined; its button gives the rejoin up.
    Engine::Ref<Engine::GameObject> reconnectWindowObj;
    // The service settings: set when the service is self-hosted.
    std::optional<Realtime::ConnectSettings> selfHosted;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Connect(ConnectionMode mode, const std::string& roomName, int32_t team);
    void JoinNewGame(const std::string& roomName, int32_t team);
    void Disconnect();
    void ClearConnection() { Connect(ConnectionMode::None, "", -1); }
    bool TryReconnect();
    // The reconnect window's button: give up and go to the lobby.
    void InterruptReconnect();
    // Disconnects and runs the connection-failed handling (the match controller's lost player).
    void DisconnectAndFail();
    ConnectionMode Mode() const { return mode_; }
    bool IsNewGame() const { return mode_ == ConnectionMode::NewGame; }
    const std::string& RoomName() const { return roomName_; }
    bool Connecting() const { return step_ != Step::Idle; }
    // The developer button: rejoins the developer's last gem-grab room.
    void DevJoinLastGame();
    bool DevRejoinRunning() const { return devWaiting_; }
    // The plugin parameters of a created room: JSON keys "0" to "6"; `flag` is key "4".
    std::string PluginParameters(bool flag = true) const;
    // The options of a room this client creates itself, with the current selection's parameters.
    Realtime::RoomOptions CreateRoomOptions(bool open, bool visible, bool flag) const;
    // The protocol version as configured when the manager woke.
    const std::string& DefaultProtocolVersion() const { return defaultProtocolVersion_; }

    void OnConnectedToMaster();
    void OnFailedToConnect(Realtime::DisconnectCause cause);
    void OnJoinedRoom();
    void OnRoomJoinFailed(int16_t code, const std::string& message);
    void OnConnectionFailed(Realtime::DisconnectCause cause);

private:
    void ShowReconnectWindow(bool visible);
    enum class Step { Idle, WaitDisconnected, WaitReconnect, Connect };
    Realtime::RealtimeClient& Client() const;
    void StopRoutine() { step_ = Step::Idle; }
    void ReturnToLobby();
    void PublishUserId();
    void AdvanceDevRejoin();

    ConnectionMode mode_ = ConnectionMode::None;
    std::string defaultProtocolVersion_;
    std::string roomName_;
    int32_t team_ = 0;
    Step step_ = Step::Idle;
    double wait_ = 0.0;
    Engine::EventKey key_;
    bool devFlag_ = false;
    bool devWaiting_ = false;
    double devProgress_ = 0.0;
};

}  // namespace Quillory::Match
