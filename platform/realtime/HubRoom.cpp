/*
 * Holds the hub's state of one room: members by actor number, who owns each view, the properties,
 * and a cache of events for those who join later. A member's event passes AcceptViewEvent, which
 * checks it and updates views_, then the plugin, then Route, which caches and delivers it. Events
 * raised by the room itself take sender 0 and skip the plugin's OnEvent. views_ and cache_ have to
 * change together, because ReplayCache gives a newcomer only what the cache holds.
 */
#include "platform/realtime/HubRoom.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/realtime/RealtimeHub.h"

namespace Realtime {

namespace {
// Returns 0 when the id is absent or not an Int32; 0 therefore stands for no view, and Instantiate
// refuses it.
int32_t ViewIdOf(const EventContent& content) {
    const RealtimeValue* v = content.Find(EventKey::ViewId);
    return v && v->Is(ValueType::Int32) ? v->AsInt32() : 0;
}
}  // namespace

HubRoom::HubRoom(RealtimeHub& hub, std::string name, RoomOptions options)
    : hub_(hub), name_(std::move(name)), options_(std::move(options)) {}

HubRoom::~HubRoom() = default;

std::vector<int32_t> HubRoom::Actors() const {
    std::vector<int32_t> out;
    for (const auto& [a, m] : members_) out.push_back(a);
    return out;
}

const RealtimePlayer* HubRoom::Player(int32_t actor) const {
    auto it = members_.find(actor);
    return it == members_.end() ? nullptr : &it->second.player;
}

double HubRoom::ServerTime() const { return hub_.ServerTime(); }

// Here -1 means an unknown view and 0 one without an owning member. AcceptViewEvent does not make
// that distinction and treats both as 0.
int32_t HubRoom::ViewOwner(int32_t viewId) const {
    auto it = views_.find(viewId);
    return it == views_.end() ? -1 : it->second.owner;
}

bool HubRoom::HasUser(const std::string& userId) const {
    // Without this, two members with no user id would count as the same user.
    if (userId.empty()) return false;
    for (const auto& [a, m] : members_) {
        if (m.player.userId == userId) return true;
    }
    return false;
}

// Gives 0 for an actor that is not in the room, which Route takes as nobody to deliver to.
int32_t HubRoom::PeerOf(int32_t actor) const {
    auto it = members_.find(actor);
    return it == members_.end() ? 0 : it->second.peer;
}

// Numbers are handed out in rising order, so walking members_ follows the order of joining. The
// first member finds owner_ negative and becomes room owner.
int32_t HubRoom::AddMember(int32_t peer, RealtimePlayer player) {
    int32_t actor = nextActor_++;
    player.actorNumber = actor;
    player.isLocal = false;
    members_[actor] = Member{peer, std::move(player)};
    if (owner_ < 0) owner_ = actor;
    return actor;
}

RealtimeRoom HubRoom::Snapshot() const {
    RealtimeRoom r;
    r.name = name_;
    r.options = options_;
    r.properties = properties_;
    r.ownerActor = owner_;
    for (const auto& [a, m] : members_) r.players[a] = m.player;
    return r;
}

void HubRoom::Broadcast(const RealtimeMessage& msg, int32_t exceptActor) {
    for (const auto& [a, m] : members_) {
        if (a != exceptActor) hub_.Deliver(m.peer, 0, msg);
    }
}

// Sends the events in the order they were cached, so a view's Instantiate comes before later
// events about it. The original sender is kept, but sentAt is the time of the replay.
void HubRoom::ReplayCache(int32_t peer) {
    for (const auto& e : cache_) {
        RealtimeMessage msg;
        msg.kind = MessageKind::Event;
        msg.sender = e.sender;
        msg.code = e.code;
        msg.content = e.content;
        msg.sentAt = hub_.ServerTime();
        hub_.Deliver(peer, 0, std::move(msg));
    }
}

// The owner that follows from the Instantiate event alone: the creator for a member's object, 0
// for a room object or a view never instantiated here. RemoveMember caches an ownership event only
// where the real owner differs.
int32_t HubRoom::DefaultOwner(int32_t viewId) const {
    auto it = views_.find(viewId);
    if (it == views_.end() || !it->second.instantiated || it->second.roomObject) return 0;
    return it->second.creator;
}

// Record and cached events go together; otherwise a newcomer would be sent events for a view that
// no longer exists.
void HubRoom::ForgetView(int32_t viewId) {
    views_.erase(viewId);
    std::erase_if(cache_, [viewId](const CachedEvent& e) { return e.viewId == viewId; });
}

// Returns true when the room is empty afterwards, also for an actor that was not in it.
bool HubRoom::RemoveMember(int32_t actor) {
    auto it = members_.find(actor);
    if (it == members_.end()) return members_.empty();
    RealtimePlayer left = it->second.player;
    members_.erase(it);
    // The plugin is called with the member already gone, but with owner_ and views_ not yet
    // adjusted. It is told about the last member too, since the empty check comes after.
    if (plugin_) plugin_->OnLeft(*this, actor);
    if (members_.empty()) return true;

    if (owner_ == actor) {
        // The role passes to the next higher actor number and wraps round to the lowest. With
        // actors 1, 4 and 7, it goes from 4 to 7, and from 7 to 1.
        auto next = members_.upper_bound(actor);
        owner_ = next != members_.end() ? next->first : members_.begin()->first;
    }
    // The leaver's own objects go; what it held of others' returns to their creator or the room.
    std::vector<int32_t> gone;
    for (auto& [id, rec] : views_) {
        if (rec.instantiated && !rec.roomObject && rec.creator == actor) {
            gone.push_back(id);
        } else if (rec.owner == actor) {
            // If actor 3 held a view that actor 2 created, it returns to 2 when 3 leaves. A room
            // object goes to 0, which puts it under the room owner's control.
            rec.owner = members_.count(rec.creator) && !rec.roomObject ? rec.creator : 0;
            // clang 14 cannot capture a structured binding by name.
            std::erase_if(cache_, [viewId = id](const CachedEvent& e) {
                return e.viewId == viewId && e.code == EventCode::Ownership;
            });
            // The view's earlier ownership events were just dropped. A new one is needed only if
            // replaying Instantiate would leave a newcomer with the wrong owner; in the example
            // above 2 is the default, so none is cached.
            if (rec.owner != DefaultOwner(id)) {
                cache_.push_back(CachedEvent{0, EventCode::Ownership,
                                             EventContent{{EventKey::ViewId, id}, {EventKey::Owner, rec.owner}}, id});
            }
        }
    }
    // Done after the loop because ForgetView erases from views_, which would invalidate the
    // iterator in use there.
    for (int32_t id : gone) ForgetView(id);
    // Drops the leaver's remaining events, except those on room objects, which outlive their
    // creator. Ownership events stay, as the loop above has already brought them up to date.
    std::erase_if(cache_, [&](const CachedEvent& e) {
        if (e.sender != actor || e.code == EventCode::Ownership) return false;
        auto v = views_.find(e.viewId);
        return v == views_.end() || !v->second.roomObject;
    });

    RealtimeMessage msg;
    msg.kind = MessageKind::PlayerLeft;
    msg.player = std::move(left);
    // Carries the owner after the change, so no separate OwnerChanged message is sent when the
    // room owner leaves.
    msg.actor = owner_;
    Broadcast(msg);
    return false;
}

void HubRoom::HandleSetOwner(int32_t sender, const RealtimeMessage& msg) {
    // Only the present room owner can pass the role on, and only to an actor still in the room.
    if (sender != owner_ || !members_.count(msg.actor)) {
        Engine::Debug::LogWarning("[Realtime] owner change to actor " + std::to_string(msg.actor) + " by actor " +
                                  std::to_string(sender) + " refused");
        return;
    }
    if (msg.actor == owner_) return;
    owner_ = msg.actor;
    RealtimeMessage out;
    out.kind = MessageKind::OwnerChanged;
    out.actor = owner_;
    Broadcast(out);
}

void HubRoom::HandleProperties(int32_t sender, RealtimeMessage& msg) {
    if (!RealtimeRoom::MaySetProperties(sender, owner_, msg.actor)) {
        Engine::Debug::LogWarning("[Realtime] property set from actor " + std::to_string(sender) + " for " +
                                  (msg.actor < 0 ? std::string("the room") : "actor " + std::to_string(msg.actor)) +
                                  " refused: not its own");
        return;
    }
    RealtimeTable* target = &properties_;
    // A negative actor means the room's own table. A set for a member who has left in the meantime
    // is dropped without a warning.
    if (msg.actor >= 0) {
        auto it = members_.find(msg.actor);
        if (it == members_.end()) return;
        target = &it->second.player.properties;
    }
    // Compare-and-set: every expected value is checked before anything is merged, so one mismatch
    // refuses the whole set. If "turn" is expected to be 3 but holds 4, nothing changes. A null
    // expectation demands that the key is absent.
    if (msg.expected) {
        for (const auto& [key, want] : *msg.expected) {
            const RealtimeValue* have = target->Find(key);
            bool match = want.IsNull() ? have == nullptr : (have && *have == want);
            if (!match) {
                Engine::Debug::LogWarning("[Realtime] property set from actor " + std::to_string(sender) +
                                          " refused: \"" + key + "\" is not the expected value");
                return;
            }
        }
    }
    RealtimeTable changes = target->ChangedEntries(msg.properties);
    // A set that changes nothing is neither broadcast nor shown to the plugin.
    if (changes.Empty()) return;
    target->Merge(changes);
    RealtimeMessage out;
    out.kind = MessageKind::PropertiesChanged;
    out.sender = sender;
    out.actor = msg.actor;
    out.properties = changes;
    Broadcast(out);
    // Comes last, so a set the plugin makes from here starts from the merged values and is
    // broadcast after this one.
    if (plugin_) plugin_->OnPropertiesChanged(*this, sender, msg.actor, changes);
}

// Takes the same path as a member's request, with sender 0 and actor -1 for the room. A plugin
// that calls this from OnPropertiesChanged can therefore be called again from inside, until a set
// changes nothing.
void HubRoom::SetRoomProperties(const RealtimeTable& changes) {
    RealtimeMessage msg;
    msg.kind = MessageKind::SetProperties;
    msg.actor = -1;
    msg.properties = changes;
    HandleProperties(0, msg);
}

// Checks and applies in one step, so it must run once per event: a second pass over the same
// Instantiate would find its id taken and refuse it.
bool HubRoom::AcceptViewEvent(int32_t sender, const RealtimeMessage& msg) {
    const int32_t viewId = ViewIdOf(msg.content);
    auto current = [&](int32_t id) {
        auto it = views_.find(id);
        return it == views_.end() ? 0 : it->second.owner;
    };
    // The room itself, as sender 0, controls every view and a member those it owns; views with
    // owner 0, unknown ones included, fall to the room owner.
    auto controls = [&](int32_t owner) { return sender == 0 || owner == sender || (owner == 0 && sender == owner_); };
    switch (msg.code) {
        case EventCode::Instantiate: {
            const RealtimeValue* room = msg.content.Find(EventKey::RoomObject);
            bool roomObject = room && room->Is(ValueType::Bool) && room->AsBool();
            if (viewId == 0 || views_.count(viewId) || (roomObject && sender != owner_ && sender != 0)) return false;
            // A room object has owner 0 but still records who created it; a member's object starts
            // out owned by its creator.
            views_[viewId] = ViewRecord{roomObject ? 0 : sender, sender, roomObject, true};
            return true;
        }
        case EventCode::Destroy:
            if (!controls(current(viewId))) return false;
            ForgetView(viewId);
            return true;
        case EventCode::Ownership: {
            const RealtimeValue* owner = msg.content.Find(EventKey::Owner);
            const RealtimeValue* take = msg.content.Find(EventKey::Takeover);
            bool takeover = take && take->Is(ValueType::Bool) && take->AsBool();
            if (!owner || !owner->Is(ValueType::Int32)) return false;
            if (!takeover && !controls(current(viewId))) return false;
            // Views that may be taken over move with the room-owner role (bots): only the room owner takes them.
            if (takeover && (owner->AsInt32() != sender || (sender != owner_ && sender != 0))) return false;
            // Adds a record when the view was never instantiated here, so its owner is remembered
            // from the first transfer on.
            auto& rec = views_[viewId];
            rec.owner = owner->AsInt32();
            // Only the latest ownership event is worth replaying; Route caches the new one after
            // this.
            std::erase_if(cache_, [viewId](const CachedEvent& e) { return e.viewId == viewId && e.code == EventCode::Ownership; });
            return true;
        }
        default: return true;
    }
}

void HubRoom::HandleEvent(int32_t sender, RealtimeMessage& msg) {
    if (!AcceptViewEvent(sender, msg)) {
        Engine::Debug::LogWarning("[Realtime] event " + std::to_string(msg.code) + " for view " +
                                  std::to_string(ViewIdOf(msg.content)) + " from actor " + std::to_string(sender) +
                                  " refused");
        return;
    }
    // Must come before Route, which moves the content out of the message. Events the plugin raises
    // here reach the members ahead of this one.
    if (plugin_) plugin_->OnEvent(*this, sender, msg.code, msg.content);
    Route(sender, std::move(msg));
}

void HubRoom::Route(int32_t sender, RealtimeMessage&& msg) {
    const int32_t viewId = ViewIdOf(msg.content);
    // Instantiate and Ownership are cached even without keep, since newcomers need them to rebuild
    // the views.
    if (msg.keep || msg.code == EventCode::Instantiate || msg.code == EventCode::Ownership) {
        cache_.push_back(CachedEvent{sender, msg.code, msg.content, viewId});
    }
    // What every receiver gets: an event message with only these fields set.
    const double sentAt = hub_.ServerTime();
    const uint8_t code = msg.code;
    const bool reliable = msg.reliable;
    // Moved only after the cache has taken its copy; the copies share their entries, so many
    // receivers cost little.
    const EventContent content = std::move(msg.content);
    const int32_t fromPeer = PeerOf(sender);
    auto deliverTo = [&](int32_t peer) {
        // Peer 0 is an actor no longer in the room, for example one named in msg.actors that has
        // just left.
        if (peer) hub_.DeliverEvent(peer, fromPeer, sender, sentAt, code, reliable, content);
    };
    auto deliver = [&](int32_t actor) { deliverTo(PeerOf(actor)); };
    switch (msg.audience) {
        // The members walked in order carry their peers: no look-up per receiver.
        case Audience::Others:
            for (const auto& [a, m] : members_) {
                if (a != sender) deliverTo(m.peer);
            }
            break;
        case Audience::All:
            for (const auto& [a, m] : members_) deliverTo(m.peer);
            break;
        case Audience::Actors:
            for (int32_t a : msg.actors) deliver(a);
            break;
        case Audience::RoomOwner: deliver(owner_); break;
        case Audience::Plugin:
            // Nothing goes to the members for this audience. Only Call events are decoded for
            // OnCall; other codes end here.
            if (!plugin_) {
                Engine::Debug::LogWarning("[Realtime] call to the plugin from actor " + std::to_string(sender) +
                                          " dropped: room \"" + name_ + "\" has no plugin");
            } else if (code == EventCode::Call) {
                std::string error;
                auto call = RemoteCall::Decode(content, error);
                if (call) {
                    plugin_->OnCall(*this, sender, *call);
                } else {
                    Engine::Debug::LogError("[Realtime] malformed call to the plugin from actor " +
                                            std::to_string(sender) + " dropped: " + error);
                }
            }
            break;
    }
}

void HubRoom::RaiseEvent(uint8_t code, EventContent content, std::vector<int32_t> actors, bool keep, bool reliable) {
    RealtimeMessage msg;
    msg.kind = MessageKind::Event;
    msg.code = code;
    msg.content = std::move(content);
    // An empty list means everyone. It has to be tested before the next line moves the list away.
    msg.audience = actors.empty() ? Audience::All : Audience::Actors;
    msg.actors = std::move(actors);
    msg.keep = keep;
    msg.reliable = reliable;
    // Sender 0 passes the ownership checks, but an Instantiate with a used id or an Ownership
    // event without an owner is still refused, here without a log line.
    if (!AcceptViewEvent(0, msg)) return;
    Route(0, std::move(msg));
}

// Stamps the call with the hub's time and sends it as a Call event; with keep it is also cached
// for ReplayCache. An empty actor list addresses all members.
void HubRoom::SendCall(int32_t viewId, uint8_t code, RealtimeList args, std::vector<int32_t> actors, bool keep) {
    RemoteCall call;
    call.viewId = viewId;
    call.stamp = RealtimeHub::Stamp(hub_.ServerTime());
    call.code = code;
    call.args = std::move(args);
    RaiseEvent(EventCode::Call, call.Encode(), std::move(actors), keep);
}

}  // namespace Realtime
