/*
 * Two notification displays are tested against one simulated client with a local player, a
 * teammate and an enemy. Deaths are raised as events, pass through the kill feed's queue and come
 * out one entry at a time as frames are stepped. Some tests skip the queue and fill an entry
 * directly to check its layout. The banner tests add an ability receiver and a second display,
 * whose static hooks tell it who the local player is and whether the match runs.
 */
#include <gtest/gtest.h>

#include "../player/entity/PlayerRig.h"
#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "abilities/PlayerAbilitiesController.h"
#include "match/interface/InGameKillNotificationsController.h"
#include "match/interface/NotificationManager.h"
#include "platform/engine/Time.h"

using namespace Quillory::Match;

namespace {

// Creates the object in the current world, so a world scope must be active before this is called.
// The fixture opens one ahead of its first use.
Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name, bool active = true) {
    auto* go = Engine::World::Current().CreateGameObject(name, parent->transform());
    go->SetActive(active);
    return go;
}
template <class T>
T* Widget(Engine::GameObject* parent, const std::string& name) {
    // Each widget gets an object of its own, so its visibility can be switched without touching
    // its siblings.
    return Child(parent, name)->AddComponent<T>();
}

// One client: the local player "me" of team 1, the bot "mate" of team 1 and the bot "foe" of team 2.
class KillFeedTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(rig.Join(0, 1, "me"));
        rig.Spawn(0, {0, 0, 0});
        rig.Spawn(0, {3, 0, 0}, {true, "mate", 1, "Mate"});
        rig.Spawn(0, {6, 0, 0}, {true, "foe", 2, "Foe"});
        // The joins and spawns are given a few frames before the entities are looked up below.
        rig.hub.Step(3);
        // Makes the client's world the current one for the rest of the test. The creation helpers
        // and the static events both go through it.
        scope_ = std::make_unique<Engine::World::Scope>(rig.hub.World(0).world());
        me = &rig.Of(0, rig.hub.Client(0).LocalActor());
        mate = &rig.Bot(0, "mate");
        foe = &rig.Bot(0, "foe");
        auto* root = Engine::World::Current().CreateGameObject("KillFeed");
        // The root stays inactive while the component is added and its fields are assigned, and is
        // switched on at the end of the setup. The feed thus has its widgets before it becomes
        // active.
        root->SetActive(false);
        feed = root->AddComponent<InGameKillNotificationsController>();
        // The entry itself starts hidden, so that EntryShown can turn true only when a
        // notification is displayed. Its two layouts start active and are told apart once an entry
        // is filled.
        Engine::GameObject* entry = Child(root, "Entry", false);
        Engine::GameObject* byPlayer = Child(entry, "PlayerKilledPlayer");
        Engine::GameObject* bySomething = Child(entry, "SomethingKilledPlayer");
        feed->containerNotification = entry;
        feed->containerPlayerKilledPlayer = byPlayer;
        feed->containerSomethingKilledPlayer = bySomething;
        feed->teammateKillVisual = Child(byPlayer, "TeammateKill", false);
        feed->enemyKillVisual = Child(byPlayer, "EnemyKill", false);
        feed->killerPlayerTexture = Widget<Gui::UITexture>(byPlayer, "KillerIcon");
        feed->killerNameLabel = Widget<Gui::Label>(byPlayer, "KillerName");
        feed->killedPlayerTexture = Widget<Gui::UITexture>(byPlayer, "KilledIcon");
        feed->killedNameLabel = Widget<Gui::Label>(byPlayer, "KilledName");
        feed->killedByTrapPlayerTexture = Widget<Gui::UITexture>(bySomething, "KilledIcon");
        feed->killedByTrapNameLabel = Widget<Gui::Label>(bySomething, "KilledName");
        root->SetActive(true);
    }
    // Raises the death event alone: the victim takes no damage and stays in the room, so its name
    // can still be looked up when its entry comes up later.
    void Kill(PlayerBaseEntity* victim, CombatConstructionSystem::IDamageDealer* killer) {
        PlayerBaseEntity::S().AnyPlayerKilled.Raise(victim, killer);
    }
    bool EntryShown() const { return feed->containerNotification->activeSelf(); }
    void Step(int frames = 1) { rig.hub.Step(frames); }

    Testing::PlayerRig rig{1};
    // Declared after the rig, so it is destroyed before it. The scope refers to a world that the
    // rig owns, and the reverse order would leave it pointing at a destroyed one.
    std::unique_ptr<Engine::World::Scope> scope_;
    PlayerBaseEntity* me = nullptr;
    PlayerBaseEntity* mate = nullptr;
    PlayerBaseEntity* foe = nullptr;
    InGameKillNotificationsController* feed = nullptr;
};

