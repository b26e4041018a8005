/*
 * Runs the task system for one world. Synchronised progress or a new quests document leads to
 * ParseConfig, which stores the configuration and calls ApplyConfig; that hands the sections to
 * the three controllers once IsActive allows it. Events of tasks and controllers come back through
 * the handlers set in Subscribe and are raised again on the statics, where other code listens. The
 * manager also keeps the list of task keys already seen, loaded from preferences on first use and
 * written back as one string.
 */
#include "progression/tasks/GameTasksManager.h"

#include "platform/engine/Services.h"
#include "progression/tasks/IBattlePassSeason.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/singletons/CoroutineRunner.h"
#include "match/stats/PlayerStatistics.h"
#include "modes/BaseGameModeController.h"
#include "net/config/BaseRemoteConfig.h"
#include "net/config/ConfigId.h"
#include "net/config/ConfigSystem.h"
#include "net/config/RemoteConfigs.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/config/MetaUnlockingConfig.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/tasks/BattlePassTasksController.h"
#include "progression/tasks/DailyTasksController.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskCollection.h"
#include "progression/tasks/StoryTasksController.h"
#include "signin/AuthSceneController.h"
#include "platform/engine/JsonText.h"

namespace Quillory {

GameTasksManager::Statics& GameTasksManager::S() { return Engine::World::Current().Statics<GameTasksManager>(); }

bool GameTasksManager::IsUiOpen() {
    const auto& isOpen = GetLinks().isUiOpen;
    return isOpen && isOpen();
}

// Later calls in the same world do nothing. The instance is stored before Subscribe runs, so a
// handler can already reach it through Instance.
void GameTasksManager::Init() {
    auto& s = S();
    if (s.instance) return;
    s.instance = std::make_unique<GameTasksManager>();
    s.instance->Subscribe();
}

GameTasksManager::GameTasksManager()
    : daily_(std::make_unique<DailyTasksController>()),
      story_(std::make_unique<StoryTasksController>()),
      battlePass_(std::make_unique<BattlePassTasksController>()) {}

GameTasksManager::~GameTasksManager() = default;

void GameTasksManager::Subscribe() {
    // Progress may synchronise before or after the configuration arrives. Both events lead to
    // ParseConfig, and whichever comes last finds the other condition met.
    AuthSceneController::ProgressSynchronized().Add([this] { ParseConfig(); }).Detach();
    ConfigSystem::AddConfigReceived([this](const ConfigDescriptor& d) {
        if (d.ConfigId() == ConfigId::QuestsSystem) ParseConfig();
    });
    BaseRemoteConfig::AddConfigChanged([this](ConfigId id) {
        // The quests document is unchanged here, only the unlock threshold may differ, so applying
        // again is enough.
        if (id == ConfigId::MetaUnlocking) ApplyConfig();
    });
    statisticsToken_ = Match::PlayerStatistics::Changed().Add([this] { OnStatisticsChanged(); }).Detach();
    statisticsListening_ = true;
    GameTask::ProgressChanged().Add([](GameTask* task) { S().TaskProgressChanged.Raise(task); }).Detach();
    GameTask::Completed().Add([this](GameTask* task, bool flag) { OnTaskCompleted(task, flag); }).Detach();
    GameTask::Rewarded().Add([this](GameTask* task) {
        // The story controller moves on before the event is relayed, so listeners of TaskRewarded
        // already see the next story task.
        story_->OnTaskRewarded(*task);
        S().TaskRewarded.Raise(task);
    }).Detach();
    daily_->Changed().Add([] { S().DailyTasksChanged.Raise(); }).Detach();
    story_->Changed().Add([](bool notify) { S().StoryTasksChanged.Raise(notify); }).Detach();
    battlePass_->Changed().Add([] { S().BattlePassTasksChanged.Raise(); }).Detach();
    // Each match collects the tasks it moved; the previous match's collection stops listening.
    Modes::BaseGameModeController::S().AnyMatchStarted.Add([this] {
        // The old collection is destroyed before the new one is built. Assignment alone would
        // construct the new one first and have both alive for a moment.
        matchTasks_.reset();
        matchTasks_ = std::make_unique<GameTaskCollection>();
    }).Detach();
}

// All conditions must hold: synchronised progress, a parsed document, a loaded unlocking
// configuration, enough ranked battles and at least kMinTrophies trophies. With 80 as the minimum,
// 79 trophies keep the tasks off and 80 turn them on. ApplyConfig relies on the config_ check here
// when it dereferences the configuration.
bool GameTasksManager::IsActive() const {
    if (!AuthSceneController::IsProgressSynchronized()) return false;
    if (!config_) return false;
    const auto* unlocking = RemoteConfigs::MetaUnlocking<MetaUnlockingConfig>();
    if (!unlocking) return false;
    using Stats = Match::PlayerStatistics;
    if (Stats::Get(Stats::RankedBattles) < unlocking->Get("BP")) return false;
    return Player::MyPlayerInfo::Trophies() >= kMinTrophies;
}

// Reads the document afresh on each call and applies it whether or not parsing succeeded, so
// ConfigApplied is raised in both cases.
void GameTasksManager::ParseConfig() {
    const std::string text = ConfigSystem::GetConfigJson(ConfigId::QuestsSystem);
    try {
        const auto j = Engine::JsonText::Parse(text);
        if (!j.is_object()) throw std::runtime_error("the quests document is not a JSON object");
        config_ = GameTasksConfig::FromJson(j);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[GameTasks] ---- Quests parse error, message below");
        Engine::Debug::LogError(e.what());
        // A bad document also discards the one held before. IsActive is then false, and
        // ApplyConfig leaves the controllers as they are.
        config_.reset();
    }
    ApplyConfig();
}

// Can run many times. A section missing from the document leaves its controller untouched and, for
// daily and story tasks, raises no initialised event.
void GameTasksManager::ApplyConfig() {
    auto& s = S();
    if (IsActive()) {
        if (config_->DailyQuestsConfig) {
            daily_->SetConfig(*config_->DailyQuestsConfig);
            s.DailyTasksInitialized.Raise();
        }
        if (config_->StoryQuestsConfig) {
            story_->Init(*config_->StoryQuestsConfig);
            s.StoryTasksInitialized.Raise();
        }
        if (config_->BattlePassQuestsConfig) battlePass_->SetConfig(*config_->BattlePassQuestsConfig);
    }
    // Raised even while the tasks are off, so a listener has to ask IsActive rather than take this
    // event as a sign that tasks exist.
    s.ConfigApplied.Raise();
}

// Catches the moment when play itself, such as one more ranked battle, unlocks the tasks. The
// first change that finds them active ends the listening, so the configuration is not applied
// again after every later change.
void GameTasksManager::OnStatisticsChanged() {
    if (!statisticsListening_ || !IsActive()) return;
    statisticsListening_ = false;
    Match::PlayerStatistics::Changed().Remove(statisticsToken_);
    // The work waits a frame so that the controllers are not set up inside the statistics event.
    // The manager is looked up again then, because it may be gone by that time.
    Core::CoroutineRunner::RunNextFrame([] {
        if (auto* manager = Instance()) manager->ApplyConfig();
    });
}

// Runs for completed tasks of every group, with the group's name sent as one of the values. The
// analytics call sits between BeginChanges and EndChanges, and the relay comes after, so listeners
// run outside that change block.
void GameTasksManager::OnTaskCompleted(GameTask* task, bool flag) {
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::Analytics);
    auto& season = Engine::Services::Of(Engine::World::Current()).Get<IBattlePassSeason>();
    Analytics::AnalyticsEvents::SendBattlePassTaskEvent(Analytics::InhouseAnalytics::Instance(), task->Id(),
                                                        static_cast<int32_t>(task->Complexity()), season.SeasonNumber(),
                                                        task->Rewards(), EnumText::Name(task->Type()), season.SeasonName());
    sync.EndChanges();
    S().TaskCompleted.Raise(task, flag);
}

