/*
 * Checks from which world a bot's brain takes its zone and trap services. Two worlds are set up:
 * the bot's own, at first without bindings, and another with bindings whose answers differ from
 * the neutral ones. The brain is questioned while the other world is current, then again after its
 * own world has been given services.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BotBrainServiceFakes.h"
#include "bots/BattleRoyaleBotAIController.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IMatchZone.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

using namespace BotAI;

namespace {

// The fake trap lookup recognises this dealer by its address, so the values returned here are mere
// fillers.
struct Dealer : CombatConstructionSystem::IDamageDealer {
    std::string idDealer() const override { return "saw"; }
    int32_t CurrentTeam() const override { return 4; }
    bool IsMine() const override { return true; }
    CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return nullptr; }
};

// Only x decides what is far outside: with the limit at 50, x = 100 is outside and x = 10 is not.
struct ZoneAt : Quillory::Match::IMatchZone {
    glm::vec3 ZoneCentre() override { return {5, 0, 5}; }
    bool IsFarOutside(glm::vec3 p) override { return p.x > 50.0f; }
};

}  // namespace

// The brain reads the services of its bot's world: none bound there gives the neutral answers,
// even while another world with its own bindings is the current one.
TEST(BotBrainCoreServicesTest, TheBrainAsksItsBotsWorldAndGetsTheNeutralAnswersWhereNothingIsBound) {
    Testing::TestWorld botWorld;
    auto* controller = botWorld.world().CreateGameObject("Bot")->AddComponent<BattleRoyaleBotAIController>();
    BattleRoyaleBotBrain brain(*controller);
    Dealer saw;

    // This world calls any dealer a scene trap and has a zone centre away from the origin, so a
    // brain that asked the current world would fail the checks below.
    Testing::TestWorld other;
    Engine::Services::Of(other.world()).Bind<Quillory::Match::IMatchZone>(std::make_shared<ZoneAt>());
    Testing::BindFake<Quillory::Match::ISceneTraps>(other.world(), std::make_shared<Testing::SceneTrapsFrom>())
        ->isSceneTrap = [](CombatConstructionSystem::IDamageDealer*) { return true; };
    {
        Engine::World::Scope s(other.world());
        EXPECT_EQ(brain.ZoneCentre(), glm::vec3(0.0f));
        EXPECT_FALSE(brain.IsFarOutside({100, 0, 0}));
        // The damage has to be reported before TrapHurtRun is read, as the dealer is passed in
        // here.
        brain.OnDamageTaken(5, &saw);
        EXPECT_FALSE(brain.TrapHurtRun()) << "no scene trap where nothing answers";
    }

    Engine::World::Scope s(botWorld.world());
    // Bound after the brain has already answered once, so the new answers also show that it did
    // not hold on to the earlier neutral ones.
    Engine::Services::Of(botWorld.world()).Bind<Quillory::Match::IMatchZone>(std::make_shared<ZoneAt>());
    Testing::BindFake<Quillory::Match::ISceneTraps>(botWorld.world(), std::make_shared<Testing::SceneTrapsFrom>())
        ->isSceneTrap = [&](CombatConstructionSystem::IDamageDealer* d) { return d == &saw; };
    EXPECT_EQ(brain.ZoneCentre(), glm::vec3(5, 0, 5));
    EXPECT_TRUE(brain.IsFarOutside({100, 0, 0}));
    EXPECT_FALSE(brain.IsFarOutside({10, 0, 0}));
    brain.OnDamageTaken(5, &saw);
    EXPECT_TRUE(brain.TrapHurtRun());
}
