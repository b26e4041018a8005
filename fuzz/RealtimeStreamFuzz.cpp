// The realtime streams of a remote player and a remote combat unit: stream events built from the
// input (honest packets with fuzzed fields, any value lists, any send times and senders) reach the
// readers of the copies through the client, frames run between them, and the poses the readers
// apply stay finite and bounded. Afterwards an honest writer's packets are taken again, whatever
// sequence numbers came before.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "ByteReader.h"
#include "FuzzSupport.h"
#include "combat/CombatDrawRayCastHitExecution.h"
#include "combat/CombatEntity.h"
#include "combat/CombatEntitySynchPositionAndRotation.h"
#include "combat/CombatUnit.h"
#include "combat/CombatUnitSynch.h"
#include "combat/CombatUnitSynchDrawLine.h"
#include "core/singletons/CoroutineRunner.h"
#include "match/player/network/IStreamedPlayer.h"
#include "match/player/network/PlayerMovementSynchAdaptive.h"
#include "match/player/network/PlayerMovementSynchOld.h"
#include "match/player/network/PlayerMovementSynchPrediction1.h"
#include "match/player/network/PlayerMovementSynchPrediction2.h"
#include "match/player/network/PlayerMovementSynchZTLike.h"
#include "match/player/network/PlayerSynchStream.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeCodes.h"
#include "platform/realtime/RealtimeHub.h"
#include "platform/realtime/RealtimeTable.h"
#include "platform/realtime/RealtimeView.h"

using namespace Realtime;
using namespace Quillory::Match;
using namespace CombatConstructionSystem;

using Reader = Fuzz::ByteReader;

namespace {

constexpr int32_t kLocalActor = 1;
constexpr int32_t kOwnerActor = 2;
constexpr int32_t kPlayerView = 2001;
constexpr int32_t kUnitView = 2002;
constexpr int kMaxPackets = 32;
// About a second of an honest writer: enough to be taken again after any earlier packets.
constexpr int kHonestTail = 24;
// Whatever the packets say, a pose stays well inside this.
constexpr float kPoseBound = 1e12f;

// The remote copy of a player as the stream sees it.
struct FuzzPlayer : IStreamedPlayer {
    Engine::Transform* t = nullptr;
    bool moving = false, shooting = false, immortal = false, autoHold = false;
    Engine::Transform* mainTransform() const override { return t; }
    bool IsInitialized() const override { return true; }
    bool IsKilled() const override { return false; }
    bool IsBot() const override { return false; }
    bool IsMine() const override { return false; }
    bool IsMoving() const override { return moving; }
    void SetMoving(bool m) override { moving = m; }
    bool IsShooting() const override { return shooting; }
    void SetShooting(bool s) override { shooting = s; }
    bool IsProtected() const override { return immortal; }
    void SetImmortal(bool i) override { immortal = i; }
    void SetSecondProtection(bool) override {}
    std::string CurrentTargetId() const override { return {}; }
    void SetCurrentTarget(ITargetable*) override {}
    bool AutoHold() const override { return autoHold; }
    void SetAutoHold(bool on) override { autoHold = on; }
};

bool Sane(float v) {
    return std::isfinite(v) && std::fabs(v) <= kPoseBound;
}
bool Sane(glm::vec3 v) {
    return Sane(v.x) && Sane(v.y) && Sane(v.z);
}
bool Sane(glm::quat q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}
bool Sane(const Engine::Transform* t) {
    return Sane(t->position()) && Sane(t->rotation());
}

// One client in a room of the in-process hub, holding a player copy and a combat unit copy that
// another actor owns.
class Rig {
  public:
    Rig(Reader& in) {
        auto& world = quiet_.world();
        client_.UseHub(&hub_);
        FUZZ_CHECK(client_.ConnectToRegion("sa", "0.1"));
        for (int i = 0; i < 10 && !client_.IsConnectedAndReady(); ++i) world.Step();
        FUZZ_CHECK(client_.JoinOrCreateRoom("fuzz"));
        for (int i = 0; i < 10 && !client_.InRoom(); ++i) world.Step();
        FUZZ_CHECK(client_.InRoom() && client_.LocalActor() == kLocalActor);
        world.CreateGameObject("Runner")->AddComponent<Core::CoroutineRunner>();
        BuildPlayer(in.Byte());
        BuildUnit();
    }

