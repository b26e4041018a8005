#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/realtime/EventContent.h"
#include "platform/realtime/RealtimeArgs.h"
#include "platform/realtime/RealtimeBackend.h"
#include "platform/realtime/RealtimeCallbacks.h"
#include "platform/realtime/RealtimeCodes.h"
#include "platform/realtime/RealtimeMessage.h"
#include "platform/realtime/RealtimeRoom.h"
#include "platform/realtime/RealtimeTarget.h"
#include "platform/realtime/RealtimeViewRegistry.h"
#include "platform/realtime/RemoteCall.h"
#include "platform/realtime/RoomOptions.h"

namespace Engine {
class Component;
class GameObject;
class World;
}  // namespace Engine

namespace Realtime {

class RealtimeHub;
class IRemoteCallReceiver;
class IStreamObserver;
class RealtimeView;

enum class ClientState : int32_t {
    Disconnected = 0,
    Connecting = 1,
    ConnectedToMaster = 2,
    Joining = 3,
    InRoom = 4,
    Leaving = 5,
};

// Where to connect when the service is self-hosted.
struct ConnectSettings {
    std::string address;
    int32_t port = 0;
};

// One world's client of the realtime room service; the game code calls only this (and its views).
// It runs inside the world's frame: incoming messages are dispatched when input is polled,
// streams are written and outgoing messages handed to the service when the frame ends.
class RealtimeClient {
public:
    RealtimeClient();  // binds to the current world
    ~RealtimeClient();
    RealtimeClient(const RealtimeClient&) = delete;
    RealtimeClient& operator=(const RealtimeClient&) = delete;

    static RealtimeClient& Of(Engine::World& world);
    static RealtimeClient& Instance();

    // The in-process service this client connects to (not owned); it wins over a service address.
    void UseHub(RealtimeHub* hub) { hub_ = hub; }
    RealtimeHub* Hub() const { return hub_; }
    // The self-hosted service ("host:port", or its http:// or ws:// address) used when there is no hub
    // and the connect names none itself.
    void SetServiceAddress(std::string address) { serviceAddress_ = std::move(address); }
    const std::string& ServiceAddress() const { return serviceAddress_; }
    // The player's sign-in secret, sent to the self-hosted service with connect and join.
    void SetAuthToken(std::string token) { authToken_ = std::move(token); }
    const std::string& AuthToken() const { return authToken_; }
    // The current backend (null when disconnected), for test rigs.
    RealtimeBackend* Backend() const { return backend_.get(); }
    // See RealtimeBackend::Settle.
    bool Settle(std::chrono::milliseconds timeout) { return backend_ ? backend_->Settle(timeout) : true; }

    // Connection. False when the request cannot be made now (already connecting or connected,
    // offline, no service).
    bool ConnectToRegion(const std::string& region, const std::string& appVersion);
    bool ConnectUsingSettings(const ConnectSettings& settings, const std::string& appVersion);
    void Disconnect();
    ClientState State() const { return state_; }
    bool IsConnecting() const { return state_ == ClientState::Connecting; }
    bool IsConnected() const { return state_ != ClientState::Disconnected && state_ != ClientState::Connecting; }
    bool IsConnectedAndReady() const { return state_ == ClientState::ConnectedToMaster || state_ == ClientState::InRoom; }
    DisconnectCause LastDisconnectCause() const { return cause_; }
    const std::string& AppVersion() const { return appVersion_; }
    void SetOfflineMode(bool on);
    bool OfflineMode() const { return offline_; }
    void SetAuthUserId(std::string id) { userId_ = std::move(id); }
    const std::string& AuthUserId() const { return userId_; }
    void SetNickName(std::string name);
    const std::string& NickName() const { return nickName_; }

