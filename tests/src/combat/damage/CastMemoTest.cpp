#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "combat/damage/CombatCastMemo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "support/TestWorld.h"

namespace {

using CombatConstructionSystem::CombatCastMemo;

struct IFrom {
    virtual ~IFrom() = default;
};
struct ITo {
    virtual ~ITo() = default;
};
class WorldBoth : public Engine::Behaviour, public IFrom, public ITo {};
class WorldFromOnly : public Engine::Behaviour, public IFrom {};
struct PlainBoth : IFrom, ITo {};
struct PlainFromOnly : IFrom {};

// Every answer is the plain cast's, however the sources alternate, die or share an address.
TEST(CombatCastMemoTest, AnswersAsTheCastWhateverTheSources) {
    Testing::TestWorld tw;
    Engine::World& w = tw.world();
    auto* both = w.CreateGameObject("Both")->AddComponent<WorldBoth>();
    auto* only = w.CreateGameObject("Only")->AddComponent<WorldFromOnly>();
    CombatCastMemo<IFrom, ITo> memo;
    EXPECT_EQ(memo.Cast(nullptr), nullptr);
    for (IFrom* source : {static_cast<IFrom*>(both), static_cast<IFrom*>(both), static_cast<IFrom*>(only),
                          static_cast<IFrom*>(only), static_cast<IFrom*>(both)}) {
        EXPECT_EQ(memo.Cast(source), dynamic_cast<ITo*>(source));
    }
    // A destroyed source's successor is cast anew, even at the same address.
    w.DestroyImmediate(both->gameObject());
    for (int i = 0; i < 4; ++i) {
        auto* next = w.CreateGameObject("Next")->AddComponent<WorldFromOnly>();
        EXPECT_EQ(memo.Cast(next), nullptr);
        auto* again = w.CreateGameObject("Again")->AddComponent<WorldBoth>();
        EXPECT_EQ(memo.Cast(again), static_cast<ITo*>(again));
        w.DestroyImmediate(next->gameObject());
        w.DestroyImmediate(again->gameObject());
    }
    // Objects outside a world are not kept: another one at the same address is cast again.
    alignas(std::max_align_t) unsigned char storage[sizeof(PlainBoth) + sizeof(PlainFromOnly)];
    auto* plainOnly = new (storage) PlainFromOnly();
    EXPECT_EQ(memo.Cast(plainOnly), nullptr);
    EXPECT_EQ(memo.Cast(plainOnly), nullptr);
    plainOnly->~PlainFromOnly();
    auto* plainBoth = new (storage) PlainBoth();
    EXPECT_EQ(static_cast<void*>(static_cast<IFrom*>(plainBoth)), static_cast<void*>(storage));
    EXPECT_EQ(memo.Cast(plainBoth), static_cast<ITo*>(plainBoth));
    plainBoth->~PlainBoth();
}

}  // namespace
