#include <gtest/gtest.h>

#include <cstdint>

#include "match/room/BadConnectionControllerUI.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;

namespace {

struct Rig {
    explicit Rig(std::optional<std::map<std::string, int32_t>> config) {
        go->SetActive(false);
        ui = go->AddComponent<BadConnectionControllerUI>();
        ui->readConfig = [config] { return config; };
        ui->showLevel = [this](int32_t l) { shown.push_back(l); };
        go->SetActive(true);
    }
    Testing::TestWorld tw{0.25};
    Engine::GameObject* go = tw.world().CreateGameObject("BadConnection");
    BadConnectionControllerUI* ui = nullptr;
    std::vector<int32_t> shown;
};

const std::map<std::string, int32_t> kOn{{"enable", 1}, {"timeBeforeChangeLevel", 2}};

TEST(BadConnectionControllerUI, ALevelIsShownOnlyAfterItHeldForTheWait) {
    Rig rig(kOn);
    rig.ui->SetLevel(true, 2, 9);
    rig.tw.Step(8);  // 2 s: not yet more than the wait
    EXPECT_TRUE(rig.shown.empty());
    rig.tw.Step();
    EXPECT_EQ(rig.shown, (std::vector<int32_t>{2}));
    EXPECT_EQ(rig.ui->MatchMaximum(), 9);
}

TEST(BadConnectionControllerUI, AVerdictOutsideItsRangeIsRefusedAndKeepsTheShownLevel) {
    struct Case {
        int32_t level, maximum;
    };
    for (const Case& c : {Case{3, 5}, Case{-1, 5}, Case{INT32_MAX, -1}, Case{1, -2}}) {
        Rig rig(kOn);
        rig.ui->SetLevel(true, 1, 4);
        rig.tw.Step(9);
        rig.ui->SetLevel(true, c.level, c.maximum);
        rig.tw.Step(9);
        EXPECT_EQ(rig.shown, (std::vector<int32_t>{1})) << c.level << " " << c.maximum;
        EXPECT_EQ(rig.ui->MatchMaximum(), 4);
        EXPECT_TRUE(rig.tw.HasLine("[BadConnection] refused a lag verdict of level " + std::to_string(c.level) +
                                   " and maximum " + std::to_string(c.maximum)));
    }
}

TEST(BadConnectionControllerUI, FlappingFasterThanTheWaitShowsOnlyWhereItSettles) {
    for (int32_t last : {0, 2}) {
        Rig rig(kOn);
        for (int i = 0; i < 3; ++i) {
            rig.ui->SetLevel(true, 2, -1);
            rig.tw.Step();
            rig.ui->SetLevel(true, 0, -1);
            rig.tw.Step();
        }
        rig.ui->SetLevel(true, last, -1);
        EXPECT_TRUE(rig.shown.empty());
        rig.tw.Step(8);
        EXPECT_EQ(rig.shown, last == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{2});
    }
}

TEST(BadConnectionControllerUI, EachShownLevelShowsItsObjectLists) {
    Rig rig(kOn);
    Engine::GameObject* warning = rig.tw.world().CreateGameObject("Warning");
    Engine::GameObject* hold = rig.tw.world().CreateGameObject("Hold");
    warning->SetActive(false);
    hold->SetActive(false);
    rig.ui->blockObjectsFirstLevel.emplace_back(warning);
    rig.ui->blockObjectsSecondLevel.emplace_back(hold);
    struct Case {
        int32_t level;
        bool warning, hold;
    };
    for (const Case& c : {Case{2, true, true}, Case{1, true, false}, Case{0, false, false}, Case{2, true, true}}) {
        rig.ui->SetLevel(true, c.level, -1);
        rig.tw.Step(9);  // more than the wait
        ASSERT_EQ(rig.ui->ShownLevel(), c.level);
        EXPECT_EQ(warning->activeSelf(), c.warning) << c.level;
        EXPECT_EQ(hold->activeSelf(), c.hold) << c.level;
    }
    EXPECT_EQ(rig.shown, (std::vector<int32_t>{2, 1, 0, 2}));
    EXPECT_TRUE(rig.tw.HasLine("[BadConnection] the connection warning shows level 1"));
}

TEST(BadConnectionControllerUI, AMissingValueIsLoggedAndReadAsZero) {
    const std::map<std::string, int32_t> partial{{"enable", 1}, {"secondLevel", 600}};
    Rig rig(partial);
    EXPECT_TRUE(rig.ui->Enabled());
    EXPECT_TRUE(rig.tw.HasLine("[BadConnection] no integer under the key timeBeforeChangeLevel"));
    // The plugin's five values from the same reading: the missing ones go as 0.
    BadConnectionControllerUI::GetDefaults().readConfig = [partial] { return partial; };
    EXPECT_EQ(BadConnectionControllerUI::PluginRules(), (std::array<int32_t, 5>{1, 0, 0, 600, 0}));
    EXPECT_TRUE(rig.tw.HasLine("[BadConnection] no integer under the key fixSecondLevel"));
    BadConnectionControllerUI::GetDefaults().readConfig = [] { return std::optional<std::map<std::string, int32_t>>(); };
    EXPECT_EQ(BadConnectionControllerUI::PluginRules(), std::nullopt) << "no document: no rules";
}

TEST(BadConnectionControllerUI, IgnoredForOtherPlayersOrWhenSwitchedOffOrUnconfigured) {
    struct Case {
        std::optional<std::map<std::string, int32_t>> config;
        bool local;
    };
    for (const Case& c : std::vector<Case>{{kOn, false},
                                           {std::map<std::string, int32_t>{{"enable", 0}, {"timeBeforeChangeLevel", 0}}, true},
                                           {std::nullopt, true}}) {
        Rig rig(c.config);
        rig.ui->SetLevel(c.local, 2, 5);
        rig.tw.Step(10);
        EXPECT_TRUE(rig.shown.empty());
        EXPECT_EQ(rig.ui->MatchMaximum(), 0);
    }
}

}  // namespace
