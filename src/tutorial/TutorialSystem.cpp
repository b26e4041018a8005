/*
 * Loads the configured tutorials and decides which of them run. Setup refreshes the lists and then
 * subscribes; from then on start triggers, fulfilled conditions and completions lead to TryStart,
 * which starts at most one candidate per call. A completed step stops the other started tutorials,
 * and a completed tutorial gives up its entry before a successor is sought. Started entries are
 * plain pointers into the loaded list, so Clear has to empty both. A progress synchronisation or a
 * shown lobby replaces the whole instance through Restart.
 */
#include "tutorial/TutorialSystem.h"

#include <algorithm>

#include "core/settings/Defs.h"
#include "lobby/LobbyController.h"
#include "net/config/ConfigDescriptor.h"
#include "net/config/ConfigId.h"
#include "net/config/ConfigSystem.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TutorialsSlot.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"
#include "signin/AuthSceneController.h"
#include "tutorial/TutorialFactory.h"
#include "tutorial/TutorialsSettingsStorage.h"

namespace Quillory {

TutorialSystem::Statics& TutorialSystem::S() { return Engine::World::Current().Statics<TutorialSystem>(); }

TutorialSystem::~TutorialSystem() {
    auto* world = Engine::World::CurrentOrNull();
    if (world && !world->IsQuitting()) {
        Clear();
        Unsubscribe();
    }
}

// ---- creation ----

void TutorialSystem::Init() {
    auto& s = S();
    if (s.instance) {
        s.instance->Clear();
        s.instance->Unsubscribe();
    }
    // With A in previous and B current, this destroys A and parks B. Until the next line has run,
    // Instance() returns null.
    s.previous = std::move(s.instance);
    s.instance = std::make_unique<TutorialSystem>();
    // The instance is stored before Setup runs, so code reached from Setup already finds the new
    // one through Instance().
    s.instance->Setup();
}

void TutorialSystem::Restart() {
    auto& s = S();
    if (s.instance) {
        s.instance->Clear();
        s.instance->Unsubscribe();
    }
    Init();
}

void TutorialSystem::Setup() {
    // A requested skip waits for synchronised progress: the preference stays set, and the
    // synchronisation event leads through Restart to another Setup that can carry it out.
    if (SkipAllOnInit() && AuthSceneController::IsProgressSynchronized()) {
        auto& sync = ProgressSyncManager::Instance();
        sync.BeginChanges(ProgressOperation::SkipAllTutorialsPlayTest);
        LoadTutorials();
        for (const auto& t : loaded_) {
            if (!SlotHolds(t->Id())) RecordCompleted(t->Id(), "");
        }
        Clear();
        SetSkipAllOnInit(false);
        sync.EndChanges();
    }
    Refresh();
    // Running the old removers first keeps a repeated Setup from adding the handlers twice.
    Unsubscribe();
    Subscribe();
}

// A key that was never set reads as 0, so skipping is off by default.
bool TutorialSystem::SkipAllOnInit() { return Engine::PlayerPrefs::Current().GetInt(kSkipAllOnInitKey, 0) == 1; }

void TutorialSystem::SetSkipAllOnInit(bool on) { Engine::PlayerPrefs::Current().SetInt(kSkipAllOnInitKey, on ? 1 : 0); }

void TutorialSystem::Subscribe() {
    // Every subscription below leaves the closure that undoes it in removers_, so a new one needs
    // its own keep call or it outlives Unsubscribe.
    auto keep = [this](std::function<void()> remover) { removers_.push_back(std::move(remover)); };
    const auto config = ConfigSystem::AddConfigReceived([this](const ConfigDescriptor& d) {
        if (d.ConfigId() == ConfigId::Tutorials) Refresh();
    });
    keep([config] { ConfigSystem::RemoveConfigReceived(config); });
    auto& fired = TutorialStartTriggerAbstract::Fired();
    const auto trigger = fired.Add([this](TutorialStartTriggerAbstract* t) {
        if (t) TryStart(t->TriggerType());
    }).Detach();
    // The closure refers to the event itself, so the event has to exist when the remover runs.
    keep([&fired, trigger] { fired.Remove(trigger); });
    auto& step = TutorialInstance::StepCompleted();
    const auto stepToken = step.Add([this](TutorialInstance* t, TutorialFlow* f) { OnStepCompleted(t, f); }).Detach();
    keep([&step, stepToken] { step.Remove(stepToken); });
    auto& done = TutorialInstance::Completed();
    const auto doneToken = done.Add([this](TutorialInstance* t) { OnTutorialCompleted(t); }).Detach();
    keep([&done, doneToken] { done.Remove(doneToken); });
    // The rebuilds replace this instance: their handlers touch nothing of it.
    auto& synced = AuthSceneController::ProgressSynchronized();
    // From inside this handler Restart removes the handler itself, and the new instance adds its
    // own.
    const auto syncedToken = synced.Add([] { Restart(); }).Detach();
    keep([&synced, syncedToken] { synced.Remove(syncedToken); });
    auto& shown = Lobby::LobbyController::Shown();
    const auto shownToken = shown.Add([] { Restart(); }).Detach();
    keep([&shown, shownToken] { shown.Remove(shownToken); });
}

void TutorialSystem::Unsubscribe() {
    for (auto& remove : removers_) remove();
    removers_.clear();
}

// ---- loading ----

const TutorialsConfig* TutorialSystem::Config() {
    // The result points into the asset, and the local shared_ptr ends here; it stays valid only
    // while the storage or another holder keeps that asset.
    const auto asset = TutorialsSettingsStorage::Instance();
    return asset ? &asset->config : nullptr;
}

// Built from this instance and the method, so that watching and stopping use an equal key without
// one being stored.
Engine::EventKey TutorialSystem::ConditionKey() const { return Engine::EventKey::Of(this, &TutorialSystem::OnConditionFulfilled); }

void TutorialSystem::Refresh() {
    // Clearing is unconditional: without a configuration, or in offline mode, nothing stays
    // loaded.
    Clear();
    if (Config() && !::Core::Defs::IsOfflineMode()) {
        LoadTutorials();
        // Tutorials of type None have no event to wait for, so they are tried at once.
        TryStart(TutorialStartTriggerType::None);
    }
}

void TutorialSystem::Clear() {
    retiredTriggers_.clear();
    // Triggers go quiet before the tutorials stop, so an event raised during a Stop no longer
    // reaches them.
    for (auto& trigger : triggers_) trigger->Unsubscribe();
    retiredTriggers_ = std::move(triggers_);
    // A moved-from vector is not guaranteed to be empty, hence the explicit clear.
    triggers_.clear();
    // The loop walks a copy, which stays intact should a Stop change started_.
    const auto started = started_;
    for (auto* t : started) t->Stop();
    started_.clear();
    retired_.clear();
    for (auto& t : loaded_) t->StopWatchingConditions(ConditionKey());
    retired_ = std::move(loaded_);
    loaded_.clear();
}

void TutorialSystem::LoadTutorials() {
    const auto asset = TutorialsSettingsStorage::Instance();
    if (!asset) return;
    // Loading appends, so the lists must be empty beforehand; otherwise each tutorial would be
    // held twice.
    std::vector<TutorialStartTriggerType> considered;
    for (const auto& settings : asset->config.TutorialsSettings) {
        if (!settings.Enabled()) continue;
        auto tutorial = std::make_unique<TutorialInstance>(settings.TutorialId, settings);
        if (!tutorial->HasDefinition()) continue;
        TutorialInstance* t = tutorial.get();
        loaded_.push_back(std::move(tutorial));
        // Only tutorials without a trigger whose conditions fail at load are watched; the rest
        // wait for their trigger or can be tried straight away.
        if (t->StartTriggerType() == TutorialStartTriggerType::None && !t->AreConditionsFulfilled()) {
            t->WatchConditions(ConditionKey(), [this] { OnConditionFulfilled(); });
        }
        const auto type = t->StartTriggerType();
        // One trigger object serves a whole type: three tutorials waiting for the lobby share one,
        // and its single Fire lets TryStart consider all three.
        if (std::find(considered.begin(), considered.end(), type) == considered.end()) {
            considered.push_back(type);
            if (auto trigger = TutorialFactory::CreateTrigger(type)) triggers_.push_back(std::move(trigger));
        }
    }
    // Subscribing after the loop means that a trigger firing early finds the complete list.
    for (auto& trigger : triggers_) trigger->Subscribe();
}

// ---- starting ----

std::string TutorialSystem::DescribeStarted() const {
    std::string out;
    for (const auto* t : started_) {
        if (!out.empty()) out += ",";
        out += std::to_string(static_cast<int32_t>(t->Id())) + ":" + TutorialIdName(t->Id());
    }
    return out;
}

void TutorialSystem::TryStart(TutorialStartTriggerType type) {
    std::vector<TutorialInstance*> candidates;
    for (const auto& t : loaded_) {
        if (t->StartTriggerType() == type && t->CanStart()) candidates.push_back(t.get());
    }
    // Lower order goes first, then lower priority, and ties keep the configuration's sequence. As
    // order and priority, (2,1), (1,5), (1,3) become (1,3), (1,5), (2,1).
    std::stable_sort(candidates.begin(), candidates.end(), [](const TutorialInstance* a, const TutorialInstance* b) {
        if (a->Order() != b->Order()) return a->Order() < b->Order();
        return a->Priority() < b->Priority();
    });
    for (auto* candidate : candidates) {
        const bool sharesPlace = std::any_of(started_.begin(), started_.end(), [candidate](const TutorialInstance* s) {
            return s->StartPlaces().MatchExactAny(candidate->StartPlaces());
        });
        if (sharesPlace) continue;
        if (!started_.empty()) {
            // Only the latest started tutorial is compared, and one lower value is enough to end
            // the search. With it at order 1, priority 2, a candidate at order 0, priority 5 is
            // refused because 2 < 5.
            const auto* last = started_.back();
            if (last->Order() < candidate->Order() || last->Priority() < candidate->Priority()) return;
        }
        const auto started = started_;
        for (auto it = started.rbegin(); it != started.rend(); ++it) {
            TutorialInstance* e = *it;
            // Started tutorials with a higher order or priority give way. For a candidate at order
            // 1, priority 2, one at (1,2) stays and one at (1,4) goes.
            if (e->Priority() <= candidate->Priority() && e->Order() <= candidate->Order()) continue;
            // On its first step a tutorial is just stopped, with nothing recorded; from index 1 on
            // it is recorded as completed.
            if (e->CurrentStepIndex() < 1) {
                e->Stop();
                RemoveStarted(e);
            } else {
                CompleteTutorial(e->Id());
            }
        }
        // The entry is made before Start, so an event raised by Start already finds the tutorial
        // among the started ones.
        started_.push_back(candidate);
        candidate->StopWatchingConditions(ConditionKey());
        candidate->Start();
        Logger().Log("Started tutorials: " + DescribeStarted());
        return;
    }
}

void TutorialSystem::OnStepCompleted(TutorialInstance* tutorial, TutorialFlow*) {
    // Progress the slot already holds does not push the other tutorials out.
    if (!tutorial || SlotHolds(tutorial->Id())) return;
    const auto started = started_;
    for (auto* other : started) {
        if (other == tutorial) continue;
        other->Stop();
        Logger().Log("Started tutorials: " + DescribeStarted());
        RemoveStarted(other);
    }
}

void TutorialSystem::OnTutorialCompleted(TutorialInstance* tutorial) {
    if (!tutorial) return;
    Logger().Log("On complete tutorial: " + TutorialIdName(tutorial->Id()));
    const TutorialId id = tutorial->Id();
    // The entry goes before the search, so that its start places do not hold back the successor.
    RemoveStarted(tutorial);
    TryStart(TutorialStartTriggerType::None);
    // The outside analytics report it.
    S().CompletionReported.Raise(id);
}

void TutorialSystem::RemoveStarted(TutorialInstance* tutorial) {
    started_.erase(std::remove(started_.begin(), started_.end(), tutorial), started_.end());
}

// ---- completion ----

bool TutorialSystem::SlotHolds(TutorialId id) {
    // A missing slot counts as not completed.
    auto* slot = ProgressSlotRegistry::GetAs<TutorialsSlot>(ProgressSlotId::Tutorials);
    return slot && slot->IsCompleted(static_cast<int32_t>(id));
}

void TutorialSystem::RecordCompleted(TutorialId id, const std::string& comment) {
    ProgressOperations::TutorialComplete(static_cast<int32_t>(id), comment);
}

void TutorialSystem::CompleteTutorial(TutorialId id) {
    // Only a started tutorial can be completed this way; for another id nothing is recorded.
    if (started_.empty()) return;
    const auto started = started_;
    for (auto* t : started) {
        if (t->Id() != id) continue;
        if (t->CurrentStep()) {
            t->Stop();
            RemoveStarted(t);
        }
        RecordCompleted(id, kForceComment);
        return;
    }
}

void TutorialSystem::SkipAllTutorials() {
    // LoadTutorials is used instead of Refresh, so the reload itself starts nothing.
    Clear();
    LoadTutorials();
    // Copies: recording may not change the list, but the ids are all that is needed.
    std::vector<TutorialId> ids;
    for (const auto& t : loaded_) ids.push_back(t->Id());
    for (const TutorialId id : ids) {
        if (!SlotHolds(id)) RecordCompleted(id, "");
    }
    Clear();
    LoadTutorials();
}

// ---- queries ----

bool TutorialSystem::HasRunningTutorial() const {
    return std::any_of(started_.begin(), started_.end(), [](const TutorialInstance* t) { return t->IsRunning(); });
}

bool TutorialSystem::HasTutorialInProgress() const {
    // A tutorial on its first step, index 0, does not count yet.
    return std::any_of(started_.begin(), started_.end(), [](const TutorialInstance* t) { return t->CurrentStepIndex() > 0; });
}

bool TutorialSystem::IsRunning(TutorialId id) const {
    return std::any_of(started_.begin(), started_.end(),
                       [id](const TutorialInstance* t) { return t->Id() == id && t->CurrentStep(); });
}

TutorialInstance* TutorialSystem::GetTutorial(TutorialId id) const {
    for (const auto& t : loaded_)
        if (t->Id() == id) return t.get();
    return nullptr;
}

bool TutorialSystem::IsCompleted(TutorialId id) const {
    auto* t = GetTutorial(id);
    // A tutorial that is not loaded counts as completed, so a caller waiting for it is not held
    // up. In offline mode that applies to every id after a Refresh.
    if (!t || !t->Enabled()) return true;
    return SlotHolds(id);
}

bool TutorialSystem::IsEnabled(TutorialId id) const {
    auto* t = GetTutorial(id);
    return t && t->Enabled();
}

}  // namespace Quillory
