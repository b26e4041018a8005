#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefTo.h"
#include "platform/engine/World.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {
struct IAimable {
    virtual ~IAimable() = default;
    virtual int Value() const = 0;
};
struct IMarked : IAimable {};
// The interface is not the first base, so its address differs from the object's.
struct Aimable : Behaviour, IMarked {
    int Value() const override { return 7; }
};
struct PlainAimable : IAimable {
    int Value() const override { return 3; }
};
}  // namespace

// A handle to a component's interface answers while the component lives, however it goes (the
// component, its object, at the end of the frame, its world); its identity stays to find it by.
TEST(RefTo, AnswersOnlyWhileTheImplementerLives) {
    enum class Way { Component, GameObject, Deferred, World };
    for (Way way : {Way::Component, Way::GameObject, Way::Deferred, Way::World}) {
        SCOPED_TRACE(static_cast<int>(way));
        auto tw = std::make_unique<Testing::TestWorld>();
        World& w = tw->world();
        auto* component = w.CreateGameObject("Aimable")->AddComponent<Aimable>();
        IAimable* raw = component;
        RefTo<IAimable> ref(raw);
        RefTo<IMarked> marked(component);
        RefTo<IAimable> widened = marked;
        // another interface of the same object, sharing ref's handle
        auto same = RefTo<IMarked>::SameObject(ref, static_cast<IMarked*>(component));
        ASSERT_EQ(ref.Get(), raw);
        EXPECT_TRUE(ref.Tracked());
        EXPECT_EQ(same.Get(), static_cast<IMarked*>(component));
        EXPECT_EQ(widened, raw);
        EXPECT_EQ(ref->Value(), 7);
        EXPECT_FALSE(ref.Expired());
        if (way == Way::Component) w.DestroyImmediate(component);
        if (way == Way::GameObject) w.DestroyImmediate(component->gameObject());
        if (way == Way::Deferred) {
            w.Destroy(component->gameObject());
            EXPECT_TRUE(ref) << "still there until the end of the frame";
            tw->Step();
        }
        if (way == Way::World) tw.reset();
        EXPECT_FALSE(ref);
        EXPECT_EQ(ref.Get(), nullptr);
        EXPECT_FALSE(widened);
        EXPECT_FALSE(same);
        EXPECT_TRUE(ref.Expired());
        EXPECT_EQ(ref.Identity(), raw);
        EXPECT_TRUE(ref == nullptr);
    }
}

// An implementer that is no world object (a plain value, or an object not in a world) is held as
// given: its owner keeps it alive.
TEST(RefTo, HoldsAnImplementerOutsideTheWorldAsGiven) {
    PlainAimable plain;
    RefTo<IAimable> ref(&plain);
    EXPECT_EQ(ref.Get(), &plain);
    EXPECT_FALSE(ref.Expired());
    EXPECT_FALSE(ref.Tracked());
    EXPECT_EQ(RefTo<IAimable>::SameObject(ref, &plain).Get(), &plain);
    Aimable detached;  // never added to a world
    RefTo<IAimable> loose(&detached);
    EXPECT_EQ(loose->Value(), 7);
    ref.Reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Identity(), nullptr);
    EXPECT_FALSE(RefTo<IAimable>(nullptr));
}
