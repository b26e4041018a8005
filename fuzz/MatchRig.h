#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "bootstrap/Bootstrap.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/IPlayerBalance.h"
#include "match/room/RealtimePlayerProperties.h"
#include "progress/config/CatStatsRow.h"
#include "match/scene/GameController.h"
#include "match/scene/IMatchMobs.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/StreamedPoseLimits.h"
#include "mobs/MobBaseController.h"
#include "mobs/MobsSpawnController.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Services.h"
#include "platform/engine/Transform.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeCodes.h"
#include "platform/realtime/RealtimeHub.h"
#include "platform/realtime/RealtimeMessage.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/realtime/RemoteCall.h"

namespace Fuzz {

// Whatever a peer sends, a pose the match keeps stays within what its streams accept.
constexpr float kMatchPoseBound = Quillory::Match::StreamedPoseLimits::kMaxCoordinate;

// Every player reads one balance row, whatever its character and level.
class DuelBalance : public Quillory::Match::IPlayerBalance {
  public:
    explicit DuelBalance(Quillory::CatStatsRow row) : row_(row) {}
    std::optional<Quillory::CatStatsRow> StatsRow(const std::string&, int32_t) override { return row_; }

  private:
    Quillory::CatStatsRow row_;
};

// A networked match as the composition root sets one up: two clients on one in-process hub, each
// its own world with every subsystem wired and the shipped assets, the same map loaded in both and
// a player of each spawned; actor 1 (the first client) owns the room. A third actor sits in the
// room with no world of its own: the hostile peer whose calls the tests forge. Messages are handed
// to one client as the hub hands them, from any sender.
class MatchRig {
  public:
    static constexpr int32_t kHostileActor = 3;
    static constexpr size_t kClients = 2;

    // `map`: a scene of the build's list; `mobs`: the match controller's mob start runs in both.
    MatchRig(const std::string& map, bool mobs) {
        for (size_t i = 0; i < kClients; ++i) AddClient(i);
        hostile_ = std::make_unique<QuietWorld>();
        Realtime::RealtimeClient::Of(hostile_->world()).UseHub(&hub_);
        for (size_t i = 0; i < kClients; ++i) Join(Client(i));
        Join(Realtime::RealtimeClient::Of(hostile_->world()));
        for (size_t i = 0; i < kClients; ++i) {
            Engine::World::Scope s(World(i));
            auto& c = Client(i);
            using Quillory::Match::RealtimePlayerProperties;
            RealtimePlayerProperties::SetTeam(c, c.LocalActor(), static_cast<int32_t>(i) + 1);
            RealtimePlayerProperties::SetUserID(c, c.LocalActor(), PlayerId(i));
            RealtimePlayerProperties::SetCharacter(c, c.LocalActor(), "Bomber");
            RealtimePlayerProperties::SetCharacterLevel(c, c.LocalActor(), 1);
        }
        Step(2);
        for (size_t i = 0; i < kClients; ++i) {
            Engine::World::Scope s(World(i));
            FUZZ_CHECK(World(i).Scenes().LoadSceneImmediate(map));
        }
        Step(2);
        if (mobs) {
            for (size_t i = 0; i < kClients; ++i) {
                Engine::World::Scope s(World(i));
                Engine::Services::Of(World(i)).Get<Quillory::Match::IMatchMobs>().StartMobs();
            }
        }
        for (size_t i = 0; i < kClients; ++i) {
            Engine::World::Scope s(World(i));
            Client(i).Instantiate("Player", glm::vec3(4.0f * static_cast<float>(i), 0, -6), glm::quat(1, 0, 0, 0), {false});
        }
        Step(6);
    }
    ~MatchRig() {
        // Later worlds' scopes nest inside earlier ones': end them in reverse order.
        hostile_.reset();
        while (!worlds_.empty()) worlds_.pop_back();
    }
    MatchRig(const MatchRig&) = delete;
    MatchRig& operator=(const MatchRig&) = delete;

    static std::string PlayerId(size_t i) { return "u" + std::to_string(i + 1); }
    Engine::World& World(size_t i) { return worlds_.at(i)->world(); }
    Realtime::RealtimeClient& Client(size_t i) { return Realtime::RealtimeClient::Of(World(i)); }
    int32_t Actor(size_t i) { return Client(i).LocalActor(); }

