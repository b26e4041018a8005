#include <memory>

#include "CombatFixture.h"
#include "combat/CombatLocalRef.h"

using namespace CombatTesting;

namespace {

class CombatLocalRefTest : public CombatTest {};

// The handle keeps no world of its own: it reads its target only through the world it was set
// with, and reads null once the target is destroyed, when it was set against another world, or
// when that world is gone (a later object in the freed slot is not taken for the old one).
TEST_F(CombatLocalRefTest, ReadsNullOnceTheTargetOrItsWorldIsGone) {
    const Engine::WorldId here = tw.world().Id();
    auto* kept = Add<Probe>("Kept", nullptr);
    auto* doomed = Add<Probe>("Doomed", nullptr);
    CombatLocalRef<CombatExecution> toKept, toDoomed, fromElsewhere, reset;
    toKept.Set(kept, here);
    toDoomed.Set(doomed, here);
    reset.Set(kept, here);
    reset.Reset();

    auto other = std::make_unique<Testing::TestWorld>();
    const Engine::WorldId there = other->world().Id();
    fromElsewhere.Set(kept, there);
    auto* stranger = other->world().CreateGameObject("Stranger")->AddComponent<Probe>();
    CombatLocalRef<CombatExecution> toStranger;
    toStranger.Set(stranger, there);
    EXPECT_EQ(toStranger.Get(there), stranger);
    other.reset();
    EXPECT_EQ(toStranger.Get(there), nullptr);

    tw.world().DestroyImmediate(doomed->gameObject());
    auto* successor = Add<Probe>("Successor", nullptr);
    EXPECT_NE(successor, nullptr);
    struct Case {
        const char* name;
        const CombatLocalRef<CombatExecution>& ref;
        CombatExecution* expected;
    };
    for (const Case& c : {Case{"kept", toKept, kept}, Case{"destroyed", toDoomed, nullptr},
                          Case{"set against another world", fromElsewhere, nullptr}, Case{"reset", reset, nullptr}}) {
        EXPECT_EQ(c.ref.Get(here), c.expected) << c.name;
    }
    toDoomed.Set(nullptr, here);
    EXPECT_FALSE(toDoomed.IsSet());
}

}  // namespace
