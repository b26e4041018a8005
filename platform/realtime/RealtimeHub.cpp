/*
 * Takes messages from attached connections, applies them to peers and rooms, and queues the
 * results in per-peer inboxes until the receiver collects them. Submit stamps and routes what a
 * peer sends, the room objects do the work inside a room, and outgoing messages pass through
 * InboxFor, which decides whether and when they arrive. Collect hands over what is due by the
 * shared clock, which moves only when ReportTime raises it. A peer must be attached, then accepted
 * by a Connect message, before its other messages count. Each inbox and its list of due times run
 * in parallel and must change together.
 */
#include "platform/realtime/RealtimeHub.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/realtime/HubConnection.h"
#include "platform/realtime/HubRoom.h"

namespace Realtime {

namespace {
constexpr double kDueSlack = 1e-9;
}

RealtimeHub::RealtimeHub() = default;

// The peers are moved out first, so a connection that calls back into the hub during HubGone finds
// no peer and changes nothing in the map being walked. Rooms go only after the connections have
// been told.
RealtimeHub::~RealtimeHub() {
    auto peers = std::move(peers_);
    peers_.clear();
    for (auto& [id, peer] : peers) {
        if (peer.connection) peer.connection->HubGone();
    }
    rooms_.clear();
}

// 3,000,000 seconds is 3,000,000,000 ms, past the signed range, and comes out as -1,294,967,296.
// Differences between stamps should therefore be taken with wrap-round in mind.
int32_t RealtimeHub::Stamp(double seconds) {
    // Milliseconds wrap round in 32 bits, as the service's stamp does.
    double ms = std::floor(seconds * 1000.0);
    // Converting NaN or infinity to an integer is undefined, so both give 0.
    if (!std::isfinite(ms)) return 0;
    // A whole number this size converts exactly and keeps its remainder's low 32 bits: no division.
    constexpr double kExact = 4611686018427387904.0;  // 2^62
    if (std::fabs(ms) < kExact) return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(ms)));
    // fmod keeps the sign and leaves a magnitude below 2^32, so the cast to 64 bits always fits.
    auto wide = static_cast<int64_t>(std::fmod(ms, 4294967296.0));
    return static_cast<int32_t>(static_cast<uint32_t>(wide));
}

void RealtimeHub::ScriptLink(const RealtimeClient* from, const RealtimeClient& to, LinkScript script) {
    // A link already in use keeps its lastDue, so messages sent under the new script still cannot
    // overtake those queued under the old one. Only the loss count starts afresh.
    auto& link = links_[{from, &to}];
    link.script = script;
    link.lossCarry = 0.0;
}

size_t RealtimeHub::ConnectedCount() const {
    size_t n = 0;
    for (const auto& [id, p] : peers_) n += p.connected ? 1 : 0;
    return n;
}

// The pointer is borrowed from rooms_ and dies when RemoveRoom erases the room.
HubRoom* RealtimeHub::FindRoom(const std::string& name) const {
    for (const auto& r : rooms_) {
        if (r->Name() == name) return r.get();
    }
    return nullptr;
}

// Peer ids start at 1, so 0 finds nothing and yields null, which is the key ScriptLink uses for
// the server.
const RealtimeClient* RealtimeHub::ClientOf(int32_t peer) const {
    auto it = peers_.find(peer);
    return it != peers_.end() && it->second.connection ? &it->second.connection->Client() : nullptr;
}

int32_t RealtimeHub::Attach(HubConnection& connection) {
    int32_t id = nextPeer_++;
    peers_[id].connection = &connection;
    return id;
}

// The room is left while the peer is still registered. Links are keyed by client address, so they
// go too: a later client at the same address would otherwise inherit them.
void RealtimeHub::Detach(int32_t peerId) {
    auto it = peers_.find(peerId);
    if (it == peers_.end()) return;
    LeaveRoom(peerId, it->second);
    for (auto l = links_.begin(); l != links_.end();) {
        const RealtimeClient* c = &it->second.connection->Client();
        l = (l->first.first == c || l->first.second == c) ? links_.erase(l) : std::next(l);
    }
    peers_.erase(it);
}

