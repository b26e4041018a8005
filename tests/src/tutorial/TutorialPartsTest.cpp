/*
 * Tests the pieces that tutorials are built from, apart from the system that schedules them: tag
 * registration, guided actions, start conditions, the trainer tip banner and the stored list of
 * completed tutorials. Most tests build an action or component through the fixture's helpers,
 * raise the event or step the clock it waits for, and read back a counter or a registry. Time
 * moves only when a test steps the world, at 60 steps a second, so delays turn into exact step
 * counts. The registry, the lobby events, the runtime platform and the sign-in provider are
 * reached statically, so every object in a test sees the same ones.
 */
#include <memory>
#include <string>

#include "TutorialFixture.h"
#include "lobby/LobbyController.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "net/social/SocialAuthenticator.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/ui/Widget.h"
#include "ui/input/Slide.h"
#include "ui/input/SlideContent.h"
#include "core/platform/StorePlatform.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "progression/tasks/GameTaskActionTypes.h"
#include "tutorial/CompoundTagBehaviour.h"
#include "tutorial/CompoundTagRegistry.h"
#include "tutorial/GameConditionFactory.h"
#include "tutorial/TrainerTipsController.h"
#include "tutorial/TrainerTipStepAction.h"

namespace {

using Quillory::CompoundTagBehaviour;
using Quillory::CompoundTagRegistry;
using Quillory::GameTaskActionType;

class TutorialPartsTest : public TutorialFixture {
public:
    // An active object with a tag component, registered as the scene creates it.
    CompoundTagBehaviour* Tagged(const std::string& name, std::vector<std::string> tags, bool unique = false) {
        // The object stays inactive until its tags and unique flag are set, because registration
        // reads them when the component first becomes active. Added to an active object, the
        // component would register with an empty list, and tags given later do not reach the
        // registry.
        auto* go = tw.world().CreateGameObject(name);
        go->SetActive(false);
        auto* c = go->AddComponent<CompoundTagBehaviour>();
        c->_tags = std::move(tags);
        c->uniqueTags = unique;
        go->SetActive(true);
        return c;
    }
    // Builds an action from its settings and adds each progress report to the shared counter. It
    // passes on a null result when the type yields no action, so callers that loop over types
    // check it first. The handler captures the fixture, so the action must not outlive the test.
    std::unique_ptr<Quillory::GameTaskActionAbstract> Action(GameTaskActionType type, std::string str = {}, float f = 0) {
        Quillory::GameTaskActionSettings s;
        s.Type = type;
        s.StrParam = std::move(str);
        s.FloatParam = f;
        auto a = Quillory::GameTaskActionTypes::CreateDefault(s);
        if (a) a->Progress().Add([this](int32_t n) { counted += n; }).Detach();
        return a;
    }
    // Sum of the progress from every action the test has built, not from the latest one alone; a
    // test that reuses it for another action sets it back to zero or reckons with the old total.
    int counted = 0;
};

}  // namespace

TEST_F(TutorialPartsTest, TheRegistryMapsTagsToObjectsAndUniqueTagsToTheFirst) {
    // The first object names the tag twice and also holds an empty entry, yet adds one
    // registration; with the second object that makes two.
    auto* a = Tagged("a", {"Btn", "", "Btn", "Other"});
    auto* b = Tagged("b", {"Btn"});
    const auto* all = CompoundTagRegistry::Instance().GetAll("Btn");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->size(), 2u) << "empty entries and duplicates register once";
    // Tags of a component that is not marked unique go to the list lookup only, so the unique
    // lookup finds nothing even though the tag is in use.
    EXPECT_EQ(CompoundTagRegistry::Instance().GetUnique("Btn"), nullptr);
    EXPECT_EQ(a->ContentObject(), a->gameObject());
    b->gameObject()->SetActive(false);
    EXPECT_EQ(CompoundTagRegistry::Instance().GetAll("Btn")->size(), 2u) << "disabling keeps the registration";

    auto* u1 = Tagged("u1", {"Spawn"}, true);
    auto* u2 = Tagged("u2", {"Spawn"}, true);
    EXPECT_EQ(CompoundTagRegistry::Instance().GetUnique("Spawn"), u1);
    // The destroyed object is the second claimant, not the one the lookup returned, and the entry
    // still goes. The surviving first claimant is not put back.
    tw.world().DestroyImmediate(u2->gameObject());
    EXPECT_EQ(CompoundTagRegistry::Instance().GetUnique("Spawn"), nullptr) << "destroying either claimant drops the entry";

    // A tag added after registration lives in the component's own list only. On destruction the
    // component tries to remove all its tags, finds this one unknown to the registry and logs a
    // single inconsistency error.
    a->AddTag("Late");
    EXPECT_EQ(CompoundTagRegistry::Instance().GetAll("Late"), nullptr);
    // Drops earlier lines so that the count below covers the destruction alone.
    tw.ClearLogs();
    tw.world().DestroyImmediate(a->gameObject());
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, CompoundTagRegistry::kInconsistency), 1);
    // After the last object leaves, the lookup gives an empty list, whereas a tag that was never
    // registered gives null. Callers have to handle both.
    ASSERT_NE(CompoundTagRegistry::Instance().GetAll("Other"), nullptr) << "an emptied list stays";
    EXPECT_TRUE(CompoundTagRegistry::Instance().GetAll("Other")->empty());
}

