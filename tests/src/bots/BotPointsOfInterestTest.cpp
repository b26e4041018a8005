/*
 * Checks how a bot finds points of interest by game mode, team and type, and how a point's depth
 * follows the world scale. The scene data goes through the component's registered field setter,
 * then BuildForGameMode turns the entries of one mode into the lookup lists. Lookups hand out
 * pointers to the stored records, so bots share state such as the busy flag. The current mode and
 * the depth scale come from hooks reached through a static accessor.
 */
#include <gtest/gtest.h>

#include <optional>

#include "bots/BotPointsOfInterestController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "support/TestWorld.h"

using namespace BotAI;
using Quillory::Match::GameMode;
using C = BotPointsOfInterestController;

namespace {

// The scene's points as the template gives them: two entries for battle royale (only the first
// counts), Common and FirstTeam apart, two FirstTeam entries appending into one list.
const char* kPoints = R"([
  {"gameMode": 4, "specialPoints": [
    {"pointTeam": 0, "pointsByType": [{"type": 3, "points": [{"position": [1, 0, 1]}]}]},
    {"pointTeam": 1, "pointsByType": [{"type": 3, "points": [{"position": [2, 0, 2]}]},
                                      {"type": 0, "points": [{"position": [5, 0, 5], "isBusy": true}]}]},
    {"pointTeam": 1, "pointsByType": [{"type": 3, "points": [{"position": [3, 0, 3]}]}]}]},
  {"gameMode": 4, "specialPoints": [
    {"pointTeam": 2, "pointsByType": [{"type": 3, "points": [{"position": [9, 0, 9]}]}]}]},
  {"gameMode": 3, "specialPoints": [
    {"pointTeam": 2, "pointsByType": [{"type": 1, "points": [{"position": [7, 0, 7]}]}]}]}
])";

class BotPointsOfInterestTest : public ::testing::Test {
  protected:
    C& Make(GameMode mode) {
        // Captures the mode by value, because the hook is kept after this function returns.
        C::S().currentMode = [mode] { return mode; };
        auto* c = w.world().CreateGameObject("Points")->AddComponent<C>();
        Engine::ComponentRegistry registry;
        C::Register(registry);
        // Fills the field through its registered setter, by name, so the test also covers the
        // registration and the parsing of the points.
        for (const auto& [name, set] : registry.Find("BotPointsOfInterestController")->fields) {
            if (name == "_pointsOfInterests") set(*c, Engine::Json::parse(kPoints));
        }
        // Must come after the field is set, since the lookup lists are built from it.
        c->BuildForGameMode(mode);
        return *c;
    }
    Testing::TestWorld w;
};

}  // namespace

TEST_F(BotPointsOfInterestTest, LookupsByModeTeamAndTypeKeepTheScenesRecords) {
    C& c = Make(GameMode::BattleRoyale);
    EXPECT_EQ(C::Instance(), &c);
    const auto common = c.GetPoints(0, PointOfInterestType::Grass);
    const auto first = c.GetPoints(1, PointOfInterestType::Grass);
    ASSERT_EQ(common.size(), 1u);
    // The two entries for team 1 are joined in scene order, so (2, 0, 2) comes before (3, 0, 3).
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(common[0]->Position(), glm::vec3(1, 0, 1));
    EXPECT_EQ(first[0]->Position(), glm::vec3(2, 0, 2));
    EXPECT_EQ(first[1]->Position(), glm::vec3(3, 0, 3));
    EXPECT_TRUE(c.GetPoints(2, PointOfInterestType::Grass).empty()) << "the second battle-royale entry is unused";
    EXPECT_TRUE(c.GetPoints(0, PointOfInterestType::CamperSpot).empty());
    // An unknown team, like a type without points, gives an empty list and not an error.
    EXPECT_TRUE(c.GetPoints(9, PointOfInterestType::Control).empty());
    // The records themselves: a busy flag set through one lookup is seen through the next.
    const auto control = c.GetPoints(1, PointOfInterestType::Control);
    ASSERT_EQ(control.size(), 1u);
    EXPECT_TRUE(control[0]->isBusy);
    control[0]->isBusy = false;
    EXPECT_FALSE(c.GetPoints(1, PointOfInterestType::Control)[0]->isBusy);

    // Building again replaces the lists: the battle royale grass is gone and the gem-grab point is
    // there. A mode without an entry, such as Deathmatch below, leaves them empty.
    c.BuildForGameMode(GameMode::GemsGrab);
    EXPECT_TRUE(c.GetPoints(1, PointOfInterestType::Grass).empty());
    EXPECT_EQ(c.GetPoints(2, PointOfInterestType::Attack).size(), 1u);
    c.BuildForGameMode(GameMode::Deathmatch);
    EXPECT_TRUE(c.GetPoints(2, PointOfInterestType::Attack).empty());

    w.world().Destroy(c.gameObject());
    // The instance is checked only after a step has followed the destruction. The reference c must
    // not be used from here on.
    w.Step();
    EXPECT_EQ(C::Instance(), nullptr);
}

TEST_F(BotPointsOfInterestTest, PositionsScaleInDepthWithTheWorld) {
    BotPointOfInterest p;
    p.position = {2, 1, 3};
    EXPECT_EQ(p.Position(), glm::vec3(2, 1, 3)) << "no world controller";
    std::optional<float> scale = 2.0f;
    C::S().depthScale = [&scale] { return scale; };
    // Only z is scaled: 3 * 2 = 6, while x and y stay as they are.
    EXPECT_EQ(p.Position(), glm::vec3(2, 1, 6));
    // The new scale applies to the original depth, 3 * 0.5 = 1.5. Scaling the previous result
    // would give 6 * 0.5 = 3, and asking twice must not scale twice.
    scale = 0.5f;
    EXPECT_EQ(p.Position(), glm::vec3(2, 1, 1.5f)) << "recomputed for the new scale";
    EXPECT_EQ(p.Position(), glm::vec3(2, 1, 1.5f));
    // An empty scale means no world to scale by, so the original position returns and no earlier
    // result lingers.
    scale.reset();
    EXPECT_EQ(p.Position(), glm::vec3(2, 1, 3));
}