// Leaving the room comes before clearing the queues, so anything the leave queues for this peer is
// discarded as well. The peer stays registered and may connect again. Returning right after Lost
// means the map iterator is not used again, whatever that call does to peers_.
void RealtimeHub::DropClient(const RealtimeClient& client, DisconnectCause cause) {
    for (auto& [id, peer] : peers_) {
        if (!peer.connection || &peer.connection->Client() != &client || !peer.connected) continue;
        LeaveRoom(id, peer);
        peer.connected = false;
        peer.inbox.clear();
        peer.due.clear();
        peer.connection->Lost(cause);
        return;
    }
}

// The clock never runs backwards: a client whose own time lags behind leaves it unchanged.
void RealtimeHub::ReportTime(double now) {
    if (now > serverTime_) serverTime_ = now;
}

void RealtimeHub::Submit(int32_t peerId, RealtimeMessage&& msg) {
    auto it = peers_.find(peerId);
    if (it == peers_.end()) return;
    Peer& peer = it->second;
    msg.sentAt = serverTime_;
    if (msg.kind == MessageKind::Connect) {
        HandleConnect(peerId, peer, msg);
        return;
    }
    if (!peer.connected) return;  // dropped or refused: nothing more is taken from it
    switch (msg.kind) {
        case MessageKind::Join: HandleJoin(peerId, peer, msg); break;
        case MessageKind::Leave: {
            // A peer outside a room gets no LeftRoom answer.
            if (!peer.room) break;
            LeaveRoom(peerId, peer);
            RealtimeMessage answer;
            answer.kind = MessageKind::LeftRoom;
            Deliver(peerId, 0, std::move(answer));
            break;
        }
        case MessageKind::Disconnect:
            LeaveRoom(peerId, peer);
            peer.connected = false;
            break;
        case MessageKind::Event:
            if (peer.room) peer.room->HandleEvent(peer.actor, msg);
            break;
        case MessageKind::SetProperties:
            if (peer.room) peer.room->HandleProperties(peer.actor, msg);
            break;
        case MessageKind::SetOwner:
            if (peer.room) peer.room->HandleSetOwner(peer.actor, msg);
            break;
        default: break;
    }
}

void RealtimeHub::HandleConnect(int32_t peerId, Peer& peer, RealtimeMessage& msg) {
    RealtimeMessage answer;
    answer.kind = MessageKind::ConnectAnswer;
    // A second Connect on a live connection is ignored without an answer.
    if (peer.connected) return;
    if (!appVersion_.empty() && msg.appVersion != appVersion_) {
        answer.cause = DisconnectCause::InvalidVersion;
    } else {
        peer.connected = true;
        peer.userId = msg.userId;
        peer.nickName = msg.nickName;
    }
    // A refused peer still receives its answer, because InboxFor asks for a connection object, not
    // for the connected flag.
    Deliver(peerId, 0, std::move(answer));
}

