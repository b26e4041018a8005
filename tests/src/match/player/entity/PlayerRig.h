/*
 * Runs several match clients on one hub and gives tests real player objects in each client's
 * world. The constructor adds the clients, binds the service answers of their worlds and installs
 * a factory that routes network instantiation to Build. Join connects a client and writes its
 * properties, Spawn instantiates, and the entity is initialised later, when InitOnStart starts.
 * Only after that is it entered in the client's maps, so tests step the hub between Spawn and Of
 * or Bot. Set `localParts`, `configure` and `character` before the player is initialised.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "match/player/control/IJoystickInput.h"
#include "match/player/control/MyLocalPlayerEntity.h"
#include "match/player/control/PlayerAttackCycle.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/ILocalPlayerSource.h"
#include "match/player/entity/IPlayerBalance.h"
#include "match/player/entity/IPlayerRules.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "match/player/weapons/AmmoController.h"
#include "match/player/weapons/ShotgunWeapon.h"
#include "match/room/RealtimePlayerProperties.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestHub.h"

namespace Testing {

// A stick set by the test: thresholds 0.25 (held), 0.4 (run) and 0.65 (full speed).
struct StickInput : Quillory::Match::IJoystickInput {
    // The thresholds compare the length strictly: {0.3, 0.4} has length 0.5, so it is held and
    // beyond the run threshold but not at full speed.
    glm::vec2 value{0};
    bool enabled = true;
    bool autoHold = false;
    bool IsEnabled() const override { return enabled; }
    bool IsInputAcive() const override { return IsHeld(); }
    // Auto-hold counts as held even with the stick centred, while the run and full-speed tests go
    // by the value alone.
    bool IsHeld() const override { return glm::length(value) > 0.25f || autoHold; }
    bool BeyondRunThreshold() const override { return glm::length(value) > 0.4f; }
    bool BeyondFullSpeed() const override { return glm::length(value) > 0.65f; }
    bool AutoHold() const override { return autoHold; }
    glm::vec2 Value() const override { return value; }
};

// Runs the entity's initialisation once its view has its owner (the configurator's place).
class InitOnStart : public Engine::Behaviour {
  public:
    // Build assigns this after AddComponent has returned, so it relies on Start coming later; an
    // empty function is skipped.
    std::function<void()> run;
    void Start() override {
        if (run) run();
    }
};

// Clients on one hub, each with a target registry; every "Player" template becomes a player
// object with a network controller, a character view holding a shotgun and the entity.
class PlayerRig {
  public:
    using Entity = Quillory::Match::PlayerBaseEntity;
    struct Client {
        // Keyed by the owner's actor number, not by the client index. The pointers are borrowed:
        // the world owns the entities.
        std::map<int32_t, Entity*> byOwner;
        std::map<std::string, Entity*> byBot;
        Quillory::Match::GameMode mode = Quillory::Match::GameMode::Deathmatch;
        StickInput stick;
        // This pointer and the three below stay null unless `localParts` was set before the
        // client's own player was initialised.
        Quillory::Match::PlayerController* controller = nullptr;
        Quillory::Match::MyLocalPlayerEntity* local = nullptr;
        Quillory::Match::PlayerTargetFindController* finder = nullptr;
        Quillory::Match::AmmoController* ammo = nullptr;
    };

    // Handed out by value and for whatever level is asked, as the lookup ignores the level.
    Quillory::CatStatsRow stats;
    // Both the name given to Init and the one name the balance lookup knows, so the two always
    // agree for a newly built entity.
    std::string character = "Tester";
    // Applied to every entity before its initialisation.
    std::function<void(size_t client, Entity&)> configure;
    // Adds the owner-side parts (local entity, controller, finder, ammunition) to each local player.
    bool localParts = false;

    // The rig's answers to the entities of client `i`: its mode, the rig's balance row for the
    // rig's character and its local player.
    class Answers : public Quillory::Match::IPlayerRules,
                    public Quillory::Match::IPlayerBalance,
                    public Quillory::Match::ILocalPlayerSource {
      public:
        // Keeps the rig and an index instead of copies, so a mode or row that a test changes later
        // shows in the next answer.
        Answers(PlayerRig& rig, size_t i) : rig_(rig), i_(i) {}
        Quillory::Match::GameMode CurrentMode() override { return rig_.clients_.at(i_).mode; }
        std::optional<Quillory::CatStatsRow> StatsRow(const std::string& name, int32_t) override {
            if (name != rig_.character) return std::nullopt;
            return rig_.stats;
        }
        // Bots are never marked local, so searching the human players is enough. The entry is made
        // after Init returns, so a call from within the player's own first Init still gets null.
        Entity* LocalPlayer() override {
            for (auto& [o, ent] : rig_.clients_.at(i_).byOwner) {
                if (ent->IsLocalPlayer()) return ent;
            }
            return nullptr;
        }

      private:
        PlayerRig& rig_;
        size_t i_;
    };

    // The client list gets its full size here and is never resized: the init callbacks and the
    // joystick links hold pointers into it. Factories and answers hold the rig's address too, so a
    // rig must stay where it was constructed.
    explicit PlayerRig(size_t clients) : clients_(clients) {
        stats.health = 100;
        stats.damage = 10;
        stats.bulletSpeed = 30;
        stats.bulletDistance = 12;
        hub.AttachPlugin();
        for (size_t i = 0; i < clients; ++i) {
            auto& tw = hub.AddClient();
            Engine::World* w = &tw.world();
            {
                // Makes this client's world the current one while its registry and services are
                // set up; the inner block ends that before the next client is added.
                Engine::World::Scope s(*w);
                w->CreateGameObject("Targets")->AddComponent<Quillory::Match::InGameTargets>();
                // One object serves all three interfaces, so mode, balance and local player come
                // from the same client.
                auto answers = std::make_shared<Answers>(*this, i);
                auto& services = Engine::Services::Of(*w);
                services.Bind<Quillory::Match::IPlayerRules>(answers);
                services.Bind<Quillory::Match::IPlayerBalance>(answers);
                services.Bind<Quillory::Match::ILocalPlayerSource>(answers);
            }
            Realtime::RealtimeClient::Of(*w).SetPrefabFactory(
                [this, w, i](const std::string&, glm::vec3 pos, glm::quat rot) {
                    return Build(*w, i, pos, rot);
                });
        }
    }

    // `i` is the client's index, while entities are looked up by actor number: when client 0 joins
    // first and client 1 second, Of(1, 2) is client 1's own player. A failed connection returns
    // before any property is written.
    bool Join(size_t i, int32_t team, const std::string& userId, int32_t level = 1) {
        if (!hub.ConnectAndJoin(i, "duel")) return false;
        auto& c = hub.Client(i);
        Quillory::Match::RealtimePlayerProperties::SetTeam(c, c.LocalActor(), team);
        Quillory::Match::RealtimePlayerProperties::SetUserID(c, c.LocalActor(), userId);
        Quillory::Match::RealtimePlayerProperties::SetCharacterLevel(c, c.LocalActor(), level);
        hub.Step(2);
        return true;
    }
    // The first element of the data tells Build whether this is a bot; {false} or an empty list
    // gives a human player.
    void Spawn(size_t i, glm::vec3 at, Realtime::RealtimeList data = {false}) {
        Engine::World::Scope s(hub.World(i).world());
        hub.Client(i).Instantiate("Player", at, glm::quat(1, 0, 0, 0), std::move(data));
    }
    // The entity of actor `owner`'s human player as client `i` holds it.
    Entity& Of(size_t i, int32_t owner) { return *clients_.at(i).byOwner.at(owner); }
    // Like Of, this throws std::out_of_range when the entity has not been initialised yet or the
    // id is unknown.
    Entity& Bot(size_t i, const std::string& id) { return *clients_.at(i).byBot.at(id); }
    Client& ClientState(size_t i) { return clients_.at(i); }
    template <class F>
    void On(size_t i, F f) {
        Engine::World::Scope s(hub.World(i).world());
        f();
    }

  private:
    // Only creates and wires the components; what depends on the owner or the instantiation data
    // waits for the init callback.
    Engine::GameObject* Build(Engine::World& w, size_t i, glm::vec3 pos, glm::quat rot) {
        using namespace Quillory::Match;
        Engine::GameObject* go = w.CreateGameObject("Player");
        go->transform()->SetPosition(pos);
        go->transform()->SetRotation(rot);
        go->AddComponent<Realtime::RealtimeView>();
        auto* cc = go->AddComponent<Engine::CharacterController>();
        auto* net = go->AddComponent<PlayerNetworkController>();
        Engine::GameObject* weaponGo = w.CreateGameObject("Weapon", go->transform());
        Engine::GameObject* muzzle = w.CreateGameObject("ShootPoint", weaponGo->transform());
        muzzle->transform()->SetLocalPosition({0, 0.5f, 0.6f});
        auto* weapon = weaponGo->AddComponent<ShotgunWeapon>();
        weapon->shootPoint = muzzle->transform();
        weapon->aimPoint = muzzle->transform();
        auto* view = go->AddComponent<PlayerCharacterView>();
        view->weapon = weapon;
        view->characterCollider = cc;
        auto* e = go->AddComponent<PlayerBaseEntity>();
        e->characterView = view;
        e->networkController = net;
        e->characterController = cc;
        Client* c = &clients_[i];
        // Turns a damage dealer's id into the actor to answer for it: a human gives its owner, a
        // bot gives the room owner, an unknown id gives -1.
        net->links.dealerActor = [this, &w](const std::string& dealer) -> int32_t {
            for (auto& [owner, ent] : ClientOf(w).byOwner) {
                if (ent->PlayerId() == dealer) return owner;
            }
            return ClientOf(w).byBot.count(dealer) ? Realtime::RealtimeClient::Of(w).RoomOwnerActor() : -1;
        };
        auto* init = go->AddComponent<InitOnStart>();
        // The order matters: ownership flags come first because the later steps read them, then
        // the test's hook, then the local parts, so they exist when Init runs, and the map entry
        // last.
        init->run = [this, e, c, i] {
            auto* v = e->GetComponent<Realtime::RealtimeView>();
            const bool bot = !v->InstantiationData().empty() && v->InstantiationData()[0].AsBool();
            e->SetIsMine(v->IsMine());
            // A bot spawned by this client is also its own, so without the bot test it would pass
            // for the local player.
            e->MarkLocalPlayer(v->IsMine() && !bot);
            if (configure) configure(i, *e);
            if (localParts && e->IsLocalPlayer()) AddLocalParts(*c, *e);
            e->Init(character);
            // The finder belongs to the client, so it is already set when a bot is built later;
            // the second condition keeps the bot from initialising it with itself.
            if (c->finder && e->IsLocalPlayer()) c->finder->Init(e);
            if (bot) {
                // Assignment replaces an earlier entry, so after a respawn the lookup yields the
                // newest entity with that id or owner.
                c->byBot[e->PlayerId()] = e;
            } else {
                c->byOwner[v->OwnerActor()] = e;
            }
        };
        return go;
    }
    // The controller and the local entity point to each other, so the link back can be made only
    // once both exist. The joystick is the client's own StickInput, which lets a test steer by
    // changing its fields.
    static void AddLocalParts(Client& c, Entity& e) {
        using namespace Quillory::Match;
        Engine::GameObject* go = e.gameObject();
        c.ammo = go->AddComponent<AmmoController>();
        c.finder = go->AddComponent<PlayerTargetFindController>();
        c.local = go->AddComponent<MyLocalPlayerEntity>();
        c.local->targetFinder = c.finder;
        c.controller = go->AddComponent<PlayerController>();
        c.controller->entity = &e;
        c.controller->localEntity = c.local;
        c.controller->targetFinder = c.finder;
        c.controller->ammo = c.ammo;
        c.controller->joystick = &c.stick;
        c.local->controller = c.controller;
        go->AddComponent<PlayerAttackCycle>()->entity = &e;
    }
    // Worlds are told apart by address; a world that is not on the hub falls back to client 0.
    Client& ClientOf(Engine::World& w) {
        for (size_t i = 0; i < hub.Count(); ++i) {
            if (&hub.World(i).world() == &w) return clients_[i];
        }
        return clients_[0];
    }

    std::vector<Client> clients_;

  public:
    // Last, so the worlds (and their entities' destruction) go before the state their links read.
    TestHub hub;
};

}  // namespace Testing