    // Rooms.
    bool CreateRoom(const std::string& name, const RoomOptions& options = {});
    bool JoinRoom(const std::string& name);
    bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options = {});
    bool JoinRandomRoom();
    bool LeaveRoom();
    bool InRoom() const { return state_ == ClientState::InRoom; }
    const RealtimeRoom* CurrentRoom() const { return room_ ? &*room_ : nullptr; }
    int32_t LocalActor() const { return localActor_; }
    const RealtimePlayer* LocalPlayer() const;
    const RealtimePlayer* Player(int32_t actor) const;
    int32_t RoomOwnerActor() const { return room_ ? room_->ownerActor : -1; }
    bool IsRoomOwner() const { return InRoom() && room_->ownerActor == localActor_; }
    // Hands the owner role to another player; only the owner may.
    bool SetRoomOwner(int32_t actor);

    // Custom properties: only the entries that change are sent; with `expected` the service
    // applies the set only when those entries hold the expected values (and nothing changes here
    // until it confirms). Outside a room the local player's set is kept and sent on joining.
    bool SetPlayerProperties(int32_t actor, const RealtimeTable& properties, const RealtimeTable* expected = nullptr);
    bool SetLocalPlayerProperties(const RealtimeTable& properties);
    const RealtimeTable& LocalPlayerProperties() const { return localProperties_; }
    bool SetRoomProperties(const RealtimeTable& properties, const RealtimeTable* expected = nullptr);

    // Server clock: seconds, and the same as a wrapping millisecond stamp.
    double ServerTime() const;
    int32_t ServerTimestamp() const;

    // Calls. Outside a room nothing is sent and the hook does not run.
    bool SendCall(RealtimeView& view, uint8_t code, RealtimeTarget target, RealtimeList args = {});
    bool SendCallTo(RealtimeView& view, uint8_t code, int32_t actor, RealtimeList args = {});
    // Sees every call after it was handed over, local delivery included: (view, code, target, actor or -1, args).
    Engine::Event<RealtimeView&, uint8_t, RealtimeTarget, int32_t, const RealtimeList&> outgoingCall;
    // Offline mode: the game's stand-in for the room plugin receives the calls addressed to it.
    using OfflinePluginHandler = std::function<void(uint8_t code, const RealtimeArgs& args)>;
    void SetOfflinePlugin(OfflinePluginHandler handler) { offlinePlugin_ = std::move(handler); }
    // Events with codes the service does not use itself: (code, content, sender).
    Engine::Event<uint8_t, const EventContent&, int32_t> eventReceived;

    // Views.
    RealtimeViewRegistry& Views() { return views_; }
    bool RegisterView(RealtimeView& view);
    void UnregisterView(const RealtimeView& view);
    // Builds a template on every client of the room; the root must carry a RealtimeView.
    Engine::GameObject* Instantiate(const std::string& prefab, glm::vec3 position, glm::quat rotation,
                                    RealtimeList data = {});
    // The same, owned by the room: only the room owner may create one; it outlives its creator.
    Engine::GameObject* InstantiateRoomObject(const std::string& prefab, glm::vec3 position, glm::quat rotation,
                                              RealtimeList data = {});
    bool Destroy(RealtimeView& view);
    bool TransferOwnership(RealtimeView& view, int32_t actor);
    bool RequestOwnership(RealtimeView& view);
    // Builds networked templates (default: the world's resources).
    using PrefabFactory = std::function<Engine::GameObject*(const std::string& prefab, glm::vec3, glm::quat)>;
    void SetPrefabFactory(PrefabFactory factory) { prefabFactory_ = std::move(factory); }
    int16_t LevelPrefix() const { return levelPrefix_; }
    void SetLevelPrefix(int16_t prefix) { levelPrefix_ = prefix; }

    // Incoming queue and rates.
    void SetIncomingPaused(bool paused) { paused_ = paused; }
    bool IsIncomingPaused() const { return paused_; }
    // Hands queued outgoing messages to the service now rather than at the end of the frame.
    void SendOutgoingNow();
    void SetSendRate(int32_t perSecond);
    int32_t SendRate() const { return sendRate_; }
    void SetSerializationRate(int32_t perSecond);
    int32_t SerializationRate() const { return serializationRate_; }

    RealtimeCallbacks callbacks;

    // A stream sent further than this from the server clock is dropped: readers predict poses from its age.
    static constexpr double kMaxStreamSkew = 60.0;