// Settles on a room or an error first, and changes rooms only once no error is left. A peer
// already in a room gets no answer.
void RealtimeHub::HandleJoin(int32_t peerId, Peer& peer, RealtimeMessage& msg) {
    RealtimeMessage answer;
    answer.kind = MessageKind::JoinAnswer;
    answer.joinMode = msg.joinMode;
    answer.roomName = msg.roomName;
    if (peer.room) return;
    peer.userId = msg.userId;
    peer.nickName = msg.nickName;

    HubRoom* room = nullptr;
    bool create = false;
    switch (msg.joinMode) {
        case JoinMode::Create:
            if (FindRoom(msg.roomName)) {
                answer.errorCode = RoomError::RoomAlreadyExists;
                answer.errorText = "A room with this name already exists";
            }
            // Set even when the name is taken; the error return further down comes before anything
            // is created.
            create = true;
            break;
        case JoinMode::Join:
            room = FindRoom(msg.roomName);
            if (!room) {
                answer.errorCode = RoomError::RoomNotFound;
                answer.errorText = "No room with this name";
            }
            break;
        case JoinMode::JoinOrCreate:
            // An existing room still goes through the checks below, so a full one refuses the join
            // instead of a new one being made.
            room = FindRoom(msg.roomName);
            create = room == nullptr;
            break;
        case JoinMode::Random:
            for (const auto& r : rooms_) {
                if (r->Options().isOpen && r->Options().isVisible && !r->IsFull() && !r->HasUser(msg.userId)) {
                    room = r.get();
                    break;
                }
            }
            if (!room) {
                answer.errorCode = RoomError::NoRandomMatch;
                answer.errorText = "No open room to join";
            }
            break;
    }
    // The first failing check decides the code: a room both closed and full answers RoomClosed.
    if (room && answer.errorCode == 0) {
        if (!room->Options().isOpen) {
            answer.errorCode = RoomError::RoomClosed;
            answer.errorText = "Room closed";
        } else if (room->IsFull()) {
            answer.errorCode = RoomError::RoomFull;
            answer.errorText = "Room full";
        } else if (room->HasUser(msg.userId)) {
            answer.errorCode = RoomError::ActiveUserAlreadyInRoom;
            answer.errorText = "Found an active player with the same user id in the room";
        }
    }
    if (answer.errorCode != 0) {
        Deliver(peerId, 0, std::move(answer));
        return;
    }
    if (create) {
        // With two rooms open, peer 5 gets "room-3-5".
        if (msg.roomName.empty()) msg.roomName = "room-" + std::to_string(rooms_.size() + 1) + "-" + std::to_string(peerId);
        rooms_.push_back(std::make_unique<HubRoom>(*this, msg.roomName, msg.options));
        room = rooms_.back().get();
        // Properties are in place before the plugin is made, and OnCreated runs before the first
        // member is added.
        room->properties_ = msg.options.properties;
        if (pluginFactory_) room->plugin_ = pluginFactory_(room->Name(), room->Options());
        if (room->plugin_) room->plugin_->OnCreated(*room);
    }
    RealtimePlayer player;
    player.nickName = msg.nickName;
    player.userId = msg.userId;
    player.properties = msg.properties;
    int32_t actor = room->AddMember(peerId, std::move(player));
    peer.room = room;
    peer.actor = actor;

    // The name may have been generated or picked at random, so the answer takes it from the room.
    answer.roomName = room->Name();
    answer.actor = actor;
    answer.created = create;
    answer.room = room->Snapshot();
    // The answer is queued ahead of the cached events, so the joiner has its room and actor number
    // queued before the events that belong to them.
    Deliver(peerId, 0, std::move(answer));
    room->ReplayCache(peerId);

    RealtimeMessage entered;
    entered.kind = MessageKind::PlayerEntered;
    entered.actor = actor;
    entered.player = *room->Player(actor);
    room->Broadcast(entered, actor);
    if (room->plugin_) room->plugin_->OnJoined(*room, actor);
}

void RealtimeHub::LeaveRoom(int32_t peerId, Peer& peer) {
    (void)peerId;
    HubRoom* room = peer.room;
    if (!room) return;
    int32_t actor = peer.actor;
    // Cleared before RemoveMember, so a nested leave finds no room, and no pointer is left behind
    // if the room is destroyed next.
    peer.room = nullptr;
    peer.actor = -1;
    if (room->RemoveMember(actor)) RemoveRoom(room);
}

void RealtimeHub::RemoveRoom(HubRoom* room) {
    for (auto it = rooms_.begin(); it != rooms_.end(); ++it) {
        if (it->get() == room) {
            // Erasing keeps the remaining rooms in creation order, which random joins follow.
            rooms_.erase(it);
            return;
        }
    }
}

