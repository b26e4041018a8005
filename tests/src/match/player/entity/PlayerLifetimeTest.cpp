#include <gtest/gtest.h>

#include "PlayerRig.h"
#include "platform/engine/Ref.h"

using namespace Quillory::Match;
using Testing::PlayerRig;

namespace {

// A handler of the player's own damage or death events that destroys the player at once: the
// damage and the death stop there and nothing reads the freed player (the sanitizer build tells).
TEST(PlayerLifetimeTest, AHandlerThatDestroysThePlayerAtOnceEndsTheDamageAndTheDeath) {
    enum class Event { DamageTaken, Killed };
    struct Case {
        Event event;
        bool fromNetwork;  // the hit comes from the shooter's client, else it is dealt on the victim's
        float amount;
    };
    const Case cases[] = {{Event::DamageTaken, false, 10}, {Event::Killed, false, 1000},
                          {Event::DamageTaken, true, 10}, {Event::Killed, true, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << static_cast<int>(c.event) << " network " << c.fromNetwork);
        PlayerRig rig(2);
        ASSERT_TRUE(rig.Join(0, 1, "u1"));
        ASSERT_TRUE(rig.Join(1, 2, "u2"));
        rig.Spawn(0, {0, 0, 0});
        rig.Spawn(1, {0, 0, 5});
        rig.hub.Step(4);
        PlayerBaseEntity& victim = rig.Of(1, 2);
        const Engine::Ref<PlayerBaseEntity> alive(&victim);
        Engine::World& world = *victim.gameObject()->world();
        auto destroy = [&world, &victim] { world.DestroyImmediate(victim.gameObject()); };
        if (c.event == Event::DamageTaken) {
            victim.DamageTaken.Add([destroy](float, CombatConstructionSystem::IDamageDealer*) { destroy(); }).Detach();
        } else {
            victim.Killed.Add([destroy](const std::string&) { destroy(); }).Detach();
        }
        if (c.fromNetwork) {
            PlayerBaseEntity& shooter = rig.Of(0, 1);
            rig.On(0, [&] { rig.Of(0, 2).ApplyDamage(c.amount, &shooter, nullptr); });
            rig.hub.Step(3);
        } else {
            rig.On(1, [&] { victim.ApplyDamage(c.amount, nullptr, nullptr); });
        }
        EXPECT_FALSE(alive);
        rig.hub.Step(2);
    }
}

}  // namespace