    void BuildPlayer(uint8_t active) {
        // Components wake when added: the links are set on an inactive object first.
        Engine::GameObject* go = quiet_.world().CreateGameObject("Player");
        go->SetActive(false);
        player_.t = go->transform();
        auto* view = go->AddComponent<RealtimeView>();
        synchs_ = {go->AddComponent<PlayerMovementSynchAdaptive>(),
                   go->AddComponent<PlayerMovementSynchOld>(),
                   go->AddComponent<PlayerMovementSynchPrediction1>(),
                   go->AddComponent<PlayerMovementSynchPrediction2>(),
                   go->AddComponent<PlayerMovementSynchZTLike>()};
        stream_ = go->AddComponent<PlayerSynchStream>();
        stream_->entity = &player_;
        stream_->view = view;
        stream_->links.playStarted = [] { return true; };
        stream_->links.roomPlayerCount = [] { return 2; };
        // The input picks which variant moves the copy: that one is listed as the active type.
        const MovementSynchType types[] = {MovementSynchType::Adaptive, MovementSynchType::Old,
                                           MovementSynchType::Prediction1, MovementSynchType::Prediction2,
                                           MovementSynchType::ZTLike};
        const size_t a = active % synchs_.size();
        stream_->synchControllersList.push_back({MovementSynchType::Adaptive, synchs_[a]});
        for (size_t i = 0; i < synchs_.size(); ++i) {
            if (i != a && types[i] != MovementSynchType::Adaptive) {
                stream_->synchControllersList.push_back({types[i], synchs_[i]});
            }
        }
        go->SetActive(true);
        view->SetNetworkState(kOwnerActor, kOwnerActor, false, true, {});
        view->SetViewID(kPlayerView);
        FUZZ_CHECK(!view->IsMine());
    }

    void BuildUnit() {
        auto& world = quiet_.world();
        Engine::GameObject* root = world.CreateGameObject("Unit");
        auto* view = root->AddComponent<RealtimeView>();
        unit_ = root->AddComponent<CombatUnit>();
        auto* synch = root->AddComponent<CombatUnitSynch>();
        synch->combatUnit = unit_;
        unit_->synch = synch;
        // Entity 1: a node with a pose; entity 2: an aim line.
        auto* node = world.CreateGameObject("Node", root->transform())->AddComponent<CombatEntity>();
        node->startIsActive = true;
        nodeSynch_ = node->gameObject()->AddComponent<CombatEntitySynchPositionAndRotation>();
        node->combatEntityStreamSynches.emplace_back(nodeSynch_);
        auto* line = world.CreateGameObject("Line", root->transform())->AddComponent<CombatEntity>();
        line->startIsActive = true;
        ray_ =
            world.CreateGameObject("Ray", line->transform())->AddComponent<CombatDrawRayCastHitExecution>();
        lineSynch_ = line->gameObject()->AddComponent<CombatUnitSynchDrawLine>();
        lineSynch_->drawRayExecution = ray_;
        line->combatEntityStreamSynches.emplace_back(lineSynch_);
        unit_->Initialize();
        view->SetNetworkState(kOwnerActor, kOwnerActor, false, true, {});
        view->SetViewID(kUnitView);
        FUZZ_CHECK(!view->IsMine());
        FUZZ_CHECK(synch->FindEntity(1) == node && synch->FindEntity(2) == line);
    }

    // A stream event as the hub delivers it.
    void Send(RealtimeValue viewId, RealtimeValue values, RealtimeValue time, int32_t sender) {
        RealtimeMessage msg = RealtimeMessage::Of(MessageKind::Event);
        msg.code = EventCode::Stream;
        msg.sender = sender;
        msg.sentAt = client_.ServerTime();
        if (!viewId.IsNull()) msg.content.Set(EventKey::ViewId, std::move(viewId));
        if (!values.IsNull()) msg.content.Set(EventKey::Values, std::move(values));
        if (!time.IsNull()) msg.content.Set(EventKey::Time, std::move(time));
        client_.DispatchNow(std::move(msg));
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            quiet_.world().Step();
            Check();
        }
    }
    void Check() const {
        FUZZ_CHECK(Sane(player_.t));
        for (PlayerMovementSynch* s : synchs_) FUZZ_CHECK(Sane(s->TargetPosition()));
        FUZZ_CHECK(Sane(nodeSynch_->transform()));
        FUZZ_CHECK(Sane(nodeSynch_->TargetPosition()));
        FUZZ_CHECK(Sane(lineSynch_->ShownEndPoint()));
        for (const glm::vec3& p : ray_->LinePoints()) FUZZ_CHECK(Sane(p));
    }
    double Now() const { return client_.ServerTime(); }
    PlayerSynchStream& Stream() { return *stream_; }

  private:
    // The hub outlives the world, whose client leaves it on the way out.
    RealtimeHub hub_;
    Fuzz::QuietWorld quiet_;
    RealtimeClient& client_ = RealtimeClient::Of(quiet_.world());
    FuzzPlayer player_;
    std::vector<PlayerMovementSynch*> synchs_;
    PlayerSynchStream* stream_ = nullptr;
    CombatUnit* unit_ = nullptr;
    CombatEntitySynchPositionAndRotation* nodeSynch_ = nullptr;
    CombatUnitSynchDrawLine* lineSynch_ = nullptr;
    CombatDrawRayCastHitExecution* ray_ = nullptr;
};