// Call once per message: it uses up dropNext, advances the loss carry and moves lastDue.
RealtimeHub::Peer* RealtimeHub::InboxFor(int32_t to, int32_t from, bool reliable, double& due) {
    auto it = peers_.find(to);
    if (it == peers_.end() || !it->second.connection) return nullptr;
    due = serverTime_;
    if (links_.empty()) return &it->second;
    auto link = links_.find({ClientOf(from), &it->second.connection->Client()});
    if (link != links_.end()) {
        Link& l = link->second;
        if (!reliable) {
            if (l.script.dropNext > 0) {
                --l.script.dropNext;
                return nullptr;
            }
            // At a rate of 0.25 the carry reaches 1.0 on every fourth unreliable message, which is
            // dropped. Reliable ones skip this but are still delayed.
            l.lossCarry += l.script.lossRate;
            if (l.lossCarry >= 1.0 - kDueSlack) {
                l.lossCarry -= 1.0;
                return nullptr;
            }
        }
        // One ordered channel per link: a shorter latency never overtakes an earlier message.
        due = std::max(due + l.script.latency, l.lastDue);
        // If the last message is due at 10.5, one sent at 10.2 with latency 0.1 waits until 10.5
        // rather than 10.3.
        l.lastDue = due;
    }
    return &it->second;
}

void RealtimeHub::Deliver(int32_t to, int32_t from, const RealtimeMessage& msg) {
    double due = 0;
    if (Peer* p = InboxFor(to, from, msg.reliable, due)) {
        p->inbox.push_back(msg);
        p->due.push_back(due);
    }
}

void RealtimeHub::Deliver(int32_t to, int32_t from, RealtimeMessage&& msg) {
    double due = 0;
    if (Peer* p = InboxFor(to, from, msg.reliable, due)) {
        p->inbox.push_back(std::move(msg));
        p->due.push_back(due);
    }
}

// `from` is the peer id that selects the link, while `sender` is the number written into the
// message.
void RealtimeHub::DeliverEvent(int32_t to, int32_t from, int32_t sender, double sentAt, uint8_t code, bool reliable,
                               const EventContent& content) {
    double due = 0;
    Peer* p = InboxFor(to, from, reliable, due);
    if (!p) return;
    RealtimeMessage& m = p->inbox.emplace_back();
    p->due.push_back(due);
    m.kind = MessageKind::Event;
    m.sender = sender;
    m.sentAt = sentAt;
    m.code = code;
    m.reliable = reliable;
    m.content = content;
}

void RealtimeHub::Collect(int32_t peerId, MessageQueue& out) {
    auto it = peers_.find(peerId);
    if (it == peers_.end()) return;
    auto& inbox = it->second.inbox;
    auto& due = it->second.due;
    const double limit = serverTime_ + kDueSlack;
    // Everything due into an empty queue: the same order, handed over whole.
    if (out.empty() && std::all_of(due.begin(), due.end(), [limit](double d) { return d <= limit; })) {
        out.swap(inbox);
        inbox.clear();
        due.clear();
        return;
    }
    // The due ones go out in order; the others close up behind, in order.
    size_t kept = 0;
    // With a limit of 2.0 and due times 1.0, 3.0, 1.5, the first and third go out and the second
    // moves to slot 0. Different links have different latencies, so due times need not rise along
    // the inbox.
    for (size_t i = 0; i < inbox.size(); ++i) {
        if (due[i] <= limit) {
            out.push_back(std::move(inbox[i]));
        } else {
            if (kept != i) {
                inbox[kept] = std::move(inbox[i]);
                due[kept] = due[i];
            }
            ++kept;
        }
    }
    inbox.erase(inbox.begin() + static_cast<std::ptrdiff_t>(kept), inbox.end());
    due.resize(kept);
}

}  // namespace Realtime
