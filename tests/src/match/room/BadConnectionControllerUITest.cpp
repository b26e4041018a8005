#include <gtest/gtest.h>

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
