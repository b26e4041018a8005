/*
 * Runs one or two clients against a shared test hub and checks what starting a match from the
 * window does: the training room, the offline demo start, the wrapping arrows, the retry delays,
 * and who may start a match on which map. Add builds a client inside its own world, and On makes
 * that world current before anything reads a singleton. Pair needs two added clients and brings
 * both into one room. Nothing moves between clients until the rig is stepped, so a check on a
 * remote effect has to follow Step or StepUntil.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/scene/SceneLoader.h"
#include "core/settings/Defs.h"
#include "match/room/PhotonConnectionManager.h"
#include "match/room/PhotonEventsHandler.h"
#include "match/room/RealtimePlayerProperties.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/start/DevGameStartController.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/realtime/HubRoom.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestHub.h"

namespace {

using Quillory::Modes::DevGameStartController;
using Quillory::Modes::GlobalGameModeInfo;
using CM = Quillory::Match::PhotonConnectionManager;
using Props = Quillory::Match::RealtimePlayerProperties;

// One client as the lobby has it: the connection manager, the scene loader reading the mode
// selection, and the window with its networked view.
struct Client {
    DevGameStartController* window = nullptr;
    // Raised by the handler that Add registers; the tests take it as the sign that a start got
    // through on this client.
    int matchLoads = 0;
    // Backs the window's bot count links, so every client keeps a count of its own.
    int bots = 0;
};

class DevGameStartControllerTest : public ::testing::Test {
protected:
    // The index is the client count before adding, so the first client is 0 and the second 1. Pair
    // relies on this: its owner must be added first.
    Client& Add() {
        const size_t i = rig.Count();
        rig.AddClient();
        auto& c = clients[i];
        On(i, [&] {
            auto& w = rig.World(i).world();
            w.resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
            EXPECT_TRUE(Quillory::Storager::TryInitialize(
                Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123)));
            auto* net = w.CreateGameObject("Net");
            net->AddComponent<Quillory::Match::PhotonEventsHandler>();
            net->AddComponent<CM>();
            auto& l = CM::S().links;
            // The selection is looked up on each call, so one set after Add, as Pair does, is
            // still seen. With no selection the lambda returns a default ModeSelection instead of
            // dereferencing null.
            l.modeSelection = [] {
                const auto s = GlobalGameModeInfo::Selection();
                return s ? CM::ModeSelection{static_cast<int32_t>(s->GameMode), s->Map, s->AdditionalGameModeOption, s->TeamSize}
                         : CM::ModeSelection{};
            };
            // The index is captured by value because the lambda outlives Add; it gives the clients
            // distinct ids, "p0" and "p1".
            l.localPlayer = [i] { return CM::LocalPlayerInfo{"p" + std::to_string(i), "nick", "Sam", "", 3, {7}}; };
            w.CreateGameObject("SceneLoader")->AddComponent<Core::SceneLoader>();
            Core::SceneLoader::Hooks().selections = &GlobalGameModeInfo::Current();
            Core::SceneLoader::AddMatchLoadingHandler([&c] { ++c.matchLoads; });
            auto& links = DevGameStartController::GetLinks();
            links.botsCount = [&c] { return c.bots; };
            links.setBotsCount = [&c](int32_t n) { c.bots = n; };
            auto* go = w.CreateGameObject("DevGameStart");
            auto* view = go->AddComponent<Realtime::RealtimeView>();
            // Both clients use the same view number, so a call sent through one client's view
            // reaches the window of the other.
            view->SetViewID(50);
            auto* window = w.CreateGameObject("Window");
            // The container is a hidden child while the controller sits on the active parent, so
            // hiding the window does not deactivate the controller itself.
            window->transform()->SetParent(go->transform(), false);
            window->SetActive(false);
            c.window = go->AddComponent<DevGameStartController>();
            c.window->view = view;
            c.window->uiContainer = window;
        });
        return c;
    }
    template <class F>
    void On(size_t i, F f) {
        // The scope lasts until f returns, and f runs at once, so callers may capture locals by
        // reference.
        Engine::World::Scope s(rig.World(i).world());
        f();
    }
    // Gives null unless exactly one room exists and client 0 is in it. The result is the hub's own
    // record, found by name, so the options checked are those that arrived at the hub.
    Realtime::HubRoom* OnlyRoom() {
        if (rig.hub().RoomCount() != 1) return nullptr;
        auto* c = rig.Client(0).CurrentRoom();
        return c ? rig.hub().FindRoom(c->name) : nullptr;
    }

    // An owner's room with a joiner in it; the owner's selection is a battle royale on "MatchScene".
    void Pair(Client& owner, Client& joiner) {
        // The selection has to be set before Show(true), since the room takes its mode from it.
        auto trial = std::make_shared<Quillory::Modes::GameModeSlotInfo>();
        trial->GameMode = Quillory::Match::GameMode::BattleRoyale;
        trial->Map = "MatchScene";
        On(0, [&] {
            GlobalGameModeInfo::SetGemsGrabSelection(trial);
            owner.window->Show(true, nullptr);
        });
        // The joiner is shown only once the owner's room stands; earlier it would find nothing to
        // join and start backing off.
        ASSERT_TRUE(rig.StepUntil([&] { return owner.window->Joined() && !owner.window->Connecting(); }));
        On(1, [&] { joiner.window->Show(false, nullptr); });
        ASSERT_TRUE(rig.StepUntil([&] { return joiner.window->Joined() && !joiner.window->Connecting(); }));
        // Having joined does not prove that the mode has arrived, so this polls the joiner's own
        // player property as well.
        ASSERT_TRUE(rig.StepUntil([&] {
            bool has = false;
            On(1, [&] { has = Props::GetGameModeInfo(Realtime::RealtimeClient::Instance().LocalPlayer()).has_value(); });
            return has;
        }));
    }

    Testing::TestHub rig;
    // A std::map leaves its elements in place when another is added, so the reference returned by
    // the first Add, and those captured in its handlers, survive the second.
    std::map<size_t, Client> clients;
};

// A normal build: the training start makes a closed, invisible room of its own (plugin flag off),
// asks for 9 bots and starts at once, without any press of the start button.
TEST_F(DevGameStartControllerTest, TrainingMakesAClosedInvisibleRoomAndStartsAtOnce) {
    rig.AttachPlugin();
    auto& c = Add();
    On(0, [&] { c.window->StartTraining(); });
    ASSERT_TRUE(rig.StepUntil([&] { return c.matchLoads > 0; }, 600));
    On(0, [&] {
        const auto s = GlobalGameModeInfo::Selection();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->GameMode, Quillory::Match::GameMode::BattleRoyaleTraining);
        EXPECT_EQ(s->Map, "Tutorial_battle");
        EXPECT_EQ(s->TitleKey, "key_0070");
        EXPECT_EQ(s->DescriptionKey, "key_0333");
        EXPECT_TRUE(c.window->IsOwner());
        EXPECT_TRUE(c.window->AutoStart());
        EXPECT_EQ(c.bots, 9);
        EXPECT_TRUE(Realtime::RealtimeClient::Instance().IsIncomingPaused());
        const int32_t team = Props::GetTeam(Realtime::RealtimeClient::Instance().LocalPlayer());
        EXPECT_TRUE(team == 1 || team == 2) << team;
    });
    auto* room = OnlyRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->Options().isOpen);
    EXPECT_FALSE(room->Options().isVisible);
    const auto params = Engine::Json::parse(room->Options().pluginOptions);
    EXPECT_EQ(params["0"], 7);
    EXPECT_EQ(params["1"], "Tutorial_battle");
    EXPECT_EQ(params["4"], false);
    // The wait above accepts any count over zero; this one rules out a second load.
    EXPECT_EQ(c.matchLoads, 1);
}

// The demo configuration loads the training scene directly and offline: no room at all.
TEST_F(DevGameStartControllerTest, DemoTrainingLoadsTheMatchSceneWithoutARoom) {
    auto& c = Add();
    On(0, [&] {
        Core::Defs::SetIsDemoBuild(true);
        c.window->StartTraining();
        // Checked before any step, so the load has to happen inside StartTraining itself.
        EXPECT_EQ(c.matchLoads, 1);
        EXPECT_EQ(c.bots, 9);
        EXPECT_FALSE(c.window->Connecting());
    });
    // Gives a connection begun late the time to show up.
    rig.Step(120);
    EXPECT_EQ(rig.hub().RoomCount(), 0u);
    On(0, [&] { EXPECT_FALSE(Realtime::RealtimeClient::Instance().IsConnected()); });
}

// The window's arrows wrap at both ends.
TEST_F(DevGameStartControllerTest, ButtonsWrap) {
    auto& c = Add();
    using W = DevGameStartController;
    struct Case {
        const char* name;
        void (W::*press)();
        int32_t (W::*read)() const;
        int32_t (*prepare)(W&);  // brings the value to the edge; returns it
        int32_t expected;
    };
    // Teams run from 1 to 10, bots from 0 to 19 and characters from 0 to 16. The rows share one
    // window, and each prepare loop ends only when its button reaches the edge value.
    const Case cases[] = {
        {"PreviousTeam from 1", &W::PreviousTeam, &W::Team, [](W& w) { while (w.Team() != 1) w.NextTeam(); return 1; }, 10},
        {"NextTeam from 10", &W::NextTeam, &W::Team, [](W& w) { while (w.Team() != 10) w.NextTeam(); return 10; }, 1},
        {"LessBots from 0", &W::LessBots, &W::BotsCount, [](W& w) { while (w.BotsCount() != 0) w.LessBots(); return 0; }, 19},
        {"MoreBots from 19", &W::MoreBots, &W::BotsCount, [](W& w) { while (w.BotsCount() != 19) w.MoreBots(); return 19; }, 0},
        {"LeftCharacter from 0", &W::LeftCharacterClick, &W::CharacterIndex,
         [](W& w) { while (w.CharacterIndex() != 0) w.RightCharacterClick(); return 0; }, 16},
        {"RightCharacter from 16", &W::RightCharacterClick, &W::CharacterIndex,
         [](W& w) { while (w.CharacterIndex() != 16) w.RightCharacterClick(); return 16; }, 0},
    };
    On(0, [&] {
        for (const auto& k : cases) {
            k.prepare(*c.window);
            (c.window->*k.press)();
            EXPECT_EQ((c.window->*k.read)(), k.expected) << k.name;
        }
        // Depends on the row order: MoreBots from 19 comes last and leaves 0, whereas LessBots
        // last would leave 19.
        EXPECT_EQ(c.bots, 0);  // the last bot press reached the developer settings
    });
}

// A joiner with no room to join retries after 1, 2, 4 … seconds, never every frame.
TEST_F(DevGameStartControllerTest, FailedJoinsBackOff) {
    auto& c = Add();
    On(0, [&] { c.window->Show(false, nullptr); });
    std::vector<float> delays;
    std::optional<float> last;
    // The first five waits add up to 1 + 2 + 4 + 8 + 16 = 31 seconds, which fits in 40 seconds of
    // 60 steps each.
    for (int frame = 0; frame < 60 * 40 && delays.size() < 6; ++frame) {
        rig.Step();
        On(0, [&] {
            const auto in = c.window->RetryIn();
            // RetryIn falls during a wait, so a value that rises, say from 0.02 to 2, or that
            // follows none, marks a new wait.
            if (in && (!last || *in > *last)) delays.push_back(*in);
            last = in;
        });
    }
    ASSERT_GE(delays.size(), 5u);
    const float expected[] = {1, 2, 4, 8, 16};
    // The tolerance covers a few steps of about 0.017 seconds, as a delay may have begun to run
    // down when it is first read.
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(delays[i], expected[i], 0.05f) << i;
    // Plain doubling would make the seventh delay 64, so this shows that the cap holds.
    DevGameStartController::RetryBackoff b;
    for (int i = 0; i < 6; ++i) b.Take();
    EXPECT_EQ(b.Take(), DevGameStartController::kMaxRetrySeconds);
}


// The refusal is logged in the owner's world, so the sender is checked where the call arrives.
// Only the owner's selection was set by Pair; the one the joiner ends up with came through the
// room.
TEST_F(DevGameStartControllerTest, OnlyTheGameOwnerStartsAndChoosesTheMap) {
    rig.AttachPlugin();
    auto& owner = Add();
    auto& joiner = Add();
    Pair(owner, joiner);
    // A joiner's own start call is refused everywhere.
    On(1, [&] { joiner.window->StartGameClick(); });
    // Lets the joiner's call travel; without these steps the zero counts would prove nothing.
    rig.Step(10);
    EXPECT_EQ(owner.matchLoads, 0);
    EXPECT_EQ(joiner.matchLoads, 0);
    EXPECT_TRUE(rig.World(0).HasLineContaining("the sender is not the game owner"));
    On(0, [&] { owner.window->StartGameClick(); });
    ASSERT_TRUE(rig.StepUntil([&] { return owner.matchLoads > 0 && joiner.matchLoads > 0; }));
    On(1, [&] {
        const auto s = GlobalGameModeInfo::Selection();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->Map, "MatchScene");
        EXPECT_EQ(s->GameMode, Quillory::Match::GameMode::BattleRoyale);
    });
}

// The owner still loads from its own selection, while the joiner checks the map name it was sent
// and stays where it is.
TEST_F(DevGameStartControllerTest, AJoinerRefusesAMapThatIsNotASceneOfThisBuild) {
    rig.AttachPlugin();
    auto& owner = Add();
    auto& joiner = Add();
    Pair(owner, joiner);
    On(0, [&] {
        auto& client = Realtime::RealtimeClient::Instance();
        // Player 2 is the joiner, the second to enter the room, so this replaces the mode info
        // Pair waited for.
        Props::SetGameModeInfo(client, 2, R"({"gm":3,"m":"../secrets"})");
    });
    rig.Step(5);
    On(0, [&] { owner.window->StartGameClick(); });
    ASSERT_TRUE(rig.StepUntil([&] { return owner.matchLoads > 0; }));
    // The owner's load ends the wait, so the joiner gets ten more steps in which a wrong load
    // would show.
    rig.Step(10);
    EXPECT_EQ(joiner.matchLoads, 0);
    EXPECT_TRUE(rig.World(1).HasLineContaining("is not a scene of this build"));
}

}  // namespace
