#include <gtest/gtest.h>

#include <thread>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RaiseFor.h"
#include "platform/engine/Task.h"
#include "support/TestWorld.h"

using namespace Engine;

TEST(Events, RaiseUsesSnapshot) {
    Event<int> ev;
    std::vector<std::string> calls;
    Event<int>::Token second = 0;
    ev.Add([&](int) {
        calls.push_back("first");
        ev.Add([&](int) { calls.push_back("added"); }).Detach();
        ev.Remove(second);
    }).Detach();
    second = ev.Add([&](int) { calls.push_back("second"); }).Detach();
    ev.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Events, KeyedHandlersRemoveLastAndAddHandlerReplaces) {
    struct Sub {
        int hits = 0;
        void On(int v) { hits += v; }
    } a, b;
    Event<int> ev;
    ev.Add(&a, &Sub::On).Detach();
    ev.Add(&a, &Sub::On).Detach();
    ev.Add(&b, &Sub::On).Detach();
    ev.Raise(1);
    EXPECT_EQ(a.hits, 2);
    EXPECT_TRUE(ev.Remove(&a, &Sub::On));
    ev.Raise(1);
    EXPECT_EQ(a.hits, 3);
    EXPECT_EQ(b.hits, 2);
    auto key = EventKey::Of(&b, &Sub::On);
    ev.AddHandler(key, [&](int) { b.hits += 100; });
    ev.AddHandler(key, [&](int) { b.hits += 10; });
    ev.Raise(1);
    EXPECT_EQ(b.hits, 12);
}

TEST(Events, UnguardedRaiseStopsAtThrowingHandler) {
    Event<> ev;
    int after = 0;
    ev.Add([] { throw std::runtime_error("x"); }).Detach();
    ev.Add([&] { ++after; }).Detach();
    EXPECT_THROW(ev.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

// An object whose own event a handler may answer by destroying it.
struct Raiser : Behaviour {
    Event<Raiser*, const std::string&> Fired;
    std::string name = "own text";
    int after = 0;
    // The raiser's road: nothing of it is read once the raise says it is gone.
    bool Fire() {
        if (!RaiseFor(*this, Fired, this, name)) return false;
        ++after;
        return true;
    }
};

// A raise for an owner tells the raiser whether the owner outlived its handlers, whichever object
// of it was destroyed at once (itself or its game object); a destroy at the end of the frame leaves
// it alive for the rest of the raiser's road. The sanitizer build tells that nothing freed is read.
TEST(Events, ARaiseForItsOwnerTellsTheRaiserWhenAHandlerDestroyedTheOwner) {
    enum class Victim { None, Component, GameObject, DeferredGameObject };
    for (Victim victim : {Victim::None, Victim::Component, Victim::GameObject, Victim::DeferredGameObject}) {
        SCOPED_TRACE(static_cast<int>(victim));
        Testing::TestWorld tw;
        World& w = tw.world();
        auto* raiser = w.CreateGameObject("Raiser")->AddComponent<Raiser>();
        const Ref<Raiser> alive(raiser);
        std::vector<std::string> calls;
        raiser->Fired.Add([&](Raiser* r, const std::string& text) {
            calls.push_back("first " + text);
            if (victim == Victim::Component) w.DestroyImmediate(r);
            if (victim == Victim::GameObject) w.DestroyImmediate(r->gameObject());
            if (victim == Victim::DeferredGameObject) w.Destroy(r->gameObject());
        }).Detach();
        // A later handler of the same raise holds the owner by handle, as the comment of RaiseFor asks.
        raiser->Fired.Add([&](Raiser*, const std::string&) { calls.push_back(alive ? "second" : "second, owner gone"); }).Detach();
        const bool gone = victim == Victim::Component || victim == Victim::GameObject;
        EXPECT_EQ(raiser->Fire(), !gone);
        EXPECT_EQ(calls, (std::vector<std::string>{"first own text", gone ? "second, owner gone" : "second"}));
        EXPECT_EQ(static_cast<bool>(alive), !gone);
        if (alive) {
            EXPECT_EQ(alive->after, 1);
        }
    }
    // A world event about an object: the same answer, with or without handlers.
    Testing::TestWorld tw;
    auto* raiser = tw.world().CreateGameObject("Raiser")->AddComponent<Raiser>();
    Event<int> about;
    EXPECT_TRUE(RaiseFor(*raiser, about, 1));
    about.Add([&](int) { tw.world().DestroyImmediate(raiser->gameObject()); }).Detach();
    EXPECT_FALSE(RaiseFor(*raiser, about, 1));
}

TEST(Tasks, CompletionStatesAndContinuations) {
    TaskCompletionSource<int> src;
    auto t = src.GetTask();
    int seen = 0;
    t.ContinueWith([&](const Task<int>& done) { seen = done.Result(); });
    EXPECT_FALSE(t.IsCompleted());
    EXPECT_TRUE(src.TrySetResult(7));
    EXPECT_FALSE(src.TrySetCanceled());
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(t.IsCompletedSuccessfully());

    auto c = Task<int>::FromCanceled();
    EXPECT_TRUE(c.IsCompleted());
    EXPECT_TRUE(c.IsCanceled());
    EXPECT_THROW(c.Result(), TaskCanceledError);

    TaskCompletionSource<> v;
    v.SetException(std::make_exception_ptr(std::runtime_error("bad")));
    EXPECT_TRUE(v.GetTask().IsFaulted());
    EXPECT_THROW(v.GetTask().Wait(), std::runtime_error);
}

TEST(MainThread, QueueDrainsPostsFromOtherThreadsInTheFrame) {
    Testing::TestWorld tw;
    int ran = 0;
    std::thread io([&] {
        for (int i = 0; i < 3; ++i) tw.world().Queue().Post([&] { ++ran; });
        tw.world().Queue().Post([] { throw std::runtime_error("bad completion"); });
    });
    io.join();
    EXPECT_EQ(ran, 0);
    tw.Step();
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(tw.Lines(LogType::Exception).size(), 1u);
}
