/*
 * Loads the shipped lobby scene into a test world and checks how its controller starts, moves
 * between slides, and deals with notices, social topics, matchmaking and the window stack. The
 * fixture sets up the world and the window manager, replaces the lobby's links and adds its event
 * handlers, all before a scene is loaded. Each test then calls Load() itself and steps the world
 * to let frames pass. Links, events and the lobby instance are reached through static members, so
 * a test sets the links it depends on before the step that reads them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bootstrap/Bootstrap.h"
#include "economy/shopui/ShopUI.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyMatchMakingUI.h"
#include "lobby/LobbySlidesOptimizationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/localisation/Localization.h"
#include "support/TestWorld.h"
#include "ui/WindowSlide.h"
#include "ui/WindowsManager.h"
#include "ui/input/SlidesBlockWindow.h"
#include "ui/windows/WindowTemplates.h"

using Quillory::Lobby::LobbyController;
using SlideType = Quillory::UI::SlideType;

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

// The shipped lobby scene on a world set up as the executable sets it up.
struct LobbySceneTest : ::testing::Test {
    std::vector<std::string> events;  // before the world: its handlers outlive the lobby's destruction
    std::vector<std::string> topics;
    Testing::TestWorld tw;

    LobbySceneTest() {
        Bootstrap::SetUpWorld(tw.world(), kAssets);
        Quillory::UI::WindowsManager::Init();
        auto& links = LobbyController::GetLinks();
        links.isAuthorised = [] { return false; };
        // The plus and minus marks put subscribing and unsubscribing into one list, so that order
        // and repeats can both be compared.
        links.subscribeTopic = [this](const std::string& t) { topics.push_back("+" + t); };
        links.unsubscribeTopic = [this](const std::string& t) { topics.push_back("-" + t); };
        // Awakened is raised while the scene is being created, so a handler added after Load()
        // would miss it.
        LobbyController::Awakened().Add([this] { events.push_back("Awakened"); }).Detach();
        LobbyController::Shown().Add([this] {
            const auto* lobby = LobbyController::Instance();
            // The slides are counted at the moment of the event. "Shown:5" therefore proves that
            // the slides were added before Shown was raised, not merely by the end of the frame.
            events.push_back("Shown:" + std::to_string(lobby->slidesSystem->Slides.size()));
        }).Detach();
        LobbyController::LobbyStarted().Add([this] { events.push_back("LobbyStarted"); }).Detach();
    }
    bool Load() { return tw.world().Scenes().LoadSceneImmediate("Lobby"); }
    // This dereferences the current instance, so it may be called only after a successful Load()
    // and before another scene replaces the lobby, when Instance() becomes null.
    LobbyController& Lobby() { return *LobbyController::Instance(); }
};

std::vector<SlideType> Types(const LobbyController& lobby) {
    std::vector<SlideType> out;
    for (const auto& s : lobby.slidesSystem->Slides) out.push_back(s->type);
    return out;
}

}  // namespace

TEST_F(LobbySceneTest, CreationThenFirstFrameAddsFiveSlidesSelectsMainAndRaisesShownThenStarted) {
    ASSERT_TRUE(Load());
    ASSERT_NE(LobbyController::Instance(), nullptr);
    EXPECT_TRUE(LobbyController::IsLobbyAwake());
    EXPECT_EQ(events, std::vector<std::string>{"Awakened"});
    tw.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Awakened", "Shown:5", "LobbyStarted"}));
    EXPECT_EQ(Types(Lobby()), (std::vector<SlideType>{SlideType::Shop, SlideType::Gallery, SlideType::Main,
                                                       SlideType::BattlePass, SlideType::Quests}));
    EXPECT_EQ(Lobby().slidesSystem->GetSelectedSlide()->type, SlideType::Main);
    // The selected slide is Main right after the first frame, but the current slide type is set
    // only once the carousel has settled there, hence the wait.
    ASSERT_TRUE(tw.StepUntil([&] { return Lobby().CurrentSlideType() == SlideType::Main; }, 5));
    // The main slide's window is the one in front.
    EXPECT_NE(Quillory::UI::WindowsManager::DescribeStack(Quillory::UI::WindowsManager::RootStack()).find("MainSlide"),
              std::string::npos);
    // Windows shown from anywhere go under the lobby.
    EXPECT_EQ(Quillory::UI::WindowTemplates::LobbyParent(), Lobby().transform());
    // The scene's tree is complete: every type known, every reference found, every slide added.
    for (const auto& line : tw.Lines(Engine::LogType::Error)) EXPECT_EQ(line.find("[Resources]"), std::string::npos) << line;
    EXPECT_FALSE(tw.HasLineContaining("[LobbyController]"));
    EXPECT_FALSE(tw.HasLineContaining("UISlides"));
}

TEST_F(LobbySceneTest, CurrentSlideIsNoneWhileMovingAndChangesOnlyToANewSlide) {
    ASSERT_TRUE(Load());
    tw.Step(3);
    std::vector<SlideType> typeEvents;
    std::vector<SlideType> changed;
    int scrolling = 0;
    // The handlers are added after three frames, when the start on the main slide has already been
    // reported. The lists below then hold only what the move to the shop causes.
    LobbyController::CurrentSlideTypeChanged().Add([&](SlideType t) { typeEvents.push_back(t); }).Detach();
    LobbyController::CurrentSlideChanged().Add([&](Quillory::UI::Slide* s) { changed.push_back(s->type); }).Detach();
    LobbyController::SlidesScrolling().Add([&] { ++scrolling; }).Detach();
    Lobby().ShowShopSlide();
    bool sawNone = false;
    ASSERT_TRUE(tw.StepUntil([&] {
        // The missing slide has to be noted during the wait, because when the wait ends the
        // current slide is the shop and no trace of the move is left.
        sawNone = sawNone || Lobby().CurrentSlide() == nullptr;
        return Lobby().CurrentSlideType() == SlideType::Shop;
    }));
    EXPECT_TRUE(sawNone);
    EXPECT_GT(scrolling, 0);
    EXPECT_EQ(changed, std::vector<SlideType>{SlideType::Shop});
    tw.Step(5);  // at rest: no second change for the slide that is current
    EXPECT_EQ(changed, std::vector<SlideType>{SlideType::Shop});
    // Emptying the list first shows that setting no slide raises no type event of its own.
    typeEvents.clear();
    Lobby().SetCurrentSlide(nullptr);
    EXPECT_TRUE(typeEvents.empty());
}

TEST_F(LobbySceneTest, OptimisationKeepsEachSlideAndItsNeighboursActive) {
    ASSERT_TRUE(Load());
    tw.Step();
    auto* opt = Lobby().gameObject()->GetComponentInChildren<Quillory::Lobby::LobbySlidesOptimizationController>(true);
    ASSERT_NE(opt, nullptr);
    struct Case {
        SlideType type;
        std::vector<bool> on;  // shop, gallery, main, battle pass, quests
    };
    // The order of the cases matters: None comes last and expects the state that Quests left
    // behind. A case put between the two would change what None has to expect.
    const Case cases[] = {
        {SlideType::Main, {false, true, true, true, false}},  {SlideType::Shop, {true, true, false, false, false}},
        {SlideType::Gallery, {true, true, true, false, false}}, {SlideType::BattlePass, {false, false, true, true, true}},
        {SlideType::Quests, {false, false, false, true, true}}, {SlideType::None, {false, false, false, true, true}},
    };
    for (const Case& c : cases) {
        // Raising the event directly tests the listener without moving the carousel, so no frames
        // have to pass before the flags are read.
        LobbyController::CurrentSlideTypeChanged().Raise(c.type);
        const std::vector<bool> on{opt->shopSlide->activeSelf(), opt->galerySlide->activeSelf(),
                                   opt->lobbySlide->activeSelf(), opt->battlePassSlide->activeSelf(),
                                   opt->questsPassSlide->activeSelf()};
        EXPECT_EQ(on, c.on) << static_cast<int>(c.type);  // None leaves the previous state
    }
}

TEST_F(LobbySceneTest, ConnectionFailedNoticeShowsOnceWithoutCancel) {
    // The notice is asked for before a lobby exists. Loading the scene is enough to show it,
    // without a Step().
    LobbyController::SetConnectionFailedNotice();
    ASSERT_TRUE(Load());
    ASSERT_TRUE(LobbyController::ShownConfirmation());
    using Localisation::Localization;
    const auto& shown = *LobbyController::ShownConfirmation();
    EXPECT_EQ(shown.title, Localization::Get("key_0305"));
    EXPECT_EQ(shown.text, Localization::Get("key_0748"));
    EXPECT_EQ(shown.confirmText, Localization::Get("key_0306"));
    // If the table lacked the key, both sides of the title comparison could hold the bare key and
    // still be equal.
    EXPECT_NE(shown.title, "key_0305");  // the shipped table has the texts
    EXPECT_FALSE(shown.showCancel);
    auto* window = Lobby().confirmationWindow.Get();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_FALSE(window->buttonCancel->gameObject()->activeSelf());
    EXPECT_EQ(window->headerLabel->text(), shown.title);
    // The count is taken after the first notice, so the same number after a second load shows that
    // the notice is used up once it has been shown.
    const int32_t count = LobbyController::ShownCount();
    ASSERT_TRUE(Load());  // a second lobby without a new failure
    EXPECT_EQ(LobbyController::ShownCount(), count);
}

TEST_F(LobbySceneTest, SocialTopicsOnlyWhenAuthorisedButAlwaysUnsubscribed) {
    struct Case {
        bool authorised;
        std::vector<std::string> atStart;
    };
    // The invites topic is taken twice at the start and given up twice at the end, so the repeated
    // entry belongs in the list.
    const Case cases[] = {{false, {}}, {true, {"+friends_list", "+friend_invites", "+friend_invites"}}};
    for (const Case& c : cases) {
        topics.clear();
        // The link has to be in place before Load(), since the lobby decides on its subscriptions
        // while it starts.
        LobbyController::GetLinks().isAuthorised = [a = c.authorised] { return a; };
        ASSERT_TRUE(Load());
        tw.Step();
        EXPECT_EQ(topics, c.atStart) << c.authorised;
        topics.clear();
        // Loading another scene ends the lobby and clears its instance, so the next case starts
        // with a lobby of its own.
        ASSERT_TRUE(tw.world().Scenes().LoadSceneImmediate("AfterBanScene"));
        tw.Step();
        EXPECT_EQ(LobbyController::Instance(), nullptr);
        // The same three calls are expected in both cases, in the reverse of the start order.
        // Without authorisation the link is thus told to drop topics that were not subscribed.
        EXPECT_EQ(topics, (std::vector<std::string>{"-friend_invites", "-friend_invites", "-friends_list"}));
    }
}

TEST_F(LobbySceneTest, GameModesToggleAndMatchmakingCancelFollowsTheSquad) {
    ASSERT_TRUE(Load());
    tw.Step();
    bool pickerShown = false;
    auto& links = LobbyController::GetLinks();
    // ShowGameModes() works as a toggle by asking this link first. The first call finds the picker
    // hidden and shows it, and the second finds it shown and hides it, with one flag behind all
    // three links.
    links.isGameModesShown = [&] { return pickerShown; };
    links.showGameModes = [&] { pickerShown = true; };
    links.hideGameModes = [&] { pickerShown = false; };
    Lobby().ShowGameModes();
    EXPECT_TRUE(pickerShown);
    Lobby().ShowGameModes();
    EXPECT_FALSE(pickerShown);

    auto* mm = Lobby().gameObject()->GetComponentInChildren<Quillory::Lobby::LobbyMatchMakingUI>(true);
    ASSERT_NE(mm, nullptr);
    EXPECT_FALSE(mm->IsShown());
    struct Case {
        bool inSquad, master, cancel;
    };
    // Cancelling is open to a player outside a squad and to the squad's master, but not to another
    // member. The hooks are set before Show(), because the button's state is compared right after
    // it.
    for (const Case& c : {Case{false, false, true}, Case{true, true, true}, Case{true, false, false}}) {
        auto& hooks = Quillory::Lobby::LobbyMatchMakingUI::GetHooks();
        hooks.isInSquad = [c] { return c.inSquad; };
        hooks.isSquadMaster = [c] { return c.master; };
        mm->Show();
        EXPECT_TRUE(mm->IsShown());
        EXPECT_EQ(mm->buttonCancel->gameObject()->activeSelf(), c.cancel);
        EXPECT_FALSE(mm->playerCountLabel->gameObject()->activeSelf());
        // With a start position of 0, rfind can match only at the very beginning of the text. A
        // result of 0 would mean that the label holds a key and not a translation.
        EXPECT_NE(mm->gameTipLabel->text().rfind("key_", 0), 0u);  // a translated tip
        mm->ShowMaxPlayers(10);
        mm->SetPlayerCount(3);
        EXPECT_EQ(mm->maxPlayerCountLabel->text(), "/10");
        EXPECT_EQ(mm->playerCountLabel->text(), "3");
        mm->Hide();
        EXPECT_FALSE(mm->IsShown());
    }
    // The keys run from 0664 to 0679 with both ends included, and 679 - 664 + 1 = 16 matches the
    // size. Adding or removing a tip in the scene means changing these numbers.
    EXPECT_EQ(mm->tipKeys.size(), 16u);
    EXPECT_EQ(mm->tipKeys.front(), "key_0664");
    EXPECT_EQ(mm->tipKeys.back(), "key_0679");
}

TEST_F(LobbySceneTest, SlideBlockingWindowsStopTheCarouselsDrag) {
    ASSERT_TRUE(Load());
    tw.Step();
    auto* detector = Lobby().slidesScrollDetector.Get();
    ASSERT_NE(detector, nullptr);
    // The window blocks simply by being active. Creating it stops the drag at once and
    // deactivating it allows the drag again, with no Step() in between.
    auto* block = Engine::GameObject::Create("Block")->AddComponent<Quillory::UI::SlidesBlockWindow>();
    EXPECT_FALSE(detector->scrollAllowed);
    block->gameObject()->SetActive(false);
    EXPECT_TRUE(detector->scrollAllowed);
}

TEST_F(LobbySceneTest, EachPageIsTheWindowInFrontSoTheShopOpensFromIt) {
    using Quillory::UI::WindowsManager;
    ASSERT_TRUE(Load());
    tw.Step();
    struct Case {
        void (LobbyController::*show)();
        SlideType type;
        const char* object;
    };
    const Case cases[] = {
        {&LobbyController::ShowShopSlide, SlideType::Shop, "ShopSlide"},
        {&LobbyController::ShowMainSlide, SlideType::Main, "MainSlide"},
        {&LobbyController::ShowBattlePassSlide, SlideType::BattlePass, "BattlePassSlide"},
        {&LobbyController::ShowQuestsSlide, SlideType::Quests, "QuestsSlide"},
    };
    // The cases share one lobby, so each move starts from the slide on which the case before
    // ended.
    for (const Case& c : cases) {
        // All cases run through the same lines, so the trace is what tells which slide failed.
        SCOPED_TRACE(c.object);
        (Lobby().*c.show)();
        ASSERT_TRUE(tw.StepUntil([&] { return Lobby().CurrentSlideType() == c.type; }));
        // The cast gives null both for another kind of window and for no window at all. The
        // replacement text below then appears in the failure message, where reading the name would
        // crash.
        auto* top = dynamic_cast<Quillory::UI::WindowSlide*>(WindowsManager::TopWindow());
        EXPECT_EQ(top ? top->gameObject()->name() : std::string("no slide window"), c.object);
    }
    // "Not enough gems" on a page other than the shop's takes the player to the shop.
    Lobby().ShowBattlePassSlide();
    // The battle pass page has to be in front before the gems offers are asked for, or the check
    // would not show that the shop opens from another page.
    ASSERT_TRUE(tw.StepUntil([&] { return Lobby().CurrentSlideType() == SlideType::BattlePass; }));
    Quillory::ShopUI::ShowGemsOffers();
    EXPECT_TRUE(tw.StepUntil([&] { return Lobby().CurrentSlideType() == SlideType::Shop; }));
}
