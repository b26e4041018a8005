/*
 * Checks how tasks are defined: their keys and conditions, the settings read from JSON, the quests
 * document, and the actions and tasks built from them. Short JSON keys become a settings record,
 * the record's type number picks the action class and the list of conditions, and MakeTask joins
 * the parts into a task. The tests call these functions directly and raise no game events by hand.
 * What they touch beyond return values is the inventory, the stored list of current tasks and the
 * log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TasksFixture.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskActionFactory.h"
#include "progression/tasks/GameTaskActionItem.h"
#include "progression/tasks/GameTaskActionTypes.h"
#include "progression/tasks/GameTaskConditionFactory.h"
#include "progression/tasks/GameTaskKeys.h"
#include "progression/tasks/GameTasksConfig.h"

using namespace Quillory;
using Engine::Json;
using T = GameTaskActionType;

namespace {

class GameTaskDefinitionsTest : public TasksFixture {};

TEST_F(GameTaskDefinitionsTest, TaskKeysJoinTheTypeNumberAndTheId) {
    const struct {
        int32_t id;
        GameTaskType type;
        const char* key;
    } cases[] = {
        {7, GameTaskType::Story, "3_7"},     {12, GameTaskType::BattlePass, "1_12"}, {40, GameTaskType::Daily, "2_40"},
        {0, GameTaskType::Daily, "2_0"},     {-1, GameTaskType::Daily, "2_-1"},      {5, GameTaskType::None, "0_5"},
    };
    // The key is the number of the type, an underscore and the id, so Story with id 7 gives "3_7".
    // A negative id keeps its sign, as in "2_-1".
    for (const auto& c : cases) EXPECT_EQ(GameTaskKeys::TaskKey(c.id, c.type), c.key);
}

TEST_F(GameTaskDefinitionsTest, ListsDifferIgnoresOrderButNotLengthOrMembers) {
    using L = std::vector<std::string>;
    // Repeated members matter: {"a", "a"} and {"a", "b"} have the same length, and each member of
    // the first is found in the second, yet they differ.
    const struct {
        L a, b;
        bool differ;
    } cases[] = {
        {{"a", "b"}, {"b", "a"}, false}, {{"a", "a"}, {"a", "b"}, true}, {{}, {}, false},
        {{"a"}, {"a", "b"}, true},       {{"a", "b"}, {"a", "a"}, true}, {{"a"}, {}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameTaskKeys::ListsDiffer(c.a, c.b), c.differ) << c.a.size() << " vs " << c.b.size();
        // The swapped call catches a comparison that looks for members in one direction only,
        // which the pair with the doubled "a" would otherwise get past.
        EXPECT_EQ(GameTaskKeys::ListsDiffer(c.b, c.a), c.differ);
    }
}

TEST_F(GameTaskDefinitionsTest, UpdateCurrentTasksStoresOnlyADifferentList) {
    // The arguments are the type number, the old list and the new one. These two hold the same
    // keys in another order, so nothing is stored and no command is sent.
    EXPECT_FALSE(GameTaskKeys::UpdateCurrentTasks(2, {"2_1", "2_2"}, {"2_2", "2_1"}));
    EXPECT_TRUE(SentIds().empty());
    EXPECT_TRUE(GameTaskKeys::UpdateCurrentTasks(2, {"2_1"}, {"2_1", "2_3"}));
    EXPECT_EQ(System().GetCurrentTasks(2), (std::vector<std::string>{"2_1", "2_3"}));
    EXPECT_EQ(SentIds().size(), 1u);
}

TEST_F(GameTaskDefinitionsTest, ConditionsAreMetByKindAndAListByAllOfThem) {
    using C = GameTaskConditionSettings;
    using K = GameTaskConditionType;
    // The item has to be owned before the table runs, because the HasItem rows ask the inventory:
    // 2001 is met through this line, and 10002 is not.
    ASSERT_NE(InventoryManager::Instance().Obtain(ItemParams::Create(2001, 5), nullptr, ItemObtainSource::None), nullptr);
    const struct {
        C condition;
        bool met;
    } cases[] = {
        {{K::none, 0}, false},       {{K::Test, 0}, true},         {{K::OpenGameMode, 7}, true},
        {{K::HasItem, 2001}, true},  {{K::HasItem, 10002}, false},  {{static_cast<K>(9), 1}, false},
    };
    for (const auto& c : cases) {
        // A kind with no condition behind it, such as none or the unknown number 9, counts as not
        // met, so it blocks a task and doesn't open it.
        EXPECT_EQ(GameTaskConditionFactory::IsMet(c.condition), c.met) << EnumText::Name(c.condition.type);
    }
    EXPECT_EQ(GameTaskConditionFactory::Create({K::HasItem, 2001})->ToString(), "[HasItem: 2001]");
    EXPECT_EQ(GameTaskConditionFactory::Create({K::none, 0}), nullptr);
    const std::vector<C> empty, met{{K::Test, 1}, {K::HasItem, 2001}}, unmet{{K::Test, 1}, {K::HasItem, 10002}};
    // No list and an empty list both mean that nothing is required. In a filled list a single
    // unmet entry is enough to fail the whole.
    EXPECT_TRUE(GameTaskKeys::AllConditionsMet(nullptr));
    EXPECT_TRUE(GameTaskKeys::AllConditionsMet(&empty));
    EXPECT_TRUE(GameTaskKeys::AllConditionsMet(&met));
    EXPECT_FALSE(GameTaskKeys::AllConditionsMet(&unmet));
}

TEST_F(GameTaskDefinitionsTest, ActionSettingsReadTheShortKeysAndTheTypeByNumberOrName) {
    // The letter after "Upgrade" is a Cyrillic С, both here and in the enum. Typed with a Latin C,
    // the text would no longer match the enum's name.
    const Json j = Json::parse(R"({"t": "UpgradeСupsItem", "g": 3, "m": "Map1", "it": 2, "sts": "duo", "n": 5, "p": 1,
        "l": 0, "int": 4, "bool": 1, "fl": 1.5, "w": 1, "d": 1, "in": 10002, "ip": 1, "mvp": 0, "irc": 1, "c": 2,
        "lint": [1, 3]})");
    const auto s = GameTaskActionSettings::FromJson(j);
    EXPECT_EQ(s.Type, T::UpgradeСupsItem);
    EXPECT_EQ(static_cast<int32_t>(s.Type), 10);
    EXPECT_EQ(static_cast<int32_t>(s.GameMode), 3);
    EXPECT_EQ(s.Map, "Map1");
    EXPECT_EQ(s.ItemType, ItemType::Cat);
    EXPECT_EQ(s.StrParam, "duo");
    EXPECT_EQ(s.NeededCount(), 5);
    // The yes or no settings come as 0 or 1 in the JSON and are read as bool through these
    // methods, so "p": 1 is true and "l": 0 is false.
    EXPECT_TRUE(s.PerMatch());
    EXPECT_FALSE(s.PerLife());
    EXPECT_EQ(s.IntParam(), 4);
    EXPECT_TRUE(s.BoolParam());
    EXPECT_FLOAT_EQ(s.FloatParam, 1.5f);
    EXPECT_TRUE(s.ShouldWin());
    EXPECT_TRUE(s.IsDifferent());
    EXPECT_EQ(s.ItemIndex(), 10002);
    EXPECT_TRUE(s.IsParty());
    EXPECT_FALSE(s.IsMvp());
    EXPECT_TRUE(s.IsRandomCat());
    EXPECT_EQ(s.Complexity(), 2);
    EXPECT_EQ(s.ListIntParams(), (std::vector<int32_t>{1, 3}));
    // The JSON above has no entry for this value, so it keeps its default of 0.
    EXPECT_EQ(s.IndexCat(), 0);
    EXPECT_EQ(GameTaskActionSettings::FromJson(Json{{"t", 26}}).Type, T::MoveToTageedObject);
    EXPECT_EQ(GameTaskActionSettings::FromJson(Json{{"t", "MoveToTageedObject"}}).Type, T::MoveToTageedObject);
    EXPECT_EQ(EnumText::Name(T::ReachCatСupsItem), "ReachCatСupsItem");
    // An empty object is accepted: the type becomes None, the item type Player, and the list can
    // be used at once because it is empty and not missing.
    const auto empty = GameTaskActionSettings::FromJson(Json::object());
    EXPECT_EQ(empty.Type, T::None);
    EXPECT_EQ(empty.ItemType, ItemType::Player);
    EXPECT_TRUE(empty.ListIntParams().empty());
}

TEST_F(GameTaskDefinitionsTest, RecordsDropUnknownAndEmptyRewardsAndReadAMissingListAsEmpty) {
    // A reward is either a bare id, which 2001 shows, or an id and a count, so "7001:5" means five
    // of 7001. The unknown id 99999 and the count of 0 in "1001:0" are dropped with one error line
    // each, which leaves two of the four.
    const auto record = GameTaskSetting::FromJson(Json::parse(
        R"({"i": 4, "c": 2, "d": "quest_open_chest", "ig": 3, "r": [2001, "7001:5", 99999, "1001:0"], "as": {"t": 15, "n": 1}})"));
    EXPECT_EQ(record._id, 4);
    EXPECT_EQ(record.Complexity, GameTaskComplexity::Normal);
    EXPECT_EQ(record.DiscriptionKey, "quest_open_chest");
    EXPECT_EQ(record.IdGroup, 3);
    ASSERT_EQ(record.Rewards->size(), 2u);
    EXPECT_EQ((*record.Rewards)[0]->Id(), 2001);
    EXPECT_EQ((*record.Rewards)[1]->Id(), 7001);
    EXPECT_EQ((*record.Rewards)[1]->Count(), 5);
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "[GameTasks] task 4 drops the reward"), 2);
    EXPECT_EQ(record.ActionSettings.Type, T::OpenChest);
    const auto bare = GameTaskSetting::FromJson(Json{{"i", 1}});
    // The list exists even when the record has no "r", so code that walks the rewards needs no
    // null check.
    ASSERT_NE(bare.Rewards, nullptr);
    EXPECT_TRUE(bare.Rewards->empty());
}

TEST_F(GameTaskDefinitionsTest, TheQuestsDocumentGivesEachGroupItsTasks) {
    // The "qbp" part holds a list of lists, unlike the other two. Its second list is empty and
    // must still be kept, because the lists are reached by their position.
    const auto config = GameTasksConfig::Parse(R"({
        "qd": {"qd": 3, "cq": 10, "qs": [{"i": 1, "as": {"t": 2, "n": 3}}, {"i": 2, "as": {"t": 5, "n": 1}}]},
        "qs": {"qm": 2, "qs": [{"i": 7, "as": {"t": 15, "n": 1}}]},
        "qbp": {"tr": 86400, "qs": [[{"i": 12, "as": {"t": 7, "n": 50}}], []]},
        "dg": {"to": 1}})");
    ASSERT_TRUE(config);
    ASSERT_TRUE(config->DailyQuestsConfig);
    EXPECT_EQ(config->DailyQuestsConfig->_countTasksInDay, 3);
    EXPECT_EQ(config->DailyQuestsConfig->_costRefreshTask, 10);
    EXPECT_EQ(config->DailyQuestsConfig->TaskSettings.size(), 2u);
    EXPECT_EQ(config->StoryQuestsConfig->_countTaskInMoment, 2);
    EXPECT_EQ(config->StoryQuestsConfig->TaskSettings.at(0)._id, 7);
    EXPECT_EQ(config->BattlePassQuestsConfig->_timeRefreshQuests, 86400);
    ASSERT_EQ(config->BattlePassQuestsConfig->TaskSettings.size(), 2u);
    EXPECT_EQ(config->BattlePassQuestsConfig->TaskSettings[0].at(0).ActionSettings.NeededCount(), 50);
    // The "dg" part is kept as raw JSON, and a part that is absent from the document reads as JSON
    // null.
    EXPECT_EQ(config->DailyGistsConfig["to"], 1);
    EXPECT_TRUE(config->BonusGistsConfig.is_null());
    // This text is valid JSON but an array at the top, so it is refused as a whole and the reason
    // is logged.
    EXPECT_FALSE(GameTasksConfig::Parse("[1, 2]"));
    EXPECT_TRUE(tw.HasLineContaining("[GameTasks] the quests configuration is not a JSON object"));
}

TEST_F(GameTaskDefinitionsTest, TheRegistryBuildsTheCatalogueTypesAndNoneForTheRest) {
    const std::vector<int32_t> guided{25, 26, 27, 28, 34, 40};
    // The range runs past both ends of the catalogue, so -1, 0 and 43 must give null just as the
    // listed types without a class do.
    for (int32_t v = -1; v <= 43; ++v) {
        GameTaskActionSettings s;
        s.Type = static_cast<T>(v);
        const bool expected = v >= 1 && v <= 42 && std::find(guided.begin(), guided.end(), v) == guided.end();
        auto action = GameTaskActionTypes::Create(s, "2_9");
        EXPECT_EQ(action != nullptr, expected) << v;
        if (!action) continue;
        EXPECT_EQ(action->Settings().Type, s.Type);
        EXPECT_EQ(action->Key(), "2_9");
        // The types 7 to 13 and 17 to 20 must share the item base class, and the comparison also
        // fails if any other type derives from it.
        const bool item = (v >= 7 && v <= 13) || (v >= 17 && v <= 20);
        EXPECT_EQ(dynamic_cast<GameTaskActionItem*>(action.get()) != nullptr, item) << v;
    }
    GameTaskActionSettings s;
    s.Type = T::KillPlayer;
    s.ListIntParams().push_back(1);
    auto action = GameTaskActionTypes::CreateDefault(s);
    EXPECT_EQ(action->Key(), "empty");
    // Copied settings have their own counts but share one list. The 9 set here doesn't reach the
    // action, while the 3 pushed below does, so a list must not be changed after an action has
    // been built from it unless the action should see it.
    s.SetNeededCount(9);
    EXPECT_EQ(action->Settings().NeededCount(), 0) << "a value copy";
    s.ListIntParams().push_back(3);
    EXPECT_EQ(action->Settings().ListIntParams(), (std::vector<int32_t>{1, 3})) << "the list is shared";
}

TEST_F(GameTaskDefinitionsTest, TheConditionListsFollowTheTypeModeAndItem) {
    using C = GameTaskConditionSettings;
    using K = GameTaskConditionType;
    using L = std::vector<C>;
    // A mode of 0 or an item of 0 adds no condition. The order is compared too: EndMatch with mode
    // 3 and item 10002 gives the mode first and the item second. Types such as ObtainItem or
    // OpenChest give an empty list even with both values set.
    const struct {
        T type;
        int32_t mode, item;
        L conditions;
    } cases[] = {
        {T::Test, 3, 5, {{K::Test, 1}}},
        {T::KillPlayer, 0, 5, {}},
        {T::KillPlayer, 3, 5, {{K::OpenGameMode, 3}}},
        {T::CollectPickable, 2, 0, {{K::OpenGameMode, 2}}},
        {T::UseAbility, 1, 0, {{K::OpenGameMode, 1}}},
        {T::EndMatch, 0, 0, {}},
        {T::EndMatch, 3, 10002, {{K::OpenGameMode, 3}, {K::HasItem, 10002}}},
        {T::EndMatch, 0, 10002, {{K::HasItem, 10002}}},
        {T::UpgradeLevelItem, 3, 10002, {{K::HasItem, 10002}}},
        {T::ReachСupsItem, 3, 10002, {{K::HasItem, 10002}}},
        {T::ObtainItem, 3, 2001, {}},
        {T::UpgradeCatLevelItem, 3, 10002, {}},
        {T::OpenChest, 3, 3006, {}},
        {T::None, 3, 5, {}},
        {static_cast<T>(43), 3, 5, {}},
    };
    for (const auto& c : cases) {
        GameTaskActionSettings s;
        s.Type = c.type;
        s.GameMode = static_cast<Match::GameMode>(c.mode);
        s.SetItemIndex(c.item);
        EXPECT_EQ(GameTaskActionFactory::Create(s), c.conditions) << EnumText::Name(c.type);
    }
}

TEST_F(GameTaskDefinitionsTest, MakeTaskBuildsFromTheRecordAndSkipsATypeWithoutClass) {
    auto record = GameTaskSetting::FromJson(Json::parse(
        R"({"i": 15, "c": 1, "d": "quest_kill", "ig": 4, "r": [2001], "as": {"t": "KillPlayer", "n": 3}})"));
    auto task = GameTaskKeys::MakeTask(record, GameTaskType::Daily);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Key(), "2_15");
    EXPECT_EQ(task->NeededCount(), 3);
    // The record says nothing about where progress is kept; a Daily task gets the server slot.
    EXPECT_EQ(task->Data().progressType, GameTaskProgressType::ServerSlot);
    // The shared pointers are compared, not their contents, so the task and the record hold one
    // list, and a change through either shows in both.
    EXPECT_EQ(task->Data().rewards, record.Rewards) << "the record's own list";
    EXPECT_EQ(task->GroupId(), 4);
    EXPECT_EQ(task->Complexity(), GameTaskComplexity::Easy);
    EXPECT_EQ(task->ToString(), "[2_15[0/3] type=Daily aType=KillPlayer]");
    // The type Wait has no class registered here, so MakeTask returns null and logs the key and
    // the type. Callers have to expect null.
    record.ActionSettings.Type = T::Wait;
    EXPECT_EQ(GameTaskKeys::MakeTask(record, GameTaskType::Daily), nullptr);
    EXPECT_TRUE(tw.HasLineContaining("[GameTasks] task 2_15 skipped: action type Wait has no class"));
}

}  // namespace