TEST_F(TutorialPartsTest, TagChangesReportTheSetBeforeWithoutTouchingTheRegistry) {
    auto* a = Tagged("a", {"One"});
    std::vector<int32_t> before;
    CompoundTagBehaviour::S().TagsChanged.Add([&](const ZAZozidur::TagSet& old, CompoundTagBehaviour*) {
        before.push_back(old.Count());
    }).Detach();
    a->AddTag("Two");
    a->RemoveTag("One");
    a->ClearTags();
    // Each value is the size before the change: one tag before the add, two before the removal,
    // one before the clear.
    EXPECT_EQ(before, (std::vector<int32_t>{1, 2, 1}));
    EXPECT_TRUE(a->_tags.empty());
    // The component no longer has this tag, but the registry still lists the object under it,
    // since the registry follows creation and destruction and not later edits.
    EXPECT_EQ(CompoundTagRegistry::Instance().GetAll("One")->size(), 1u);
}

TEST_F(TutorialPartsTest, GuidedActionsCountAsTheirEventsSay) {
    struct Row {
        const char* what;
        GameTaskActionType type;
        std::string str;
        // Passed on as the action's float parameter. It is a delay for Wait, but for
        // MoveToTageedObject the same field is the distance within which an object counts.
        float seconds;
        std::function<void(TutorialPartsTest&)> act;
        int expected;
    };
    // For the two Wait rows, 150 steps are 2.5 seconds, past the delay of 2, while 60 steps are 1
    // second and fall short of it. The rows that expect zero show that an action stays silent when
    // its event comes without the right content or does not come at all.
    const Row rows[] = {
        {"Wait counts once after its delay", GameTaskActionType::Wait, "", 2.0f,
         [](TutorialPartsTest& t) { t.tw.Step(150); }, 1},
        {"Wait before its delay has not counted", GameTaskActionType::Wait, "", 2.0f,
         [](TutorialPartsTest& t) { t.tw.Step(60); }, 0},
        {"ClickButton counts a tap on an object carrying the tag among others", GameTaskActionType::ClickButton, "Go", 0,
         [](TutorialPartsTest& t) { t.Tagged("b", {"X", "Go"})->OnClick(); }, 1},
        {"ClickButton ignores a tap on an object with other tags", GameTaskActionType::ClickButton, "Go", 0,
         [](TutorialPartsTest& t) { t.Tagged("b", {"X"})->OnClick(); }, 0},
        {"WaitFirstSpawn counts the local player's first placement", GameTaskActionType::WaitFirstSpawn, "", 0,
         [](TutorialPartsTest&) { Quillory::Modes::BattleRoyaleGameModeController::BrS().LocalPlayerPlaced.Raise(); }, 1},
        {"MoveToTageedObject without tagged objects never counts", GameTaskActionType::MoveToTageedObject, "Zone", 5,
         [](TutorialPartsTest& t) { t.tw.Step(5); }, 0},
        {"Authenticate without a sign-in never counts", GameTaskActionType::Authenticate, "", 0,
         [](TutorialPartsTest& t) { t.tw.Step(5); }, 0},
        {"ChangeSlide ignores a slide without content", GameTaskActionType::ChangeSlide, "LobbyMainSlide", 0,
         [](TutorialPartsTest&) { Quillory::Lobby::LobbyController::SlideChanged().Raise(nullptr); }, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The rows share one counter, so without this reset a row would inherit the count of those
        // before it.
        counted = 0;
        auto action = Action(row.type, row.str, row.seconds);
        ASSERT_NE(action, nullptr);
        action->Subscribe();
        row.act(*this);
        EXPECT_EQ(counted, row.expected);
        // Ends the listening before the next row starts, as several rows act through static events
        // that an earlier action could otherwise still hear.
        action->Unsubscribe();
    }
}

TEST_F(TutorialPartsTest, WaitRestartsOnASecondSubscribeAndNeverCountsOnceUnsubscribed) {
    auto wait = Action(GameTaskActionType::Wait, "", 2.0f);
    wait->Subscribe();
    tw.Step(90);
    // By now 90 steps, or 1.5 seconds, have passed. Another 90 make 3 seconds since the first
    // subscription but 1.5 since this one, so nothing counts yet; 40 more bring it to about 2.17
    // seconds and the single count.
    wait->Subscribe();  // the two seconds start again
    tw.Step(90);
    EXPECT_EQ(counted, 0);
    tw.Step(40);
    EXPECT_EQ(counted, 1);
    // The wait does not repeat: more than another full delay passes without a second count.
    tw.Step(200);
    EXPECT_EQ(counted, 1);
    auto cancelled = Action(GameTaskActionType::Wait, "", 1.0f);
    cancelled->Subscribe();
    cancelled->Unsubscribe();
    // Two seconds, twice the cancelled delay. The counter keeps the 1 left by the first wait,
    // which is why 1 and not 0 is expected.
    tw.Step(120);
    EXPECT_EQ(counted, 1);
}

// A per-frame action whose completion leaves the step from inside the action's own routine.
TEST_F(TutorialPartsTest, AStepLeftFromInsideItsActionsRoutineStopsIt) {
    Define(Id::FirstSteps, {});
    Configure({});
    auto step = std::make_unique<Quillory::TutorialFlow>(nullptr, Action(GameTaskActionType::Authenticate), "");
    int completions = 0;
    // Stops the step while its action is still running the routine that reported the completion,
    // so the stop has to work from within that routine and must not wait for it to end.
    step->Completed().Add([&](Quillory::TutorialFlow* s) {
        ++completions;
        s->Stop();
    }).Detach();
    step->Start();
    // The platform changes only after the start, so the first check fails and the completion comes
    // from a later frame of the routine. Switched earlier, the action would be met at once and
    // that path would not run.
    Core::StorePlatform::SetRuntimePlatform(Core::StorePlatform::IPhonePlatformCode);
    tw.Step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(step->IsStarted());
    tw.Step(3);
    EXPECT_EQ(completions, 1) << "the routine was stopped";
    EXPECT_TRUE(Action(GameTaskActionType::Authenticate)->IsAlreadyMet()) << "an iOS device is met at once";
    // The platform is global state, and the sign-in test expects Android. The checks above do not
    // abort the test when they fail, so this line is reached either way.
    Core::StorePlatform::SetRuntimePlatform(Core::StorePlatform::AndroidPlatformCode);
}

TEST_F(TutorialPartsTest, ConditionsAnswerAndWatchTheirEvents) {
    using Quillory::GameConditionType;
    // Both the None type and a number outside the enumeration give null instead of a condition
    // that is never fulfilled, so users of the factory have to allow for null.
    EXPECT_EQ(Quillory::GameConditionFactory::Create({GameConditionType::None, 0}), nullptr);
    EXPECT_EQ(Quillory::GameConditionFactory::Create({static_cast<GameConditionType>(42), 0}), nullptr);
    struct Row {
        GameConditionType type;
        bool fulfilled;  // for a fresh player outside the lobby
    };
    const Row rows[] = {{GameConditionType::Test, true},
                        {GameConditionType::LobbyLoaded, false},
                        {GameConditionType::HasTrophyRoadRewards, false},
                        {GameConditionType::HasTrophyRoadCatRewards, false},
                        {GameConditionType::HasTrophyRoadModesReward, false},
                        {GameConditionType::CanUpgradeAnyCat, false},
                        {GameConditionType::HasNewCat, false},
                        {GameConditionType::HasShopGift, false},
                        {GameConditionType::HasNewModes, false}};
    for (const auto& row : rows) {
        // The parameter 3 is there to appear in the text form, which is the type name and the
        // parameter in square brackets.
        auto c = Quillory::GameConditionFactory::Create({row.type, 3});
        ASSERT_NE(c, nullptr);
        SCOPED_TRACE(c->ToString());
        EXPECT_EQ(c->IsFulfilled(), row.fulfilled);
        EXPECT_EQ(c->ToString(), "[" + Quillory::GameConditionTypeName(row.type) + ": 3]");
    }
    auto test = Quillory::GameConditionFactory::Create({GameConditionType::Test, 0});
    auto lobby = Quillory::GameConditionFactory::Create({GameConditionType::LobbyLoaded, 0});
    int testFired = 0, lobbyFired = 0;
    test->Fulfilled().Add([&] { ++testFired; }).Detach();
    lobby->Fulfilled().Add([&] { ++lobbyFired; }).Detach();
    // A condition raises its event only if it holds at the moment a watched event arrives. Test
    // holds, so it fires; LobbyLoaded hears the lobby events but does not hold in this world.
    test->StartWatching();
    lobby->StartWatching();
    Quillory::Lobby::LobbyController::Shown().Raise();
    Quillory::Lobby::LobbyController::LobbyStarted().Raise();
    EXPECT_EQ(testFired, 1);
    EXPECT_EQ(lobbyFired, 0) << "the event came but the condition still fails";
    test->StopWatching();
    Quillory::Lobby::LobbyController::Shown().Raise();
    EXPECT_EQ(testFired, 1);
}

TEST_F(TutorialPartsTest, TrainerTipsWaitForTheHideAnimationOnTheManualClock) {
    EXPECT_EQ(Quillory::TrainerTipsController::Instance(), nullptr) << "no in-match interface: no banner";
    // A step that shows a tip has to start and stop without a banner controller, as there is none
    // outside a match.
    Quillory::TrainerTipStepAction outside("tip");
    outside.Start();
    outside.Stop();

    auto* go = tw.world().CreateGameObject("TrainerTipsUI");
    auto* container = tw.world().CreateGameObject("Container", go->transform());
    // Inactive while it is set up, so the controller already has its container when it wakes and
    // can hide it.
    go->SetActive(false);
    auto* tips = go->AddComponent<Quillory::TrainerTipsController>();
    tips->tipContainer = container;
    go->SetActive(true);
    EXPECT_FALSE(container->activeSelf());

    // The controller treats the start of the clock like a hide that has just begun, so even the
    // very first tip waits 0.7 plus 0.4, or 1.1 seconds.
    tips->ShowTip("first");  // within the first 0.7 s: waits until 0.7 s plus 0.4 s
    EXPECT_FALSE(tips->IsShown());
    ASSERT_TRUE(tw.StepUntil([&] { return tips->IsShown(); }, 200));
    EXPECT_NEAR(Engine::Time::time(), 1.1f, 0.05f);
    EXPECT_TRUE(container->activeSelf());

    // Two seconds pass with the first tip on screen, which puts the clock well beyond the initial
    // wait; what follows is measured from the second request alone.
    tw.Step(120);
    const float asked = Engine::Time::time();
    tips->ShowTip("second");  // replaces a shown tip after the 0.7 s hide plus 0.4 s
    EXPECT_FALSE(tips->IsShown());
    ASSERT_TRUE(tw.StepUntil([&] { return tips->IsShown(); }, 200));
    EXPECT_NEAR(Engine::Time::time() - asked, 1.1f, 0.05f);

    tips->Hide(false);
    tw.Step(120);
    tips->ShowTip("third");  // the last hide is long past: shown at once
    EXPECT_TRUE(tips->IsShown());

    tips->ShowTip("fourth");
    // The fourth tip is still waiting behind the third, so this call must both drop the pending
    // tip and remove the banner in the same frame.
    tips->Hide(true);  // cancels the waiting tip, with no hide animation
    EXPECT_FALSE(tips->IsWaitingToShow());
    EXPECT_FALSE(container->activeSelf());
    // Two seconds exceed the 1.1 that the waiting tip would have needed, so a tip that was merely
    // delayed would show up here.
    tw.Step(120);
    EXPECT_FALSE(tips->IsShown());
}

// An animated hide takes the banner off the screen once the hide animation is over.
TEST_F(TutorialPartsTest, AnAnimatedHideTakesTheBannerAwayWhenItsAnimationEnds) {
    auto* go = tw.world().CreateGameObject("TrainerTipsUI");
    auto* container = tw.world().CreateGameObject("Container", go->transform());
    auto* tips = go->AddComponent<Quillory::TrainerTipsController>();
    tips->tipContainer = container;
    // Takes the clock past the initial wait, so that the first tip shows without delay.
    tw.Step(120);
    tips->ShowTip("first");
    ASSERT_TRUE(tips->IsShown());
    tips->ShowTip("second");  // replaces the first: hidden, then shown after the animation and the delay
    // 48 steps, or 0.8 seconds: after the hide ends at 0.7 and before the next tip appears at 1.1.
    tw.Step(static_cast<int>(0.8f * 60));
    EXPECT_FALSE(container->activeSelf()) << "between the two tips";
    ASSERT_TRUE(tw.StepUntil([&] { return tips->IsShown(); }, 60));
    EXPECT_TRUE(container->activeSelf());
    tips->Hide(false);
    // 30 steps, or 0.5 seconds, lie inside the hide animation of 0.7; the 18 steps further down
    // bring the total to 0.8 and past its end.
    tw.Step(static_cast<int>(0.5f * 60));
    EXPECT_TRUE(container->activeSelf()) << "still animating out";
    tw.Step(static_cast<int>(0.3f * 60));
    EXPECT_FALSE(container->activeSelf());
}

TEST(TutorialsSlotTest, StoredIdsLoadInOrderLeavingOutTheBadOnes) {
    Testing::TestWorld tw;
    struct Case {
        const char* what;
        Engine::Json data;
        std::vector<int32_t> ids;
        int errors;
    };
    // A bad element costs one logged error and is left out while its neighbours still load; a
    // missing key or a value that is not a list gives an empty slot without an error. In the last
    // row 4294967296 does not fit 32 bits, 2.5 is a fraction and null is no number, which makes
    // three errors, while 4.0 is whole and loads as 4.
    const Case cases[] = {
        {"duplicates are kept", {{"t", {2, 2, 8}}}, {2, 2, 8}, 0},
        {"no key", Engine::Json::object(), {}, 0},
        {"not a list", {{"t", "3"}}, {}, 0},
        {"a text element", {{"t", {3, "x", 8}}}, {3, 8}, 1},
        {"out of range and fractions", {{"t", {4294967296LL, 2.5, 4.0, nullptr}}}, {4}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tw.ClearLogs();
        Quillory::TutorialsSlot slot;
        slot.Apply(c.data);
        EXPECT_EQ(slot.Completed(), c.ids);
        EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "[TutorialsSlot]"), c.errors);
    }
    Quillory::TutorialsSlot slot;
    slot.Apply(Engine::Json{{"t", {2, 2}}});
    EXPECT_TRUE(slot.IsCompleted(2));
    // False means that the id was already there and nothing was added, although loading itself
    // keeps duplicates.
    EXPECT_FALSE(slot.MarkCompleted(2));
    slot.Clear();
    slot.MarkCompleted(8);
    slot.MarkCompleted(3);
    // Ids are saved in the order they were completed, not sorted.
    EXPECT_EQ(slot.Data(), (Engine::Json{{"t", {8, 3}}}));
}