// Three deaths within a second: one entry at a time for 3 s each with a frame between, so the
// third shows about 6 s after the first; the queue keeps their order.
TEST_F(KillFeedTest, DeathsAreShownOneAfterAnotherForTheirDuration) {
    // All three deaths are raised before any frame is stepped, so they wait in the queue together
    // and the feed has to space them out.
    Kill(foe, me);
    Kill(mate, foe);
    Kill(me, foe);
    std::vector<std::pair<std::string, float>> shown;
    const float start = Engine::Time::time();
    int32_t count = 0;
    // 600 frames are 10 s, a second more than three entries of 3 s need. This leaves room to see
    // the last one disappear.
    for (int f = 0; f < 60 * 10; ++f) {
        Step();
        // A change of the count marks the frame in which a new entry appeared. Its name is read
        // then, because the next entry reuses the same label.
        if (feed->ShownCount() != count) {
            count = feed->ShownCount();
            ASSERT_TRUE(EntryShown());
            shown.emplace_back(feed->killedNameLabel->text(), Engine::Time::time() - start);
        }
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].first, "Foe");
    EXPECT_EQ(shown[1].first, "Mate");
    EXPECT_EQ(shown[2].first, me->Nickname());
    EXPECT_NEAR(shown[1].second - shown[0].second, 3.0f, 0.1f);
    // The tolerance is wider here because two gaps between entries add up instead of one.
    EXPECT_NEAR(shown[2].second - shown[0].second, 6.0f, 0.15f);
    EXPECT_FALSE(EntryShown()) << "the queue is empty after 9 s";
    EXPECT_EQ(feed->ShownCount(), 3);
}

TEST_F(KillFeedTest, TheLayoutAndFrameFollowTheKiller) {
    const struct {
        PlayerBaseEntity* victim;
        PlayerBaseEntity* killer;
        bool teammateFrame;
    } cases[] = {
        {foe, me, true},     // the local player
        {foe, mate, true},   // a member of the local team
        {mate, foe, false},  // an enemy, whoever the victim
        {me, foe, false},
    };
    for (const auto& c : cases) {
        // The record is filled in directly, so neither the queue nor the display time plays a part
        // and the cases can follow one another without stepping.
        InGameNotification record;
        record.victimId = c.victim->PlayerId();
        record.killerId = c.killer->PlayerId();
        record.killedByPlayer = true;
        ASSERT_TRUE(feed->FillNotification(record));
        EXPECT_TRUE(feed->containerPlayerKilledPlayer->activeSelf());
        EXPECT_FALSE(feed->containerSomethingKilledPlayer->activeSelf());
        // The frame depends on the killer's side alone. The enemy rows have a teammate and then
        // the local player as the victim, and both expect the enemy frame.
        EXPECT_EQ(feed->teammateKillVisual->activeSelf(), c.teammateFrame) << c.killer->PlayerId();
        EXPECT_EQ(feed->enemyKillVisual->activeSelf(), !c.teammateFrame) << c.killer->PlayerId();
        EXPECT_EQ(feed->killerNameLabel->text(), c.killer->Nickname());
        EXPECT_EQ(feed->killedPlayerTexture->mainTexture()->name, "ItemsIcons/CatProfileIcons/tester_profile_icon");
    }
}

TEST_F(KillFeedTest, ADeathWithoutAPlayerKillerShowsTheVictimAloneAndIsLogged) {
    Kill(mate, nullptr);
    // The line is already in the log before the first step, so it is written when the event is
    // raised and not when the entry is shown.
    EXPECT_TRUE(rig.hub.World(0).HasLine("Mate was killed by null |case: "));
    Step();
    ASSERT_TRUE(EntryShown());
    EXPECT_TRUE(feed->containerSomethingKilledPlayer->activeSelf());
    EXPECT_FALSE(feed->containerPlayerKilledPlayer->activeSelf());
    EXPECT_EQ(feed->killedByTrapNameLabel->text(), "Mate");
}