    // Every view of client i's world, by id.
    std::vector<Realtime::RealtimeView*> Views(size_t i) {
        std::vector<Realtime::RealtimeView*> out;
        for (Engine::GameObject* root : World(i).RootObjects()) {
            for (auto* v : root->GetComponentsInChildren<Realtime::RealtimeView>(true)) out.push_back(v);
        }
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->ViewID() < b->ViewID(); });
        return out;
    }

    // A message to client i as the hub delivers one.
    void Deliver(size_t i, uint8_t eventCode, Realtime::EventContent content, int32_t sender) {
        Engine::World::Scope s(World(i));
        Realtime::RealtimeMessage msg = Realtime::RealtimeMessage::Of(Realtime::MessageKind::Event);
        msg.code = eventCode;
        msg.sender = sender;
        msg.sentAt = Client(i).ServerTime();
        msg.content = std::move(content);
        Client(i).DispatchNow(std::move(msg));
    }
    void Call(size_t i, int32_t viewId, uint8_t code, Realtime::RealtimeList args, int32_t sender) {
        Realtime::RemoteCall call;
        call.viewId = viewId;
        call.code = code;
        call.args = std::move(args);
        Deliver(i, Realtime::EventCode::Call, call.Encode(), sender);
    }

    // Frames of every world, each checked.
    void Step(int frames) {
        for (int f = 0; f < frames; ++f) {
            for (auto& w : worlds_) {
                Engine::World::Scope s(w->world());
                w->world().Step();
            }
            if (hostile_) {
                Engine::World::Scope s(hostile_->world());
                hostile_->world().Step();
            }
            for (size_t i = 0; i < worlds_.size(); ++i) Check(i);
        }
    }

    // Players and mobs stand at finite, bounded points with finite health.
    void Check(size_t i) {
        Engine::World::Scope s(World(i));
        for (Engine::GameObject* root : World(i).RootObjects()) {
            for (auto* p : root->GetComponentsInChildren<Quillory::Match::PlayerBaseEntity>(true)) {
                FUZZ_CHECK(Sane(p->transform()));
                FUZZ_CHECK(std::isfinite(p->CurrentHealth()));
            }
            for (auto* m : root->GetComponentsInChildren<Quillory::Mobs::MobBaseController>(true)) {
                FUZZ_CHECK(Sane(m->transform()));
            }
        }
    }

  private:
    static bool Sane(float v) { return std::isfinite(v) && std::fabs(v) <= kMatchPoseBound; }
    static bool Sane(const Engine::Transform* t) {
        const glm::vec3 p = t->position();
        const glm::quat q = t->rotation();
        return Sane(p.x) && Sane(p.y) && Sane(p.z) && std::isfinite(q.w) && std::isfinite(q.x) &&
               std::isfinite(q.y) && std::isfinite(q.z);
    }

    void AddClient(size_t) {
        worlds_.push_back(std::make_unique<QuietWorld>());
        Engine::World& w = worlds_.back()->world();
        Realtime::RealtimeClient::Of(w).UseHub(&hub_);
        Bootstrap::SetUpWorld(w, QUIL_ASSETS_DIR);
        Engine::World::Scope s(w);
        Quillory::Storager::TryInitialize(kStoreKey);
        w.CreateGameObject("Targets")->AddComponent<Quillory::Match::InGameTargets>();
        // Every player reads the balance row of a short duel, whatever its character and level.
        Quillory::CatStatsRow row;
        row.health = 100;
        row.damage = 10;
        row.bulletSpeed = 30;
        row.bulletDistance = 12;
        Engine::Services::Of(w).Bind<Quillory::Match::IPlayerBalance>(std::make_shared<DuelBalance>(row));
        // Every client draws the first mob group.
        w.Statics<Quillory::Mobs::MobsSpawnController>().randomIndex = [](int32_t) { return 0; };
    }
    void Join(Realtime::RealtimeClient& c) {
        FUZZ_CHECK(c.ConnectToRegion("sa", "0.1"));
        for (int i = 0; i < 10 && !c.IsConnectedAndReady(); ++i) Step(1);
        FUZZ_CHECK(c.JoinOrCreateRoom("fuzz"));
        for (int i = 0; i < 10 && !c.InRoom(); ++i) Step(1);
        FUZZ_CHECK(c.InRoom());
    }

    static constexpr std::array<uint8_t, 32> kStoreKey = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                                                          3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

    // The hub outlives the worlds, whose clients leave it on the way out.
    Realtime::RealtimeHub hub_;
    std::vector<std::unique_ptr<QuietWorld>> worlds_;
    std::unique_ptr<QuietWorld> hostile_;
};

}  // namespace Fuzz
