#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "match/player/network/MovementSynchType.h"
#include "matchbase/StreamedPoseLimits.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/realtime/IStreamObserver.h"

namespace Realtime {
class RealtimeView;
}

namespace Quillory::Match {

class IStreamedPlayer;
class ITargetable;
class PlayerMovementSynch;
struct PlayerStatePacket;

// Streams a player's movement and state flags: the owner writes one 11-value packet per stream
// update, the other clients read it and hand it to every movement synchroniser.
class PlayerSynchStream : public Engine::Behaviour, public Realtime::IStreamObserver {
  public:
    struct interpolationTypeValuePair {
        MovementSynchType synchType = MovementSynchType::Adaptive;
        Engine::Ref<PlayerMovementSynch> synchController;
    };
    static constexpr int32_t kFirstSequence = std::numeric_limits<int32_t>::min();
    static constexpr size_t kPacketValues = 11;
    // Stale packets in a row, each newer than the one before, after which their numbering is taken.
    static constexpr int32_t kResyncRun = 10;
    // A packet whose pose is beyond this, or not finite, is dropped.
    static constexpr float kMaxCoordinate = StreamedPoseLimits::kMaxCoordinate;

    // What the stream reads of the match; unset ones are taken from the world's defaults at Awake.
    struct Links {
        // The match controller's play-started flag.
        std::function<bool()> playStarted;
        std::function<int32_t()> roomPlayerCount;
        // The aimable the registry holds under an id, or none.
        std::function<ITargetable*(const std::string&)> findTargetable;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();

    // Set before Awake (the template's references are resolved before the tree wakes).
    std::vector<interpolationTypeValuePair> synchControllersList;
    Engine::RefTo<IStreamedPlayer> entity;
    Engine::Ref<Realtime::RealtimeView> view;
    Links links;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnSerializeView(Realtime::RealtimeStream& stream, const Realtime::MessageInfo& info) override;

    PlayerMovementSynch* ActiveSynchroniser() const;
    PlayerMovementSynch* Synchroniser(MovementSynchType type) const;
    IStreamedPlayer* Entity() const { return entity.Get(); }
    bool IsLocalView() const;
    ITargetable* FindTargetable(const std::string& id) const;

    void SyncSequenceFromReceived() {
        outgoing_ = lastReceived_;
        hasReceived_ = true;
    }
    int32_t OutgoingSequence() const { return outgoing_; }
    int32_t LastReceivedSequence() const { return lastReceived_; }
    float ReceiveInterval() const { return receiveInterval_; }
    void SetReceiveInterval(float s) { receiveInterval_ = s; }

    // Later in wrapping order: the numbers only grow, and wrap without signed overflow.
    static bool IsNewer(int32_t seq, int32_t last);

  private:
    // The entity is read once per packet and handed down.
    bool Gate(IStreamedPlayer* e) const;
    void Write(Realtime::RealtimeStream& stream, IStreamedPlayer& e);
    void Read(Realtime::RealtimeStream& stream, const Realtime::MessageInfo& info, IStreamedPlayer& e);

    int32_t outgoing_ = kFirstSequence;
    int32_t lastReceived_ = kFirstSequence;
    // The first packet is taken whatever its number: a late joiner meets a writer far along.
    bool hasReceived_ = false;
    // The run of stale packets that count up among themselves: a number taken far ahead (or a
    // writer that started counting again) would otherwise hide every later packet.
    int32_t staleRun_ = 0;
    int32_t lastStale_ = kFirstSequence;
    float receiveInterval_ = 0.0f;
    double lastReceiveTime_ = -1.0;
    std::map<MovementSynchType, Engine::Ref<PlayerMovementSynch>> byType_;
    // The Adaptive entry, asked for every frame and packet; the map is filled only at Awake.
    Engine::Ref<PlayerMovementSynch> active_;
    glm::vec3 lastWritten_{0.0f};
};

}  // namespace Quillory::Match
