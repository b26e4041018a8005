#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/realtime/EventContent.h"
#include "platform/realtime/RealtimeMessage.h"
#include "platform/realtime/RealtimePlayer.h"
#include "platform/realtime/RealtimeRoom.h"
#include "platform/realtime/RoomOptions.h"
#include "platform/realtime/RoomPlugin.h"

namespace Realtime {

class RealtimeHub;

// One room on the hub: its players, properties, owner, event cache and networked views.
// The plugin at actor 0 reaches the players through the send operations here.
class HubRoom {
public:
    HubRoom(RealtimeHub& hub, std::string name, RoomOptions options);
    ~HubRoom();

    const std::string& Name() const { return name_; }
    const RoomOptions& Options() const { return options_; }
    const RealtimeTable& Properties() const { return properties_; }
    std::vector<int32_t> Actors() const;
    const RealtimePlayer* Player(int32_t actor) const;
    int32_t OwnerActor() const { return owner_; }
    size_t PlayerCount() const { return members_.size(); }
    size_t CachedEventCount() const { return cache_.size(); }
    // The owner of a networked view as the service records it (0: the room owner), -1 unknown.
    int32_t ViewOwner(int32_t viewId) const;
    RoomPlugin* Plugin() const { return plugin_.get(); }
    double ServerTime() const;

    // Sending as the plugin (actor 0). No actors: everyone in the room.
    void SendCall(int32_t viewId, uint8_t code, RealtimeList args, std::vector<int32_t> actors = {}, bool keep = false);
    void RaiseEvent(uint8_t code, EventContent content, std::vector<int32_t> actors = {}, bool keep = false,
                    bool reliable = true);
    void SetRoomProperties(const RealtimeTable& changes);
    void SetOpen(bool open) { options_.isOpen = open; }

private:
    friend class RealtimeHub;
    struct Member {
        int32_t peer;
        RealtimePlayer player;
    };
    struct CachedEvent {
        int32_t sender;
        uint8_t code;
        EventContent content;
        int32_t viewId;
    };
    struct ViewRecord {
        int32_t owner = 0;
        int32_t creator = 0;
        bool roomObject = false;
        bool instantiated = false;
    };

    bool IsFull() const { return options_.maxPlayers > 0 && static_cast<int32_t>(members_.size()) >= options_.maxPlayers; }
    bool HasUser(const std::string& userId) const;
    int32_t AddMember(int32_t peer, RealtimePlayer player);
    RealtimeRoom Snapshot() const;
    void ReplayCache(int32_t peer);
    // Removes a player; the room's owner, views and cache follow. Returns true when the room is empty.
    bool RemoveMember(int32_t actor);
    void HandleEvent(int32_t sender, RealtimeMessage& msg);
    void HandleProperties(int32_t sender, RealtimeMessage& msg);
    void HandleSetOwner(int32_t sender, const RealtimeMessage& msg);
    void Route(int32_t sender, RealtimeMessage&& msg);
    bool AcceptViewEvent(int32_t sender, const RealtimeMessage& msg);
    void ForgetView(int32_t viewId);
    void Broadcast(const RealtimeMessage& msg, int32_t exceptActor = -1);
    int32_t PeerOf(int32_t actor) const;
    int32_t DefaultOwner(int32_t viewId) const;

    RealtimeHub& hub_;
    std::string name_;
    RoomOptions options_;
    RealtimeTable properties_;
    std::map<int32_t, Member> members_;
    int32_t nextActor_ = 1;
    int32_t owner_ = -1;
    std::vector<CachedEvent> cache_;
    std::map<int32_t, ViewRecord> views_;
    std::unique_ptr<RoomPlugin> plugin_;
};

}  // namespace Realtime