namespace {
// The platform sign-in of the test: signed in when the test says so.
class FakeSignIn : public Quillory::SocialIdProvider {
public:
    // Keeps a pointer and not a copy, because ownership of the provider passes to the
    // authenticator and the test can then change its answers only through this flag.
    explicit FakeSignIn(bool* signedIn) : signedIn_(signedIn) {}
    // Calls back before returning, so the outcome is known in the same frame.
    void Authenticate(OnFinish onFinish) override { onFinish(*signedIn_); }
    void AuthenticateForce(OnFinish onFinish) override { onFinish(*signedIn_); }
    bool IsAuthenticated() override { return *signedIn_; }
    std::string PlatformUserId() override { return *signedIn_ ? "u1" : ""; }
    std::string PlatformName() const override { return "Test"; }

private:
    bool* signedIn_;
};
}  // namespace

TEST_F(TutorialPartsTest, SlideSignInAndNearnessActionsCountOnlyWhenTheirStateHolds) {
    // ChangeSlide: the content object's name, in another letter case.
    auto* frame = tw.world().CreateGameObject("MainFrame");
    auto* slide = frame->AddComponent<Quillory::UI::Slide>();
    slide->widget = frame->AddComponent<Gui::Widget>();
    auto* content = tw.world().CreateGameObject("LobbyMainSlide")->AddComponent<Quillory::UI::SlideContent>();
    slide->Setup(nullptr, nullptr, content);
    auto change = Action(GameTaskActionType::ChangeSlide, "lobbymainslide");
    change->Subscribe();
    // The content is named LobbyMainSlide and the action was given the name in lower case, so the
    // comparison must ignore case.
    Quillory::Lobby::LobbyController::SlideChanged().Raise(slide);
    EXPECT_EQ(counted, 1);
    change->Unsubscribe();
    Quillory::Lobby::LobbyController::SlideChanged().Raise(slide);
    EXPECT_EQ(counted, 1);

    // Authenticate on Android: counts from the first frame after the sign-in succeeded.
    counted = 0;
    bool signedIn = false;
    Quillory::SocialAuthenticator::UseProvider(std::make_unique<FakeSignIn>(&signedIn));
    auto auth = Action(GameTaskActionType::Authenticate);
    EXPECT_FALSE(auth->IsAlreadyMet());
    auth->Subscribe();
    // The action checks on every frame, and three failed checks add nothing.
    tw.Step(3);
    EXPECT_EQ(counted, 0);
    signedIn = true;
    // One step after the flag flips is enough, as no new subscription is needed.
    tw.Step(1);
    EXPECT_EQ(counted, 1);
    EXPECT_TRUE(auth->IsAlreadyMet());
    auth->Unsubscribe();
    tw.Step(3);
    EXPECT_EQ(counted, 1);

    // MoveToTageedObject: tagged objects, but no match with a local player: the frames are skipped.
    counted = 0;
    Tagged("z1", {"Zone"});
    Tagged("z2", {"Zone"});
    auto move = Action(GameTaskActionType::MoveToTageedObject, "Zone", 100.0f);
    move->Subscribe();
    tw.Step(3);
    EXPECT_EQ(counted, 0);
    move->Unsubscribe();
}

