/*
 * Carries a task from activation to payout. Activation connects the action's progress event to
 * AddProgress, which caps the points, stores them in the progress object and marks completion;
 * after that the reward can be taken. Events held in the current world's statics announce
 * progress, completion and payout with the task as argument. The handlers added on activation
 * capture this, so StopAction has to undo them before the task is destroyed in a world that lives
 * on.
 */
#include "progression/tasks/GameTask.h"

#include <algorithm>

#include "economy/rewards/BattleReward.h"
#include "match/scene/GameController.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/RewardGiver.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/tasks/GameTaskActionTypes.h"
#include "progression/tasks/GameTaskEventsRelay.h"
#include "progression/tasks/GameTaskKeys.h"
#include "progression/tasks/GameTaskProgressFactory.h"

namespace Quillory {

namespace {

// The search resumes behind the inserted text, so a replacement that contains the placeholder
// itself can't loop forever. The placeholder must not be empty.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

// Id 0 and an id the inventory can't find both give an empty string, so the placeholder vanishes
// from the description.
std::string ItemName(int32_t id) {
    if (id == 0) return std::string();
    const auto item = InventoryManager::Instance().Find(ItemParams::Create(id));
    return item ? item->LocalizedName() : std::string();
}

}  // namespace

GameTask::Statics& GameTask::S() { return Engine::World::Current().Statics<GameTask>(); }

// The key is built before the action because the action's factory takes it. Values are read from
// data_, since the parameter has been moved from.
GameTask::GameTask(GameTaskData data) : data_(std::move(data)) {
    key_ = GameTaskKeys::TaskKey(data_.id, data_.type);
    progress_ = GameTaskProgressFactory::Create(data_.progressType, this);
    action_ = GameTaskActionTypes::Create(data_.actionSettings, key_);
    if (action_) action_->SetKey(key_);
    neededCount_ = data_.neededCount;
}

GameTask::~GameTask() {
    // At world teardown the sources may be gone already: their handlers go with them.
    auto* world = Engine::World::CurrentOrNull();
    if (world && !world->IsQuitting()) StopAction();
}

// Safe to repeat: listening_ is cleared first, so a second call does nothing. The flag is set only
// where action_ exists, which is why there is no null check here.
void GameTask::StopAction() {
    if (!listening_) return;
    listening_ = false;
    StopListening();
    action_->Unsubscribe();
    action_->Progress().Remove(progressToken_);
}

const GameTaskActionSettings& GameTask::ActionSettings() const {
    return action_ ? action_->Settings() : data_.actionSettings;
}

void GameTask::SetActive(bool active) {
    if (active == active_ || !action_) {
        active_ = active;
        return;
    }
    if (!active) {
        StopAction();
    } else if (action_->IsAlreadyMet()) {
        // A goal met beforehand completes without subscribing; listening_ stays false, so a later
        // deactivation has nothing to undo.
        Complete(true);
    } else {
        // The handler is added before Subscribe, so points reported while subscribing are not
        // lost.
        progressToken_ = action_->Progress().Add([this](int32_t points) { AddProgress(points, false); }).Detach();
        action_->Subscribe();
        StartListening();
        listening_ = true;
    }
    active_ = active;
}

void GameTask::AddProgress(int32_t points, bool flag) {
    if (Modes::GlobalGameModeInfo::IsTraining()) return;
    if (points <= 0 || IsCompleted()) return;
    // The sum is taken in 64 bits so large reports can't overflow, then capped at the needed
    // count: 8 points plus 5 with 10 needed gives 10.
    const int32_t next = static_cast<int32_t>(std::min<int64_t>(int64_t{points} + Points(), neededCount_));
    progress_->SetPoints(next);
    // Raised after the points are stored, so handlers read the new value, and ahead of Completed.
    S().ProgressChanged.Raise(this);
    if (progress_->Points() >= neededCount_) MarkCompleted(flag);
}

void GameTask::MarkCompleted(bool flag) {
    progress_->SetCompleted(true);
    S().Completed.Raise(this, flag);
}

void GameTask::Complete(bool flag) {
    // With 10 needed and 7 points, 3 are missing. The inner max keeps the upper bound at 0 or
    // more, as std::clamp requires when the needed count is negative.
    const int32_t missing = std::clamp(neededCount_ - Points(), 0, std::max(neededCount_, 0));
    if (missing > 0) {
        AddProgress(missing, flag);
        return;
    }
    // Points already at the needed count (or nothing needed) would add nothing and leave the task
    // stuck short of completion: mark it completed instead.
    if (Modes::GlobalGameModeInfo::IsTraining() || IsCompleted()) return;
    MarkCompleted(flag);
}

// Pays once: the rewarded flag makes CanTakeReward false from then on. Payout, flag, event and
// callback all run between BeginChanges and EndChanges, so the callback must not assume the batch
// is closed.
bool GameTask::TakeReward(const std::function<void()>& callback) {
    if (!CanTakeReward()) return false;
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::GameTaskReward);
    RewardGiver::GiveRewards(*data_.rewards, nullptr, ItemObtainSource::Task, ProgressOperation::GameTaskReward);
    progress_->SetRewarded(true);
    S().Rewarded.Raise(this);
    if (callback) callback();
    sync.EndChanges();
    return true;
}