    // From the backend.
    void DispatchNow(RealtimeMessage msg);
    void BackendLost(DisconnectCause cause);
    // The world is going: the backend ends now, before the services it runs on, and nothing is raised.
    void ReleaseBackend() { backend_.reset(); }
    void RunOfflinePlugin(const RemoteCall& call);
    size_t PendingIncoming() const { return pending_.size() - (inFlight_ ? 1 : 0); }
    size_t PendingOutgoing() const { return outgoing_.size(); }

private:
    bool Connect(const std::string& appVersion, const std::string& address = {});
    bool Join(JoinMode mode, const std::string& name, const RoomOptions& options);
    void Send(RealtimeMessage&& msg);
    void SendEvent(uint8_t code, EventContent content, Audience audience, std::vector<int32_t> actors = {},
                   bool keep = false, bool reliable = true);
    void Handle(RealtimeMessage& msg);
    void HandleJoinAnswer(RealtimeMessage& msg);
    void HandlePlayerLeft(RealtimeMessage& msg);
    void HandleProperties(RealtimeMessage& msg);
    void HandleEvent(RealtimeMessage& msg);
    void HandleStream(const RealtimeMessage& msg);
    void HandleInstantiate(const RealtimeMessage& msg);
    void HandleOwnership(const RealtimeMessage& msg);
    // By value: a received call's arguments move on into what the receivers read.
    void RunCall(RemoteCall call, int32_t sender, double sentAt);
    // A call decoded in place: its arguments are the list `argsIn` inside `content` (none when null).
    void RunReceivedCall(const RemoteCall& call, const EventContent& content, const RealtimeList* argsIn,
                         int32_t sender, double sentAt);
    void Deliver(const RemoteCall& call, const RealtimeArgs& args, int32_t sender);
    void CleanupRoom();
    void DestroyViewObject(RealtimeView& view);
    int32_t AllocateViewId(bool roomObject);
    Engine::GameObject* InstantiateAs(const std::string& prefab, glm::vec3 position, glm::quat rotation,
                                      RealtimeList data, bool roomObject);
    Engine::GameObject* BuildPrefab(const std::string& prefab, glm::vec3 position, glm::quat rotation);
    void OnFrameStart();
    void OnFrameEnd();
    void Serialise();
    double Now() const;

    Engine::World* world_ = nullptr;
    uint64_t inputToken_ = 0;
    uint64_t endToken_ = 0;
    RealtimeHub* hub_ = nullptr;
    std::string serviceAddress_;
    std::string authToken_;
    std::unique_ptr<RealtimeBackend> backend_;
    bool offline_ = false;
    ClientState state_ = ClientState::Disconnected;
    DisconnectCause cause_ = DisconnectCause::None;
    std::string appVersion_;
    std::string userId_;
    std::string nickName_;

    std::optional<RealtimeRoom> room_;
    int32_t localActor_ = -1;
    RealtimeTable localProperties_;

    RealtimeViewRegistry views_;
    std::map<int32_t, int32_t> lastSubId_;
    PrefabFactory prefabFactory_;
    OfflinePluginHandler offlinePlugin_;
    int16_t levelPrefix_ = 0;

    MessageQueue pending_;
    // A message being handled stays at the front of `pending_` until its handler returns: moving
    // it out first would cost a whole message's move for each one.
    bool inFlight_ = false;
    // The stream observers of the view being written or read, kept so that no stream allocates a list.
    std::vector<IStreamObserver*> observers_;
    // The receivers of the view a call runs on, kept for the same reason.
    std::vector<std::pair<Engine::Ref<Engine::Component>, IRemoteCallReceiver*>> receivers_;
    std::vector<RealtimeMessage> outgoing_;
    // The list the last hand-over emptied, kept for its room (taken while a hand-over runs).
    std::vector<RealtimeMessage> handedOver_;
    bool paused_ = false;
    int32_t sendRate_ = 20;
    int32_t serializationRate_ = 20;
    double nextSerialise_ = -1.0;
};

}  // namespace Realtime