// Two tagged objects within reach of the local player count two each frame, and every report past
// the needed count raises the completion again.
TEST_F(TutorialPartsTest, NearTaggedObjectsCountSeveralTimesAFrameAndCompleteOnEveryReport) {
    auto* go = tw.world().CreateGameObject("GameController");
    go->AddComponent<Realtime::RealtimeView>()->SetViewID(3);
    auto* gc = go->AddComponent<Quillory::Match::GameController>();
    auto* me = tw.world().CreateGameObject("Me")->AddComponent<Quillory::Match::PlayerBaseEntity>();
    gc->SetLocalPlayer(me);
    me->transform()->SetPosition({0, 0, 0});
    // The player stands at the origin and the reach is 5, so the objects at distances 1 and 2
    // count and the one at 10 does not.
    Tagged("near", {"Zone"})->transform()->SetPosition({1, 0, 0});
    Tagged("alsoNear", {"Zone", "Other"})->transform()->SetPosition({0, 0, 2});
    Tagged("far", {"Zone"})->transform()->SetPosition({10, 0, 0});
    auto move = Action(GameTaskActionType::MoveToTageedObject, "Zone", 5.0f);
    int completions = 0;
    move->Completed().Add([&] { ++completions; }).Detach();
    move->Subscribe();
    EXPECT_EQ(counted, 2) << "the first check runs at once";
    // Two more frames with two objects each add 4 to the 2 counted on subscribing, which gives 6.
    tw.Step(2);
    EXPECT_EQ(counted, 6);
    // Each object makes its own report, and each report raises the completion, so a listener that
    // should act once has to unsubscribe or stop the action itself.
    EXPECT_EQ(completions, 6);
    move->Unsubscribe();
    tw.Step(2);
    EXPECT_EQ(counted, 6);
}
