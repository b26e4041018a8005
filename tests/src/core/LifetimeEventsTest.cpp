/*
 * Checks that application pause changes reach handlers in order, and that the self-creating raiser
 * exists once per lifetime. Handlers belong to the instance they were added to, so they go when it
 * is destroyed.
 */
#include <gtest/gtest.h>

#include "core/singletons/LifetimeEventsRaiser.h"
#include "core/singletons/RuntimeEventManager.h"
#include "support/TestWorld.h"

TEST(LifetimeEvents, PauseThenResumeRaisesTrueThenFalse) {
    Testing::TestWorld tw;
    auto* m = Engine::GameObject::Create("Events")->AddComponent<Quillory::RuntimeEventManager>();
    std::vector<bool> seen;
    m->AddPauseHandler([&](bool p) { seen.push_back(p); });
    tw.world().SetApplicationPause(true);
    tw.world().SetApplicationPause(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(LifetimeEvents, RaiserCreatesItselfOnceAndAgainAfterDestruction) {
    using Infrastructure::WebSocket::LifetimeEventsRaiser;
    Testing::TestWorld tw;
    auto* a = LifetimeEventsRaiser::Instance();
    ASSERT_TRUE(a);
    EXPECT_EQ(LifetimeEventsRaiser::Instance(), a);
    EXPECT_EQ(a->gameObject()->name(), "LifetimeEventsRaiser");
    // Repeated Instance calls made a single root object.
    EXPECT_EQ(tw.world().RootObjects().size(), 1u);
    int calls = 0;
    a->AddPauseHandler([&](bool) { ++calls; });
    // Immediate destruction matters: the next Instance call has to find the old one gone and build
    // another. The pause then reaches only the new object, so calls stays 0.
    tw.world().DestroyImmediate(a->gameObject());
    auto* b = LifetimeEventsRaiser::Instance();
    ASSERT_TRUE(b);
    tw.world().SetApplicationPause(true);
    EXPECT_EQ(calls, 0);  // the new one has none of the old handlers
}