// Builds a new vector of shared pointers, so the caller's list stays valid when the controller
// later replaces its entries. Entry states are not carried over.
std::vector<std::shared_ptr<GameTask>> GameTasksManager::DailyTasks() const {
    std::vector<std::shared_ptr<GameTask>> tasks;
    for (const auto& entry : daily_->Entries()) tasks.push_back(entry.Task);
    return tasks;
}

const std::vector<GameTaskEntry>& GameTasksManager::StoryTasks() const { return story_->VisibleTasks(); }

const std::vector<GameTaskEntry>& GameTasksManager::BattlePassTasks() const { return battlePass_->Entries(); }

std::pair<int32_t, int32_t> GameTasksManager::StoryPosition() const { return story_->Position(); }

ItemParamsPtr GameTasksManager::DailyRefreshPrice() const { return daily_->RefreshPrice(); }

int64_t GameTasksManager::SecondsUntilNextDay() const { return daily_->SecondsUntilNextDay(); }

// Only entries in the Available state count. An Open entry is passed over even if its task could
// give a reward, and an entry without a task is skipped.
bool GameTasksManager::HasRewardToTake() const {
    auto waits = [](const std::vector<GameTaskEntry>& entries) {
        return std::any_of(entries.begin(), entries.end(), [](const GameTaskEntry& e) {
            return e.State == GameTaskEntryState::Available && e.Task && e.Task->CanTakeReward();
        });
    };
    return waits(daily_->Entries()) || waits(StoryTasks()) || waits(BattlePassTasks());
}

