#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/realtime/MessageQueue.h"
#include "platform/realtime/RealtimeMessage.h"
#include "platform/realtime/RoomPlugin.h"

namespace Realtime {

class HubConnection;
class HubRoom;
class RealtimeClient;

// Scripted conditions of one direction between two clients (or from the server).
struct LinkScript {
    double latency = 0.0;   // seconds added to every delivery
    double lossRate = 0.0;  // share of unreliable messages dropped, spread evenly
    int32_t dropNext = 0;   // unreliable messages dropped outright before the rate applies
};

// The in-process realtime service: rooms, players, properties, the event cache and a server
// clock, shared by every world of the process. Tests and the app own it and hand it to each client.
// Delivery is deterministic: a message enters the receiver's inbox when the sender flushes at the
// end of its frame and is handed out at the receiver's next frame (later under scripted latency).
class RealtimeHub {
public:
    using PluginFactory = std::function<std::unique_ptr<RoomPlugin>(const std::string& roomName, const RoomOptions&)>;

    RealtimeHub();
    ~RealtimeHub();
    RealtimeHub(const RealtimeHub&) = delete;
    RealtimeHub& operator=(const RealtimeHub&) = delete;

    // Only clients with this application version may connect (empty: any).
    void SetAppVersion(std::string version) { appVersion_ = std::move(version); }
    // Every room created afterwards gets a plugin from this factory at actor 0.
    void SetPluginFactory(PluginFactory factory) { pluginFactory_ = std::move(factory); }

    // Latency and loss from `from` (null: the server and its plugins) to `to`.
    void ScriptLink(const RealtimeClient* from, const RealtimeClient& to, LinkScript script);
    void ClearLinks() { links_.clear(); }
    // Ends a client's connection from the service side, as a lost link would.
    void DropClient(const RealtimeClient& client, DisconnectCause cause);

    HubRoom* FindRoom(const std::string& name) const;
    size_t RoomCount() const { return rooms_.size(); }
    size_t ConnectedCount() const;
    // Seconds; the latest clock any client reported at the start of its frame.
    double ServerTime() const { return serverTime_; }
    static int32_t Stamp(double seconds);

    // Used by HubConnection.
    int32_t Attach(HubConnection& connection);
    void Detach(int32_t peer);
    void Submit(int32_t peer, RealtimeMessage&& msg);
    void Collect(int32_t peer, MessageQueue& out);
    void ReportTime(double now);

private:
    friend class HubRoom;
    struct Peer {
        HubConnection* connection = nullptr;
        bool connected = false;
        std::string userId;
        std::string nickName;
        HubRoom* room = nullptr;
        int32_t actor = -1;
        // Queued messages and, beside them, when each is due. A deque like the client's own queue:
        // when everything is due and that queue is empty the two are swapped, not moved one by one.
        MessageQueue inbox;
        std::vector<double> due;
    };
    struct Link {
        LinkScript script;
        double lastDue = 0.0;
        double lossCarry = 0.0;
    };

    void HandleConnect(int32_t peerId, Peer& peer, RealtimeMessage& msg);
    void HandleJoin(int32_t peerId, Peer& peer, RealtimeMessage& msg);
    void LeaveRoom(int32_t peerId, Peer& peer);
    void RemoveRoom(HubRoom* room);
    // Queues a message for a peer; `from` is the sending peer or 0 for the server. A relayed event
    // is copied straight into each receiver's inbox; the server's own answers are moved there.
    void Deliver(int32_t to, int32_t from, const RealtimeMessage& msg);
    void Deliver(int32_t to, int32_t from, RealtimeMessage&& msg);
    // A relayed event: the message is built in the inbox from these fields alone (every other field
    // keeps its default), which costs less than copying a whole message for each receiver.
    void DeliverEvent(int32_t to, int32_t from, int32_t sender, double sentAt, uint8_t code, bool reliable,
                      const EventContent& content);
    // The peer `to` and when the message is due there; null when it is dropped on the way.
    Peer* InboxFor(int32_t to, int32_t from, bool reliable, double& due);
    const RealtimeClient* ClientOf(int32_t peer) const;

    std::string appVersion_;
    PluginFactory pluginFactory_;
    std::map<int32_t, Peer> peers_;
    int32_t nextPeer_ = 1;
    std::vector<std::unique_ptr<HubRoom>> rooms_;  // creation order, for random joins
    std::map<std::pair<const RealtimeClient*, const RealtimeClient*>, Link> links_;
    double serverTime_ = 0.0;
};

}  // namespace Realtime