void GameTask::ResetProgress() {
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::GameTaskResetAndClearData);
    progress_->Reset();
    sync.EndChanges();
}

// Each added handler leaves a matching remover in unlisten_. The removers hold the event by
// reference, so the event has to outlive the subscription.
void GameTask::StartListening() {
    const auto& s = data_.actionSettings;
    if (s.PerLife()) {
        auto& killed = GameTaskEventsRelay::LocalPlayerKilled();
        const auto token = killed.Add([this] { ResetIfNotCompleted(); }).Detach();
        unlisten_.push_back([&killed, token] { killed.Remove(token); });
    }
    if (s.PerMatch()) {
        auto& started = Match::GameController::S().matchStarted;
        const auto a = started.Add([this] { ResetIfNotCompleted(); }).Detach();
        unlisten_.push_back([&started, a] { started.Remove(a); });
        // Per-match points are dropped when a match starts and again when its reward is reported.
        auto& rewarded = BattleReward::Rewarded();
        const auto b = rewarded.Add([this](Match::MatchResult, int32_t, const std::string&, bool, bool) { ResetIfNotCompleted(); }).Detach();
        unlisten_.push_back([&rewarded, b] { rewarded.Remove(b); });
    }
}

void GameTask::StopListening() {
    for (auto& remove : unlisten_) remove();
    unlisten_.clear();
}

// A completed task keeps its points, so the end of a life or match can't undo it. ProgressChanged
// is not raised for this reset.
void GameTask::ResetIfNotCompleted() {
    if (!IsCompleted()) progress_->SetPoints(0);
}

std::string GameTask::Description() const {
    std::string text = Localisation::Localization::Get(data_.descriptionKey);
    ReplaceAll(text, "{n}", std::to_string(neededCount_));
    // The action's settings are used because a randomly bound cat is recorded there, not in data_.
    const auto& s = ActionSettings();
    if (s.IsRandomCat()) ReplaceAll(text, "{irc}", ItemName(s.IndexCat()));
    if (s.ItemIndex() > 0) ReplaceAll(text, "{in}", ItemName(s.ItemIndex()));
    if (s.IntParam() > 0) ReplaceAll(text, "{int}", std::to_string(s.IntParam()));
    return text;
}

std::string GameTask::ToString() const {
    return "[" + key_ + "[" + std::to_string(Points()) + "/" + std::to_string(neededCount_) + "] type=" +
           EnumText::Name(data_.type) + " aType=" + EnumText::Name(ActionSettings().Type) + "]";
}

}  // namespace Quillory
