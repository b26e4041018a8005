/*
 * Checks which game mode selection is current and how many tokens a finishing place earns. The
 * first test sets a gems-grab and a common selection and reads the winner back through the static
 * accessors and the view object. The second parses a rewards config from JSON and runs a table of
 * places, token types and setups through its lookup, comparing both the amount and the logged
 * line.
 */
#include <gtest/gtest.h>

#include <memory>

#include "modes/GlobalGameModeInfo.h"
#include "modes/ModeTokensRewardsConfig.h"
#include "support/TestWorld.h"

using namespace Quillory::Modes;
using Quillory::Match::GameMode;

namespace {

std::shared_ptr<GameModeSlotInfo> Slot(GameMode mode, const char* map) {
    auto s = std::make_shared<GameModeSlotInfo>();
    s->GameMode = mode;
    s->Map = map;
    return s;
}

TEST(GlobalGameModeInfo, TheCommonSelectionWinsUntilCleared) {
    Testing::TestWorld tw;
    EXPECT_EQ(GlobalGameModeInfo::CurrentGameMode(), GameMode::None);
    EXPECT_FALSE(GlobalGameModeInfo::IsTraining());
    EXPECT_FALSE(GlobalGameModeInfo::Current().CurrentSelection());
    GlobalGameModeInfo::SetGemsGrabSelection(Slot(GameMode::GemsGrab, "Gems"));
    GlobalGameModeInfo::SetCommonSelection(Slot(GameMode::BattleRoyaleTraining, "Training"));
    EXPECT_EQ(GlobalGameModeInfo::CurrentGameMode(), GameMode::BattleRoyaleTraining);
    EXPECT_TRUE(GlobalGameModeInfo::IsTraining());
    EXPECT_EQ(GlobalGameModeInfo::Current().CurrentSelection()->map, "Training");
    // Null clears just the common selection. The gems-grab one was kept beneath it and becomes
    // current again, which shows that the two are stored apart.
    GlobalGameModeInfo::SetCommonSelection(nullptr);
    EXPECT_EQ(GlobalGameModeInfo::Selection()->Map, "Gems");
    // The scene loader's view hands its own selection back unchanged.
    auto view = GlobalGameModeInfo::Current().CurrentSelection();
    static_cast<Core::IGameModeSelections&>(GlobalGameModeInfo::Current()).SetCommonSelection(*view);
    // Compares addresses, so an equal but newly built selection would fail here.
    EXPECT_EQ(GlobalGameModeInfo::Selection().get(), GlobalGameModeInfo::Current().CurrentSelection()->origin.get());
    EXPECT_FALSE(GlobalGameModeInfo::ContainerName(GameMode::BattleRoyaleTest));
    EXPECT_FALSE(GlobalGameModeInfo::ContainerName(GameMode::None));
    EXPECT_EQ(GlobalGameModeInfo::ContainerName(GameMode::FirstStepsTutorial), "TutorContainer");
    EXPECT_EQ(GlobalGameModeInfo::ContainerIndex(), -1);
}

TEST(ModeTokensRewardsConfig, PlacesLookUpTheirListAndLogTheirEdges) {
    Testing::TestWorld tw;
    // The JSON leaves out tokensGettingLimit, so the 200 checked below is its default.
    const auto config = Engine::Json::parse(R"({"rankUp": 2, "modeSetupRewards": {
        "solo": {"tokens": [30, 20, 10], "divTokens": []}}})").get<ModeTokensRewardsConfig>();
    EXPECT_EQ(config.rankUp, 2);
    EXPECT_EQ(config.tokensGettingLimit, 200);
    struct Case {
        const char* type;
        const char* setup;
        int32_t place;
        int32_t tokens;
        const char* log;  // part of the error line, or none
    };
    // Places count from 1, so place 3 reads the last entry of 30, 20, 10. Zero and negative places
    // earn nothing silently, while place 5 is clamped to 3, earns 10 and logs. An empty list
    // clamps to 0 and earns 0.
    const Case cases[] = {
        {"tokens", "solo", 1, 30, nullptr},
        {"tokens", "solo", 3, 10, nullptr},
        {"tokens", "solo", 0, 0, nullptr},
        {"tokens", "solo", -2, 0, nullptr},
        {"tokens", "solo", 5, 10, "Place \"5\" is out of range to getting tokens reward in solo gameModeSetup! Place clamped to 3"},
        {"divTokens", "solo", 1, 0, "Place \"1\" is out of range to getting divTokens reward in solo gameModeSetup! Place clamped to 0"},
        {"passTokens", "solo", 1, 0, "Cant find \"passTokens\" tokens type in solo gameModeSetup"},
        {"tokens", "duo", 1, 0, "Can't find tokens rewards for \"duo\" game mode setup!"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so a line logged by an earlier row can't satisfy or spoil this
        // one.
        tw.ClearLogs();
        EXPECT_EQ(config.GetTokensForPlace(c.type, c.setup, c.place), c.tokens) << c.type << c.setup << c.place;
        if (c.log) {
            EXPECT_TRUE(tw.HasLine(c.log)) << c.log;
        } else {
            EXPECT_TRUE(tw.logs().empty()) << c.place;
        }
    }
    // Starts with one entry to show that a found list is appended, giving 1, 30, 20, 10, and that
    // a failed lookup leaves those four alone.
    std::vector<int32_t> list{1};
    EXPECT_TRUE(config.TryGetTokensList("tokens", "solo", &list));
    EXPECT_EQ(list, (std::vector<int32_t>{1, 30, 20, 10}));
    EXPECT_FALSE(config.TryGetTokensList("tokens", "duo", &list));
    EXPECT_EQ(list.size(), 4u);
    const auto empty = Engine::Json::object().get<ModeTokensRewardsConfig>();
    EXPECT_EQ(empty.GetTokensForPlace("tokens", "solo", 1), 0);
    EXPECT_EQ(ModeTokensRewardsConfig::SetupFor(1), "solo");
    EXPECT_EQ(ModeTokensRewardsConfig::SetupFor(2), "duo");
}

}  // namespace