int64_t GameTasksManager::SecondsToPassQuestsRefresh() const { return battlePass_->SecondsUntilRefresh(); }

// Only daily tasks can be refreshed; for another group the result is false and nothing changes.
bool GameTasksManager::RefreshTask(GameTaskType type, GameTask& task) {
    if (type != GameTaskType::Daily) return false;
    return daily_->RefreshTask(task);
}

// Preferences are read once. From then on the list in memory is the one used, and a change reaches
// storage only through SaveSeen.
std::vector<std::string>& GameTasksManager::Seen() {
    if (!seen_) seen_ = SplitSeen(PrefsStorage::Instance().GetStringOrEmpty(kSeenKey));
    return *seen_;
}

// Returns true only if the key was not yet listed, which keeps the list free of duplicates. With
// save false the caller must call SaveSeen itself.
bool GameTasksManager::MarkSeen(const std::string& key, bool save) {
    auto& seen = Seen();
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) return false;
    seen.push_back(key);
    if (save) SaveSeen();
    return true;
}

void GameTasksManager::MarkSeen(const std::vector<std::string>& keys) {
    bool added = false;
    // The call stands left of the || so that it runs for each key. The other way round, the first
    // added key would short-circuit the rest.
    for (const auto& key : keys) added = MarkSeen(key, false) || added;
    // One write covers the whole batch, and none happens if every key was already listed.
    if (added) SaveSeen();
}

bool GameTasksManager::UnmarkSeen(const std::string& key, bool save) {
    auto& seen = Seen();
    const auto it = std::find(seen.begin(), seen.end(), key);
    if (it == seen.end()) return false;
    seen.erase(it);
    if (save) SaveSeen();
    return true;
}

void GameTasksManager::UnmarkSeen(const std::vector<std::string>& keys) {
    bool removed = false;
    // As in the batch MarkSeen, the call comes first so that no key is skipped after the first
    // removal.
    for (const auto& key : keys) removed = UnmarkSeen(key, false) || removed;
    if (removed) SaveSeen();
}

// Not const because the first query may load the list.
bool GameTasksManager::IsNew(const std::string& key) {
    const auto& seen = Seen();
    return std::find(seen.begin(), seen.end(), key) == seen.end();
}

void GameTasksManager::SaveSeen() { PrefsStorage::Instance().SetString(kSeenKey, JoinSeen(Seen())); }

// The separator is not escaped, so a key must not contain "+": the single key "a+b" would be read
// back as "a" and "b".
std::string GameTasksManager::JoinSeen(const std::vector<std::string>& keys) {
    std::string text;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i) text += '+';
        text += keys[i];
    }
    return text;
}

std::vector<std::string> GameTasksManager::SplitSeen(const std::string& text) {
    std::vector<std::string> keys;
    size_t from = 0;
    // The bound includes text.size(), where find is still valid and returns npos. For "a++b" the
    // pieces are [0,1), the empty [2,2), which is dropped, and [3,4), giving "a" and "b". After
    // the last piece from becomes 5, past the size of 4, and the loop ends.
    while (from <= text.size()) {
        const size_t at = std::min(text.find('+', from), text.size());
        if (at > from) keys.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    return keys;
}

void GameTasksManager::ResetTaskGroup(GameTaskType type) { ProgressOperations::ResetTasksOfGroup(static_cast<int32_t>(type)); }

}  // namespace Quillory