TEST_F(KillFeedTest, AnEntryWhosePlayersLeftIsDropped) {
    InGameNotification gone;
    gone.victimId = "left-the-room";
    EXPECT_FALSE(feed->FillNotification(gone));
    InGameNotification killerGone;
    // The victim is present this time, so the refusal comes from the missing killer.
    killerGone.victimId = "foe";
    killerGone.killerId = "left-the-room";
    killerGone.killedByPlayer = true;
    EXPECT_FALSE(feed->FillNotification(killerGone));
    // The queued entry must be taken out and discarded without being shown or counted. Left in
    // place, it would hold up the entries behind it.
    feed->Enqueue(gone);
    Step(3);
    EXPECT_FALSE(EntryShown());
    EXPECT_EQ(feed->QueuedCount(), 0u);
    EXPECT_EQ(feed->ShownCount(), 0);
}

// The banner: an ability that becomes available while the match runs, 4 s with its description.
class BannerTest : public KillFeedTest {
  protected:
    // Extends the kill feed's setup, whose world scope and local player it needs, so the base
    // version runs first.
    void SetUp() override {
        KillFeedTest::SetUp();
        auto& s = NotificationManager::S();
        s.abilityDescription = [](const std::string& name) { return "about " + name; };
        s.localPlayer = [this] { return me; };
        // The hook reads the member each time it is called, so a test can stop and resume the
        // match by changing running after the setup.
        s.matchRunning = [this] { return running; };
        auto* abilities = me->gameObject()->AddComponent<Quillory::Abilities::PlayerAbilitiesController>();
        // The receiver is fetched after Init. The test below asserts that it is not null before
        // raising anything on it.
        abilities->Init({});
        receiver = abilities->Receiver();
        auto* root = Engine::World::Current().CreateGameObject("Banner");
        root->SetActive(false);
        banner = root->AddComponent<NotificationManager>();
        Engine::GameObject* container = Child(root, "Container", false);
        banner->containerNotification = container;
        banner->notificationText = Widget<Gui::Label>(container, "Text");
        banner->leftTexture = Widget<Gui::UITexture>(container, "Left");
        banner->rightTexture = Widget<Gui::UITexture>(container, "Right");
        root->SetActive(true);
    }
    bool running = true;
    Quillory::Abilities::BaseInGameAbiltiesReceiving* receiver = nullptr;
    NotificationManager* banner = nullptr;
};

TEST_F(BannerTest, AnAvailableAbilityIsAnnouncedWhileTheMatchRunsOnly) {
    ASSERT_NE(receiver, nullptr);
    // Each of the two events misses one condition: the first reports the ability as unavailable,
    // the second comes while the match is stopped. Neither may leave anything in the queue to
    // appear later.
    receiver->RaiseAbilityAvailabilityChanged("Ult", false);
    running = false;
    receiver->RaiseAbilityAvailabilityChanged("Ult", true);
    EXPECT_EQ(banner->QueuedCount(), 0u) << "unavailable, or the match not running: nothing";
    running = true;
    receiver->RaiseAbilityAvailabilityChanged("Ult", true);
    Step();
    ASSERT_TRUE(banner->containerNotification->activeSelf());
    EXPECT_EQ(banner->notificationText->text(), "about Ult");
    EXPECT_FALSE(banner->leftTexture->gameObject()->activeSelf()) << "an ability banner has no portraits";
    EXPECT_FALSE(banner->rightTexture->gameObject()->activeSelf());
    // With the step above, 231 frames have run, just short of the 240 that make 4 s. The 20 that
    // follow lead to 251, so the end is caught between about 3.85 s and 4.2 s.
    Step(60 * 4 - 10);
    EXPECT_TRUE(banner->containerNotification->activeSelf());
    Step(20);
    EXPECT_FALSE(banner->containerNotification->activeSelf()) << "4 s";
}

TEST_F(BannerTest, TheTestEntryShowsTheLocalPlayersPortraitOnBothSides) {
    // The entry is queued by this call and displayed by the step after it, just like an ability
    // banner.
    banner->FakeCallKilledNotif();
    Step();
    ASSERT_TRUE(banner->containerNotification->activeSelf());
    EXPECT_TRUE(banner->leftTexture->gameObject()->activeSelf());
    EXPECT_EQ(banner->rightTexture->mainTexture()->name, "UI/CharactersPortrets/Tester_avatar");
    EXPECT_NE(banner->notificationText->text().find(me->Nickname()), std::string::npos);
}

}  // namespace