// A list holding one list (braces round a single list would copy it instead).
RealtimeList Wrap(RealtimeList inner) {
    RealtimeList out;
    out.emplace_back(std::move(inner));
    return out;
}

RealtimeList PlayerPacket(int32_t seq, glm::vec3 position, glm::vec3 movement, float yaw, uint8_t flags,
                          std::string target) {
    return {seq,
            position,
            movement,
            yaw,
            (flags & 1) != 0,
            (flags & 2) != 0,
            (flags & 4) != 0,
            (flags & 8) != 0,
            (flags & 16) != 0,
            std::move(target),
            (flags & 32) != 0};
}

// The sequence number of a typed packet, relative to the honest writer's.
int32_t Sequence(Reader& in, int32_t& honest) {
    const auto add = [](int32_t a, uint32_t d) { return static_cast<int32_t>(static_cast<uint32_t>(a) + d); };
    switch (in.Byte() % 6) {
        case 0:
            return honest = add(honest, 1u);
        case 1:
            return honest;
        case 2:
            return add(honest, 0u - in.Raw<uint16_t>());
        case 3:
            return add(honest, in.Raw<uint32_t>());
        case 4:
            return add(honest, 0x7fffffffu);
        default:
            return in.Raw<int32_t>();
    }
}

void Mutate(Reader& in, RealtimeList& values) { in.Mutate(values); }

RealtimeList UnitPayloads(Reader& in) {
    RealtimeList payloads;
    const size_t n = in.Byte() % 4;
    for (size_t i = 0; i < n && !in.Empty(); ++i) {
        const int32_t id = static_cast<int32_t>(in.Byte() % 4);
        RealtimeList payload{id};
        if (id == 2) {
            payload.push_back(in.String());
            payload.push_back(in.Vector3());
        } else {
            payload.push_back(in.Vector3());
            payload.push_back(in.Vector3());
            payload.push_back(in.Float());
        }
        Mutate(in, payload);
        payloads.emplace_back(std::move(payload));
    }
    return payloads;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    Rig rig(in);
    int32_t honest = PlayerSynchStream::kFirstSequence;
    for (int packet = 0; packet < kMaxPackets && !in.Empty(); ++packet) {
        const uint8_t op = in.Byte();
        RealtimeValue viewId = op & 1 ? kUnitView : kPlayerView;
        RealtimeValue values;
        switch ((op >> 1) % 4) {
            case 0: {
                const int32_t seq = Sequence(in, honest);
                const glm::vec3 position = in.Vector3();
                const glm::vec3 movement = in.Vector3();
                const float yaw = in.Float();
                const uint8_t flags = in.Byte();
                RealtimeList list = PlayerPacket(seq, position, movement, yaw, flags, in.String());
                Mutate(in, list);
                values = std::move(list);
                break;
            }
            case 1:
                values = Wrap(UnitPayloads(in));
                break;
            case 2:
                values = in.List(0);
                break;
            default:
                values = in.Value(0);
                break;  // mostly not a list: the decoder drops it
        }
        // The send time: mostly a little before now.
        RealtimeValue time;
        const uint8_t t = in.Byte();
        switch (t % 8) {
            case 0:
                time = in.Double();
                break;
            case 1:
                time = in.Value(1);
                break;
            case 2:
                break;
            default:
                time = rig.Now() - (t >> 3) / 100.0;
                break;
        }
        // The sender: mostly the owner, sometimes another actor or this client; sometimes no view.
        const uint8_t route = in.Byte();
        const int32_t senders[] = {kOwnerActor, kOwnerActor, kOwnerActor, 3, kLocalActor, 0, -1, kOwnerActor};
        if ((route & 0x80) != 0) viewId = route & 0x40 ? RealtimeValue(in.Raw<int32_t>()) : in.Value(1);
        rig.Send(std::move(viewId), std::move(values), std::move(time), senders[route % 8]);
        rig.Check();
        rig.Step(in.Byte() % 4);
    }

    // An honest writer keeps going: its packets are taken again.
    for (int i = 0; i < kHonestTail; ++i) {
        honest = static_cast<int32_t>(static_cast<uint32_t>(honest) + 1u);
        rig.Send(kPlayerView, PlayerPacket(honest, {1, 0, 2}, {}, 90.0f, 0, ""), rig.Now(), kOwnerActor);
        rig.Send(kUnitView, Wrap(Wrap({int32_t(1), glm::vec3(4, 0, 0), glm::vec3(0), 0.0f})), rig.Now(),
                 kOwnerActor);
        rig.Step(1);
    }
    FUZZ_CHECK(rig.Stream().LastReceivedSequence() == honest);
    return 0;
}
