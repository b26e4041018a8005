/*
 * Sets up a world with one player object whose stream is fed by a test in place of a network. The
 * stream reads the fake entity when it writes a packet and changes it when it receives one, so
 * tests set its fields before a call and check them after. The synchroniser has to be added before
 * the stream, whose list takes a pointer to it.
 */
#pragma once
#include <gtest/gtest.h>

#include "match/player/network/IStreamedPlayer.h"
#include "match/player/network/PlayerMovementSynch.h"
#include "match/player/network/PlayerSynchStream.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/realtime/RealtimeClient.h"
#include "support/TestWorld.h"

namespace MatchTesting {

// By default a live human player owned by another client. Setters and getters share plain fields,
// which tests may also change directly; t is null until the rig fills it in.
struct FakeStreamedPlayer : Quillory::Match::IStreamedPlayer {
    Engine::Transform* t = nullptr;
    bool initialized = true, killed = false, bot = false, mine = false, moving = false, shooting = false;
    bool immortal = false, secondProtection = false, autoHold = false;
    std::string targetId;
    // Counts calls, not changes, so setting the same target or null again also adds one.
    int targetSets = 0;
    Quillory::Match::ITargetable* target = nullptr;
    Engine::Transform* mainTransform() const override { return t; }
    bool IsInitialized() const override { return initialized; }
    bool IsKilled() const override { return killed; }
    bool IsBot() const override { return bot; }
    bool IsMine() const override { return mine; }
    bool IsMoving() const override { return moving; }
    void SetMoving(bool m) override { moving = m; }
    bool IsShooting() const override { return shooting; }
    void SetShooting(bool s) override { shooting = s; }
    bool IsProtected() const override { return immortal; }
    void SetImmortal(bool i) override { immortal = i; }
    void SetSecondProtection(bool on) override { secondProtection = on; }
    std::string CurrentTargetId() const override { return targetId; }
    void SetCurrentTarget(Quillory::Match::ITargetable* tg) override {
        target = tg;
        ++targetSets;
    }
    bool AutoHold() const override { return autoHold; }
    void SetAutoHold(bool on) override { autoHold = on; }
};

// One remote player copy carrying a stream and the synchroniser under test as the active one.
template <class Synch>
struct StreamRig {
    // Must stay the first member, because the initialiser of go already uses it.
    Testing::TestWorld tw;
    Engine::GameObject* go = tw.world().CreateGameObject("Player");
    FakeStreamedPlayer entity;
    Synch* synch = nullptr;
    Quillory::Match::PlayerSynchStream* stream = nullptr;

    explicit StreamRig(Quillory::Match::MovementSynchType type = Quillory::Match::MovementSynchType::Adaptive) {
        entity.t = go->transform();
        synch = go->AddComponent<Synch>();
        stream = AddStream(type);
    }
    Quillory::Match::PlayerSynchStream* AddStream(Quillory::Match::MovementSynchType type) {
        // Components are woken when added, so the links are set on an inactive object first.
        go->SetActive(false);
        auto* s = go->AddComponent<Quillory::Match::PlayerSynchStream>();
        // The stream keeps the address of this member, so the rig has to stay where it was built.
        s->entity = &entity;
        // With play started and two players the stream may write, even for a bot; tests of that
        // gate replace these links.
        s->links.playStarted = [] { return true; };
        s->links.roomPlayerCount = [] { return 2; };
        s->synchControllersList.push_back({type, synch});
        go->SetActive(true);
        return s;
    }
    double Now() { return Realtime::RealtimeClient::Of(tw.world()).ServerTime(); }
    Quillory::Match::PlayerStatePacket Packet(glm::vec3 pos, double age = 0.0, glm::vec3 movement = {}) {
        Quillory::Match::PlayerStatePacket p;
        // An age of 0.1 at server time 5.0 gives a timestamp of 4.9.
        p.timestamp = Now() - age;
        p.position = pos;
        p.movement = movement;
        return p;
    }
    float X() const { return go->transform()->position().x; }
};

}  // namespace MatchTesting
