/*
 * Turns an action type from the task settings into a ready action object. A map kept in the
 * current world's statics holds one maker per type. S() fills it on first access, and since
 * Create, Has and Add all go through S(), the built-in makers are in place before any lookup or
 * addition. Create finds the maker, runs it, and gives the new object its settings and key before
 * Init. Add writes to the same map, so later Has and Create calls in that world see its types too.
 */
#include "progression/tasks/GameTaskActionTypes.h"

#include "progression/tasks/GameTaskActionActivateTrap.h"
#include "progression/tasks/GameTaskActionAddFriends.h"
#include "progression/tasks/GameTaskActionCollectPickable.h"
#include "progression/tasks/GameTaskActionCollectTrophyRoadReward.h"
#include "progression/tasks/GameTaskActionCompleteTasks.h"
#include "progression/tasks/GameTaskActionDamagePlayer.h"
#include "progression/tasks/GameTaskActionEndMatch.h"
#include "progression/tasks/GameTaskActionEnterMatch.h"
#include "progression/tasks/GameTaskActionGetDamagePlayer.h"
#include "progression/tasks/GameTaskActionGetTarget.h"
#include "progression/tasks/GameTaskActionGetTargetOrKillMob.h"
#include "progression/tasks/GameTaskActionGiveDailyGift.h"
#include "progression/tasks/GameTaskActionHealUp.h"
#include "progression/tasks/GameTaskActionItem.h"
#include "progression/tasks/GameTaskActionKillMob.h"
#include "progression/tasks/GameTaskActionKillPlayer.h"
#include "progression/tasks/GameTaskActionOpenChest.h"
#include "progression/tasks/GameTaskActionResurrection.h"
#include "progression/tasks/GameTaskActionSelectAnotherCat.h"
#include "progression/tasks/GameTaskActionStartGame.h"
#include "progression/tasks/GameTaskActionStartRound.h"
#include "progression/tasks/GameTaskActionTakeShopGift.h"
#include "progression/tasks/GameTaskActionTest.h"
#include "progression/tasks/GameTaskActionTrySelectNewCat.h"
#include "progression/tasks/GameTaskActionTryUpgradeCat.h"
#include "progression/tasks/GameTaskActionUseAbility.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {

// The match and lobby actions; the guided ones (Wait, MoveToTageedObject, ClickButton,
// WaitFirstSpawn, Authenticate, ChangeSlide) come from the tutorial.
void FillCatalogue(std::map<GameTaskActionType, GameTaskActionTypes::Maker>& makers) {
    using T = GameTaskActionType;
    // emplace keeps an entry that is already there, so a type listed twice below would stay with
    // its first maker. Add, in contrast, replaces.
    auto add = [&](T type, GameTaskActionTypes::Maker maker) { makers.emplace(type, std::move(maker)); };
    // The makers capture nothing and build a new object on each call, so two tasks of the same
    // type never share an action or its progress.
    add(T::Test, [] { return std::make_unique<GameTaskActionTest>(); });
    add(T::KillPlayer, [] { return std::make_unique<GameTaskActionKillPlayer>(); });
    add(T::DamagePlayer, [] { return std::make_unique<GameTaskActionDamagePlayer>(); });
    add(T::GetDamagePlayer, [] { return std::make_unique<GameTaskActionGetDamagePlayer>(); });
    add(T::EndMatch, [] { return std::make_unique<GameTaskActionEndMatch>(); });
    add(T::CollectPickable, [] { return std::make_unique<GameTaskActionCollectPickable>(); });
    // Eleven types, the ones ending in Item here and further down, share GameTaskActionItem. The
    // maker is not told which type it was found under, so the object can tell them apart only by
    // the settings that Create passes in afterwards.
    add(T::ObtainItem, [] { return std::make_unique<GameTaskActionItem>(); });
    add(T::UpgradeLevelItem, [] { return std::make_unique<GameTaskActionItem>(); });
    add(T::UpgradeRankItem, [] { return std::make_unique<GameTaskActionItem>(); });
    add(T::UpgradeСupsItem, [] { return std::make_unique<GameTaskActionItem>(); });
    add(T::ReachLevelItem, [] { return std::make_unique<GameTaskActionItem>(); });
    add(T::ReachRankItem, [] { return std::make_unique<GameTaskActionItem>(); });
    add(T::ReachСupsItem, [] { return std::make_unique<GameTaskActionItem>(); });
    add(T::UseAbility, [] { return std::make_unique<GameTaskActionUseAbility>(); });
    add(T::OpenChest, [] { return std::make_unique<GameTaskActionOpenChest>(); });
    add(T::CompleteTasks, [] { return std::make_unique<GameTaskActionCompleteTasks>(); });
    add(T::UpgradeCatLevelItem, [] { return std::make_unique<GameTaskActionItem>(); });
    add(T::UpgradeCatСupsItem, [] { return std::make_unique<GameTaskActionItem>(); });
    add(T::ReachCatLevelItem, [] { return std::make_unique<GameTaskActionItem>(); });
    add(T::ReachCatСupsItem, [] { return std::make_unique<GameTaskActionItem>(); });
    add(T::EnterMatch, [] { return std::make_unique<GameTaskActionEnterMatch>(); });
    add(T::StartGame, [] { return std::make_unique<GameTaskActionStartGame>(); });
    add(T::StartRound, [] { return std::make_unique<GameTaskActionStartRound>(); });
    add(T::KillMob, [] { return std::make_unique<GameTaskActionKillMob>(); });
    add(T::CollectTrophyRoadReward, [] { return std::make_unique<GameTaskActionCollectTrophyRoadReward>(); });
    add(T::TryUpgradeCat, [] { return std::make_unique<GameTaskActionTryUpgradeCat>(); });
    add(T::TrySelectNewCat, [] { return std::make_unique<GameTaskActionTrySelectNewCat>(); });
    add(T::SelectAnotherCat, [] { return std::make_unique<GameTaskActionSelectAnotherCat>(); });
    add(T::TakeShopGift, [] { return std::make_unique<GameTaskActionTakeShopGift>(); });
    add(T::HealUp, [] { return std::make_unique<GameTaskActionHealUp>(); });
    add(T::GetTarget, [] { return std::make_unique<GameTaskActionGetTarget>(); });
    add(T::GetTargetOrKillMob, [] { return std::make_unique<GameTaskActionGetTargetOrKillMob>(); });
    add(T::ActivateTrap, [] { return std::make_unique<GameTaskActionActivateTrap>(); });
    add(T::Resurrection, [] { return std::make_unique<GameTaskActionResurrection>(); });
    add(T::AddFriends, [] { return std::make_unique<GameTaskActionAddFriends>(); });
    add(T::GiveDailyGift, [] { return std::make_unique<GameTaskActionGiveDailyGift>(); });
}

}  // namespace

// The one way to the map. Reaching past it to the world's statics directly could find the map
// still empty.
GameTaskActionTypes::Statics& GameTaskActionTypes::S() {
    auto& s = Engine::World::Current().Statics<GameTaskActionTypes>();
    // The flag lives beside the map in the world's statics, so both start afresh together and the
    // fill runs once for each Statics object.
    if (!s.filled) {
        s.filled = true;
        FillCatalogue(s.makers);
    }
    return s;
}

// Returns null when no action can be made, so callers have to test the result. For KillPlayer it
// finds that type's maker, makes a GameTaskActionKillPlayer, stores settings and key in it, calls
// Init and hands ownership to the caller.
std::unique_ptr<GameTaskActionAbstract> GameTaskActionTypes::Create(const GameTaskActionSettings& settings,
                                                                    const std::string& key) {
    auto& makers = S().makers;
    const auto it = makers.find(settings.Type);
    // The second test catches an empty std::function stored through Add; calling one would throw
    // std::bad_function_call.
    if (it == makers.end() || !it->second) return nullptr;
    auto action = it->second();
    // A maker registered from outside may itself return null.
    if (!action) return nullptr;
    // Settings and key go in before Init, so that Init can already rely on both.
    action->SetSettings(settings);
    action->SetKey(key);
    action->Init();
    return action;
}

// Looks only for an entry and runs no maker, so it is a cheap test before building a task, as
// GameTaskKeys::MakeTask does.
bool GameTaskActionTypes::Has(GameTaskActionType type) { return S().makers.count(type) > 0; }

// S() has filled the catalogue before the assignment, so a maker given for a built-in type
// replaces the built-in one and no later fill undoes it.
void GameTaskActionTypes::Add(GameTaskActionType type, Maker maker) { S().makers[type] = std::move(maker); }

}  // namespace Quillory
