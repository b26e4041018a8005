#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

using namespace Engine;

// A connection owns its handler: gone with it, handed on by a move, dropped on reassignment, and
// left to the event (removable by token) once detached.
TEST(Connections, OwnTheirHandlerUntilDestroyedMovedOnOrDetached) {
    Event<int> ev;
    int hits = 0;
    {
        Connection c = ev.Add([&](int v) { hits += v; });
        EXPECT_TRUE(c.Connected());
        ev.Raise(1);
    }
    ev.Raise(10);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(ev.HasHandlers());

    Connection first = ev.Add([&](int) { hits += 100; });
    Connection moved = std::move(first);
    EXPECT_FALSE(first.Connected());
    first.Disconnect();  // a moved-from connection owns nothing
    ev.Raise(0);
    EXPECT_EQ(hits, 101);
    moved = ev.Add([&](int) { hits += 1000; });  // the handler it held goes
    ev.Raise(0);
    EXPECT_EQ(hits, 1101);
    EXPECT_EQ(ev.Count(), 1u);

    const Event<int>::Token token = ev.Add([&](int) { hits += 5; }).Detach();
    ev.Raise(0);
    EXPECT_EQ(hits, 2106);
    EXPECT_TRUE(ev.Remove(token));
    moved.Disconnect();
    EXPECT_FALSE(ev.HasHandlers());
}

// The event may go first (its owner destroyed): its connections then do nothing, and a copy of an
// event keeps the handlers, while the connections stay with the original.
TEST(Connections, OutliveTheirEventAndStayWithTheOriginalOfACopy) {
    Connection orphan;
    {
        auto ev = std::make_unique<Event<>>();
        orphan = ev->Add([] {});
    }
    EXPECT_FALSE(orphan.Connected());
    orphan.Disconnect();

    // Two handlers, so the copy raises from a snapshot and would skip one marked removed.
    int hits = 0;
    Event<> original;
    Connection c = original.Add([&] { ++hits; });
    Connection d = original.Add([&] { hits += 10; });
    Event<> copy = original;
    c.Disconnect();
    d.Disconnect();
    original.Raise();
    copy.Raise();
    EXPECT_EQ(hits, 11);
    EXPECT_FALSE(original.HasHandlers());
    EXPECT_EQ(copy.Count(), 2u);
}

// Disconnecting in a raise follows the snapshot rule: a handler not yet called is skipped.
TEST(Connections, DisconnectedDuringARaiseIsSkipped) {
    Event<> ev;
    std::vector<std::string> calls;
    std::optional<Connection> second;
    Connection first = ev.Add([&] {
        calls.push_back("first");
        second.reset();
    });
    second = ev.Add([&] { calls.push_back("second"); });
    ev.Raise();
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
}

namespace {
struct Listener : Behaviour {
    int* hits = nullptr;
    void Listen(Event<int>& ev) {
        Keep(ev.Add([this](int v) { *hits += v; }));
    }
};
struct Speaker : Behaviour {
    Event<int> Said;
};
}  // namespace

// A behaviour's kept connections end with it, however it goes (the component, its object, at once or
// at the end of the frame), while the event lives on; an event that dies with the listener's own
// object leaves nothing behind either (the sanitizer build tells).
TEST(Connections, ABehaviourDropsItsHandlersWhenDestroyed) {
    enum class Way { Component, GameObject, Deferred };
    for (Way way : {Way::Component, Way::GameObject, Way::Deferred}) {
        SCOPED_TRACE(static_cast<int>(way));
        Testing::TestWorld tw;
        World& w = tw.world();
        Event<int> lasting;
        int hits = 0;
        auto* listener = w.CreateGameObject("Listener")->AddComponent<Listener>();
        listener->hits = &hits;
        listener->Listen(lasting);
        auto* own = listener->gameObject()->AddComponent<Speaker>();
        listener->Listen(own->Said);
        lasting.Raise(1);
        own->Said.Raise(10);
        EXPECT_EQ(hits, 11);
        if (way == Way::Component) w.DestroyImmediate(listener);
        if (way == Way::GameObject) w.DestroyImmediate(listener->gameObject());
        if (way == Way::Deferred) {
            w.Destroy(listener->gameObject());
            lasting.Raise(100);  // still there until the end of the frame
            EXPECT_EQ(hits, 111);
            tw.Step();
            hits -= 100;
        }
        lasting.Raise(1000);
        EXPECT_EQ(hits, 11);
        EXPECT_FALSE(lasting.HasHandlers());
    }
}

namespace {
struct Shouter : Behaviour {
    Event<int>* target = nullptr;
    void OnDestroy() override { target->Raise(1000); }
};
}  // namespace

// A part destroyed with the listener may raise in its own OnDestroy, after the listener's: the
// listener's handlers are already gone then, though the object is not yet freed.
TEST(Connections, GoBeforeLaterDestroyHooksOfTheSameObject) {
    Testing::TestWorld tw;
    World& w = tw.world();
    Event<int> lasting;
    int hits = 0;
    GameObject* go = w.CreateGameObject("Both");
    auto* listener = go->AddComponent<Listener>();
    listener->hits = &hits;
    listener->Listen(lasting);
    go->AddComponent<Shouter>()->target = &lasting;
    w.DestroyImmediate(go);
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(lasting.HasHandlers());
}
