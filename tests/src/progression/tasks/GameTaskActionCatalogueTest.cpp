/*
 * Checks how task actions turn game events into a count, by raising the game's static events by
 * hand and reading Count() afterwards. The fixture builds a controller with a local player, two
 * other players and three pickables, then starts the relay that passes on the local player's
 * events. Two tests are tables: a row holds an action's settings as JSON, a lambda that raises
 * events, and the count expected. An action is subscribed before its row's events run, so it can't
 * have counted anything raised earlier. The other two tests cover completed tasks and the relay on
 * its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TasksFixture.h"
#include "abilities/PlayerAbilitiesController.h"
#include "economy/chests/ChestsManager.h"
#include "economy/rewards/BattleReward.h"
#include "economy/shop/ShopOffersManager.h"
#include "lobby/characters/CatGalleryView.h"
#include "lobby/characters/CatUpgradeWindow.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"
#include "match/world/traps/BaseActiveSceneTrap.h"
#include "modes/BaseGameModeController.h"
#include "platform/realtime/RealtimeView.h"
#include "progress/items/ShopOffer.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskActionTypes.h"
#include "progression/tasks/GameTaskEventsRelay.h"

using namespace Quillory;
using Engine::Json;
using Match::MatchResult;
using Match::PlayerBaseEntity;

namespace {

// A match scene's controller with the local player and two others, and the relay listening.
class GameTaskActionCatalogueTest : public TasksFixture {
public:
    // The base set-up has to run first, because the world in which the objects are created is
    // inherited and not built here.
    void SetUp() override {
        TasksFixture::SetUp();
        auto* go = tw.world().CreateGameObject("GameController");
        go->AddComponent<Realtime::RealtimeView>()->SetViewID(3);
        auto* gc = go->AddComponent<Match::GameController>();
        me = tw.world().CreateGameObject("Me")->AddComponent<PlayerBaseEntity>();
        other = tw.world().CreateGameObject("Other")->AddComponent<PlayerBaseEntity>();
        bot = tw.world().CreateGameObject("Bot")->AddComponent<PlayerBaseEntity>();
        // This call is what makes "me" the local player. The other two are ordinary players, and
        // the rows use them to show which events must not count.
        gc->SetLocalPlayer(me);
        for (int32_t i = 0; i < 3; ++i) {
            auto* p = tw.world().CreateGameObject("Pickable")->AddComponent<Match::PickableItem>();
            pickables.push_back(p);
        }
        // The order matters: Picked() takes an index into this vector, while the settings name a
        // type by number. The rows rely on the two agreeing, so that type 1 in "int" or "lint"
        // matches pickables[1] and type 2 matches pickables[2].
        pickables[0]->pickableType = Match::PickableType::Gem;
        pickables[1]->pickableType = Match::PickableType::HealthPack;
        pickables[2]->pickableType = Match::PickableType::DamagePack;
        GameTaskEventsRelay::Init();
        // Calling it again must not add a second set of handlers. If it did, one kill would reach
        // the relay's listeners twice, and the relay test below would read 2 where it expects 1.
        GameTaskEventsRelay::Init();  // once per world
    }
    // Returns the action already subscribed, or null when the type has no class, so callers test
    // the pointer before use. Actions made here share the key "2_1", which is also the key under
    // which the match end test looks for stored values.
    std::unique_ptr<GameTaskActionAbstract> Make(const Json& settings) {
        auto action = GameTaskActionTypes::Create(GameTaskActionSettings::FromJson(settings), "2_1");
        if (action) action->Subscribe();
        return action;
    }
    // The victim comes first and the killer second, as in the event itself: Killed(other, me) is a
    // kill by the local player, Killed(me, other) is his death.
    void Killed(PlayerBaseEntity* victim, PlayerBaseEntity* killer) { PlayerBaseEntity::S().AnyPlayerKilled.Raise(victim, killer); }
    void Damaged(PlayerBaseEntity* victim, float amount, PlayerBaseEntity* dealer) {
        PlayerBaseEntity::S().AnyPlayerDamaged.Raise(victim, amount, dealer);
    }
    void Picked(int index, PlayerBaseEntity* by) { Match::PickableManager::S().AnyPicked.Raise(pickables[index], by); }
    // The defaults describe a solo match without a party and without the best player flag, so a
    // row only spells out the argument its clause looks at.
    void Rewarded(MatchResult result, int32_t place, const std::string& format = "solo", bool party = false, bool best = false) {
        BattleReward::Rewarded().Raise(result, place, format, party, best);
    }
    void MatchStarted() { Match::GameController::S().matchStarted.Raise(); }
    // Raises the change event directly and adds nothing to the inventory, so a row tests just the
    // listener. The owner is the id of the cat an item belongs to, and 0 stands for no cat.
    void Obtained(int32_t id, int32_t count, int32_t owner = 0) {
        auto p = ItemParams::Create(id, count);
        p->SetOwner(owner);
        InventoryManager::Instance().ItemChanged.Raise(p);
    }
    void Ability(PlayerBaseEntity* by, const std::string& name) {
        Abilities::PlayerAbilitiesController::S().AnyAbilityActivated.Raise(by, name);
    }

    PlayerBaseEntity* me = nullptr;
    PlayerBaseEntity* other = nullptr;
    PlayerBaseEntity* bot = nullptr;
    std::vector<Match::PickableItem*> pickables;
};

// Each row must count its own kind of event and pass over the near misses raised beside it: the
// wrong player, the wrong item, or no player at all.
TEST_F(GameTaskActionCatalogueTest, EachActionCountsItsOwnEvents) {
    const struct {
        const char* name;
        const char* settings;
        std::function<void(GameTaskActionCatalogueTest&)> events;
        int32_t count;
    } cases[] = {
        {"test never counts", R"({"t": 1})", [](auto& t) { t.Killed(t.other, t.me); }, 0},
        {"kills by the local player", R"({"t": 2})",
         [](auto& t) {
             // The first two kills count, whoever the victim is. The other three have a killer who
             // isn't the local player or is null, so the count stays at 2.
             t.Killed(t.other, t.me);
             t.Killed(t.bot, t.me);
             t.Killed(t.bot, t.other);  // a bot killing a bot
             t.Killed(t.me, t.other);
             PlayerBaseEntity::S().AnyPlayerKilled.Raise(t.other, nullptr);  // the zone
         },
         2},
        {"kills after a listed pickable count again next match", R"({"t": 2, "lint": [1]})",
         [](auto& t) {
             // The first kill counts, and so does the second, since a pickup by another player
             // changes nothing. The local player's pickup of the listed type 1 blocks the third
             // kill, and the match start lifts the block for the fourth, which makes 3.
             t.Killed(t.other, t.me);
             t.Picked(1, t.other);  // a teammate's pickable
             t.Killed(t.other, t.me);
             t.Picked(1, t.me);
             t.Killed(t.other, t.me);
             t.MatchStarted();
             t.Killed(t.other, t.me);
         },
         3},
        {"damage dealt, truncated", R"({"t": 3})",
         [](auto& t) {
             // Each hit is cut to a whole number before it is added: 2.9 gives 2 and 3.2 gives 3,
             // so 5. Adding first and cutting afterwards would give 6.
             t.Damaged(t.other, 2.9f, t.me);
             t.Damaged(t.other, 3.2f, t.me);
             t.Damaged(t.me, 5.0f, t.me);  // to himself
             t.Damaged(t.other, 9.0f, t.bot);
         },
         5},
        {"damage taken from players", R"({"t": 4})",
         [](auto& t) {
             // The two hits by a player add 1 each. The hit of 4.0 has no dealer and adds nothing,
             // which shows that damage without an attacker is left out.
             t.Damaged(t.me, 1.0f, t.other);
             t.Damaged(t.me, 1.0f, t.other);
             PlayerBaseEntity::S().AnyPlayerDamaged.Raise(t.me, 4.0f, nullptr);
         },
         2},
        {"damage taken once per attacker", R"({"t": 4, "d": 1})",
         [](auto& t) {
             // With "d" set, an attacker counts once, so the same two hits that gave 2 in the row
             // above give 1 here.
             t.Damaged(t.me, 1.0f, t.other);
             t.Damaged(t.me, 1.0f, t.other);
         },
         1},
        {"pickables of the type", R"({"t": 6, "int": 1})",
         [](auto& t) {
             // Only the first pickup passes both tests: the second is of another type, and the
             // third is the right type taken by another player.
             t.Picked(1, t.me);
             t.Picked(0, t.me);
             t.Picked(1, t.other);
         },
         1},
        {"any ability", R"({"t": 14})",
         [](auto& t) {
             t.Ability(t.me, "Dash");
             t.Ability(t.other, "Dash");
         },
         1},
        {"an ability the catalogue lacks is -1", R"({"t": 14, "in": 5})", [](auto& t) { t.Ability(t.me, "NoSuchAbility"); }, 0},
        {"gems obtained", R"({"t": 7, "in": 2001})",
         [](auto& t) {
             // The first change adds its 50 and the second is another item. The third has count 0
             // and still adds 1, hence 51 and not 50.
             t.Obtained(2001, 50);
             t.Obtained(1001, 50);
             t.Obtained(2001, 0);
         },
         51},
        {"a cat's level, filtered on the cat", R"({"t": 17, "in": 10002})",
         [](auto& t) {
             // The number in "in" is compared with the owner here and not with the item id. The
             // second change belongs to another cat, and the third has the right owner but is a
             // different item, so one is left.
             t.Obtained(6003, 1, 10002);
             t.Obtained(6003, 1, 20002);
             t.Obtained(2001, 1, 10002);
         },
         1},
        {"player trophies by item type", R"({"t": 10, "it": 2})",
         [](auto& t) {
             // Both changes carry the same item and the count 4, and differ only in the owner. The
             // total of 4 shows that one of them is filtered out, since both together would give
             // 8.
             t.Obtained(3003, 4, 10002);
             t.Obtained(3003, 4, 0);
         },
         4},
        {"chests of any kind", R"({"t": 15})",
         [](auto& t) {
             // The word "template" is required because t has a deduced type inside this generic
             // lambda. Without it the compiler would read the "<" after Statics as a comparison.
             t.tw.world().template Statics<ChestsManager>().chestOpened.Raise(3006);
             t.tw.world().template Statics<ChestsManager>().chestOpened.Raise(1006);
         },
         2},
        {"chests of one kind", R"({"t": 15, "in": 3006})",
         [](auto& t) {
             // The same two openings as in the row above, but "in" now names one chest, so the
             // second is passed over.
             t.tw.world().template Statics<ChestsManager>().chestOpened.Raise(3006);
             t.tw.world().template Statics<ChestsManager>().chestOpened.Raise(1006);
         },
         1},
        {"match scene ready", R"({"t": 21})", [](auto& t) { t.tw.world().template Statics<Match::GameController>().awoken.Raise(); }, 1},
        {"match started", R"({"t": 22})", [](auto& t) { t.MatchStarted(); }, 1},
        {"round started", R"({"t": 23})", [](auto&) { Modes::BaseGameModeController::S().AnyMatchStarted.Raise(); }, 1},
        {"a cat level bought", R"({"t": 30})", [](auto& t) { t.Obtained(6003, 2, 10002); }, 2},
        {"a new cat selected", R"({"t": 31})",
         [](auto& t) {
             // Three events are raised and two count. The flag set in between separates the first
             // selection from the second selection and the closing of the window.
             auto& s = t.tw.world().template Statics<Lobby::CatUpgradeWindow>();
             s.catSelected.Raise(10002);
             s.shownCatWasNew = true;
             s.catSelected.Raise(10002);
             s.closed.Raise(10002);
         },
         2},
        {"another cat in the gallery", R"({"t": 32})",
         [](auto& t) { t.tw.world().template Statics<Lobby::CatGalleryView>().catSelected.Raise(nullptr); }, 1},
        {"the daily shop gift", R"({"t": 33})",
         [](auto&) {
             // Both offers are daily and differ in name and tag. The tag is set on the gift alone,
             // before the purchase is raised.
             auto gift = std::make_shared<ShopOffer>("gift", ShopOffer::Products{}, OfferLifetime::Daily);
             gift->SetTag("DailyGift");
             auto plain = std::make_shared<ShopOffer>("plain", ShopOffer::Products{}, OfferLifetime::Daily);
             ShopOffersManager::S().OfferPurchased.Raise(gift);
             ShopOffersManager::S().OfferPurchased.Raise(plain);
         },
         1},
        {"health got back, truncated", R"({"t": 35})", [](auto&) { PlayerBaseEntity::S().LocalPlayerHealthAdded.Raise(7.8f); }, 7},
        {"a target gained", R"({"t": 36, "int": 1})",
         [](auto& t) {
             // With "int" at 1 a gained target counts and a lost one does not. In the next two
             // rows the same null event gives 2 with "int" 0, because the missing target already
             // counts once on subscribing, and 1 with "int" 4, which waits for the event.
             PlayerBaseEntity::S().AnyTargetChanged.Raise(t.other);
             PlayerBaseEntity::S().AnyTargetChanged.Raise(nullptr);
         },
         1},
        {"no target, judged at once too", R"({"t": 36, "int": 0})", [](auto&) { PlayerBaseEntity::S().AnyTargetChanged.Raise(nullptr); }, 2},
        {"no target, waiting for the change", R"({"t": 36, "int": 4})", [](auto&) { PlayerBaseEntity::S().AnyTargetChanged.Raise(nullptr); }, 1},
        {"target or mob: no target at once", R"({"t": 37, "int": 0})", [](auto&) {}, 1},
        {"a trap switched on", R"({"t": 38})", [](auto&) { Match::BaseActiveSceneTrap::Events().LocalTrapActivated.Raise(); }, 1},
        {"own respawns", R"({"t": 39, "int": 0})",
         [](auto& t) {
             // Only the first respawn belongs to the local player. The null one checks that an
             // event without a player is passed over and not taken for his.
             PlayerBaseEntity::S().AnyPlayerRespawned.Raise(t.me);
             PlayerBaseEntity::S().AnyPlayerRespawned.Raise(t.other);
             PlayerBaseEntity::S().AnyPlayerRespawned.Raise(nullptr);
         },
         1},
        {"every respawn", R"({"t": 39, "int": 1})",
         [](auto& t) {
             // With "int" at 1 the player no longer matters, so the respawn of the other player
             // counts as well.
             PlayerBaseEntity::S().AnyPlayerRespawned.Raise(t.me);
             PlayerBaseEntity::S().AnyPlayerRespawned.Raise(t.other);
         },
         2},
        {"friends: no source yet", R"({"t": 41})", [](auto&) {}, 0},
        {"trophy road: no source yet", R"({"t": 29})", [](auto&) {}, 0},
        {"daily gifts: no source yet", R"({"t": 42})", [](auto&) {}, 0},
    };
    // The rows share one fixture and one world, so static state a row changes is still there for
    // the next one. The count starts fresh because each row makes its own action.
    for (const auto& c : cases) {
        // Adds the row's name to any failure message inside this pass, since the line number alone
        // would be the same for all rows.
        SCOPED_TRACE(c.name);
        auto action = Make(Json::parse(c.settings));
        // An ASSERT and not an EXPECT, because the lines below use the pointer and a null one
        // would crash the run.
        ASSERT_NE(action, nullptr);
        c.events(*this);
        EXPECT_EQ(action->Count(), c.count);
        // Unsubscribed, it hears nothing more.
        action->Unsubscribe();
        // The baseline is read after unsubscribing, and then the same events are raised again. A
        // row that counted 2 would go on to 4 if one of its handlers were still attached.
        const int32_t before = action->Count();
        c.events(*this);
        EXPECT_EQ(action->Count(), before);
    }
}

// Each row sets one clause of the match end action and raises results that differ, as far as
// possible, only in what that clause checks.
TEST_F(GameTaskActionCatalogueTest, TheMatchEndChecksEachClauseInTurn) {
    const struct {
        const char* name;
        const char* settings;
        std::function<void(GameTaskActionCatalogueTest&)> events;
        int32_t count;
    } cases[] = {
        {"every result", R"({"t": 5})",
         [](auto& t) {
             t.Rewarded(MatchResult::Defeat, 7);
             t.Rewarded(MatchResult::Draw, 2);
         },
         2},
        {"won only", R"({"t": 5, "w": 1})",
         [](auto& t) {
             // All three results have place 1, so a victory is told by the result and not by the
             // place.
             t.Rewarded(MatchResult::Draw, 1);
             t.Rewarded(MatchResult::Defeat, 1);
             t.Rewarded(MatchResult::Victory, 1);
         },
         1},
        {"third place at worst", R"({"t": 5, "int": 3})",
         [](auto& t) {
             // The place is an upper limit that includes itself: with 3 in the settings, third
             // place passes and fourth fails.
             t.Rewarded(MatchResult::Defeat, 3);
             t.Rewarded(MatchResult::Defeat, 4);
         },
         1},
        {"the selected cat (none selected)", R"({"t": 5, "in": 10002})", [](auto& t) { t.Rewarded(MatchResult::Victory, 1); }, 0},
        {"best player never comes", R"({"t": 5, "mvp": 1})", [](auto& t) { t.Rewarded(MatchResult::Victory, 1); }, 0},
        {"best player when the flag comes", R"({"t": 5, "mvp": 1})",
         [](auto& t) { t.Rewarded(MatchResult::Victory, 1, "solo", false, true); }, 1},
        {"duo only", R"({"t": 5, "sts": "duo"})",
         [](auto& t) {
             // The format is compared exactly, including the case of its letters, so "Duo" fails
             // where "duo" passes.
             t.Rewarded(MatchResult::Victory, 1, "solo");
             t.Rewarded(MatchResult::Victory, 1, "duo");
             t.Rewarded(MatchResult::Victory, 1, "Duo");
         },
         1},
        {"in a party", R"({"t": 5, "ip": 1})",
         [](auto& t) {
             t.Rewarded(MatchResult::Victory, 1, "duo", false);
             t.Rewarded(MatchResult::Victory, 1, "duo", true);
         },
         1},
        {"without abilities, clean again next match", R"({"t": 5, "bool": 1})",
         [](auto& t) {
             // The ability spoils the first result. The match start clears that mark, so the
             // second result counts and the total is 1.
             t.Ability(t.me, "Dash");
             t.Rewarded(MatchResult::Victory, 1);
             t.MatchStarted();
             t.Rewarded(MatchResult::Victory, 1);
         },
         1},
        {"without a listed pickable", R"({"t": 5, "lint": [2]})",
         [](auto& t) {
             // The pickup of type 0 isn't on the list, so the first result counts. Type 2 is
             // listed, and no new match starts before the second result, so that one is refused.
             t.Picked(0, t.me);
             t.Rewarded(MatchResult::Victory, 1);
             t.Picked(2, t.me);
             t.Rewarded(MatchResult::Victory, 1);
         },
         1},
        {"different cats, none selected", R"({"t": 5, "d": 1})", [](auto& t) { t.Rewarded(MatchResult::Victory, 1); }, 0},
        {"another mode", R"({"t": 5, "g": 3})", [](auto& t) { t.Rewarded(MatchResult::Victory, 1); }, 0},
        {"another map", R"({"t": 5, "m": "Elsewhere"})", [](auto& t) { t.Rewarded(MatchResult::Victory, 1); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts each row at the start of a new match. It is raised before the row's action exists,
        // so the action itself doesn't hear it.
        MatchStarted();
        auto action = Make(Json::parse(c.settings));
        ASSERT_NE(action, nullptr);
        c.events(*this);
        EXPECT_EQ(action->Count(), c.count);
    }
    // The row with "d" set is the one that would remember cats under this key. No cat is selected
    // there, so it must stop before writing anything.
    EXPECT_FALSE(System().GetStorageValues("2_1")) << "a failed clause before the rule stores nothing";
}

TEST_F(GameTaskActionCatalogueTest, CompletedTasksCountByTypeAndComplexity) {
    // The three actions listen at the same time and get narrower: no filter, the type alone, then
    // type and complexity together.
    auto any = Make(Json{{"t", 16}});
    auto daily = Make(Json{{"t", 16}, {"int", 2}});
    auto hardStory = Make(Json{{"t", 16}, {"int", 3}, {"c", 3}});
    GameTaskData d;
    d.type = GameTaskType::Daily;
    d.complexity = GameTaskComplexity::Hard;
    GameTask dailyTask(d);
    // The same data object is used again with only the type changed. Both tasks are therefore
    // Hard, and the type decides which of them the third action counts.
    d.type = GameTaskType::Story;
    GameTask storyTask(d);
    // The flag differs between the two events, and the action without a filter counts both, so the
    // flag has no influence on the count.
    GameTask::Completed().Raise(&dailyTask, false);
    GameTask::Completed().Raise(&storyTask, true);
    EXPECT_EQ(any->Count(), 2);
    EXPECT_EQ(daily->Count(), 1);
    EXPECT_EQ(hardStory->Count(), 1);
}

TEST_F(GameTaskActionCatalogueTest, TheRelayRaisesOnlyTheLocalPlayersEvents) {
    int32_t enemyKilled = 0, killed = 0, picked = 0;
    std::vector<float> dealt, taken;
    std::vector<int32_t> abilities;
    GameTaskEventsRelay::EnemyKilled().Add([&] { ++enemyKilled; }).Detach();
    GameTaskEventsRelay::LocalPlayerKilled().Add([&] { ++killed; }).Detach();
    // The handler checks the player it is given as well as collecting the amount, so an event
    // passed on with the wrong victim fails here even if the totals agree.
    GameTaskEventsRelay::EnemyDamaged().Add([&](PlayerBaseEntity* victim, float a) {
        EXPECT_EQ(victim, other);
        dealt.push_back(a);
    }).Detach();
    GameTaskEventsRelay::LocalPlayerDamaged().Add([&](PlayerBaseEntity* by, float a) {
        EXPECT_EQ(by, bot);
        taken.push_back(a);
    }).Detach();
    GameTaskEventsRelay::PickableCollected().Add([&](Match::PickableItem*) { ++picked; }).Detach();
    GameTaskEventsRelay::AbilityUsed().Add([&](int32_t id) { abilities.push_back(id); }).Detach();
    // Of these four kills the first is the local player's and the second is his death. The third
    // doesn't involve him, and in the fourth he is both killer and victim, which is neither an
    // enemy killed nor a death the relay reports.
    Killed(other, me);
    Killed(me, bot);
    Killed(bot, other);
    Killed(me, me);
    // The amounts must arrive uncut, 2.5 as 2.5, because cutting them to whole numbers is left to
    // the action. Damage to himself, the 3.0 below, appears in neither list.
    Damaged(other, 2.5f, me);
    Damaged(me, 1.5f, bot);
    Damaged(bot, 9.0f, other);
    Damaged(me, 3.0f, me);
    Picked(0, me);
    Picked(0, other);
    Ability(other, "Dash");
    // A name that the catalogue doesn't know is still reported, with the id -1. The "Dash" of the
    // other player is dropped before any id is passed on.
    Ability(me, "NoSuchAbility");
    EXPECT_EQ(enemyKilled, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(dealt, (std::vector<float>{2.5f}));
    EXPECT_EQ(taken, (std::vector<float>{1.5f}));
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(abilities, (std::vector<int32_t>{-1}));
}

}  // namespace
