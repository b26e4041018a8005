#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/logging/FeatureLogger.h"
#include "platform/engine/Event.h"
#include "tutorial/TutorialId.h"
#include "tutorial/TutorialInstance.h"
#include "tutorial/TutorialSettings.h"
#include "tutorial/TutorialStartTriggerAbstract.h"

namespace Quillory {

// Decides which tutorial runs and when: loads the configured tutorials, starts them by trigger
// or condition under order, priority and start places, keeps the one that makes progress, and
// records completions in the progress. Rebuilt after each progress synchronisation and at every
// lobby start; the current instance lives in the world.
class TutorialSystem {
public:
    static constexpr const char* kSkipAllOnInitKey = "tutorial_skip_all_on_init";
    static constexpr const char* kForceComment = "Force";
    struct Statics {
        std::unique_ptr<TutorialSystem> instance;
        // The replaced instance lives until the next rebuild: a rebuild may run inside its calls.
        std::unique_ptr<TutorialSystem> previous;
        ::Core::FeatureLogger logger{"TutorialSystem", false};
        // The completion report to the attribution service (the tutorial's id).
        Engine::Event<TutorialId> CompletionReported;
    };
    static Statics& S();

    TutorialSystem() = default;
    ~TutorialSystem();
    TutorialSystem(const TutorialSystem&) = delete;
    TutorialSystem& operator=(const TutorialSystem&) = delete;

    static TutorialSystem* Instance() { return S().instance.get(); }
    static void Init();
    static void Restart();
    static ::Core::FeatureLogger& Logger() { return S().logger; }
    static bool SkipAllOnInit();
    static void SetSkipAllOnInit(bool on);
    static Engine::Event<TutorialId>& CompletionReported() { return S().CompletionReported; }

    const std::vector<TutorialInstance*>& StartedTutorials() const { return started_; }
    const std::vector<std::unique_ptr<TutorialInstance>>& LoadedTutorials() const { return loaded_; }
    const std::vector<std::unique_ptr<TutorialStartTriggerAbstract>>& Triggers() const { return triggers_; }
    bool HasRunningTutorial() const;
    bool HasTutorialInProgress() const;
    bool IsRunning(TutorialId id) const;
    TutorialInstance* GetTutorial(TutorialId id) const;
    bool IsCompleted(TutorialId id) const;
    bool IsEnabled(TutorialId id) const;
    void CompleteTutorial(TutorialId id);
    void SkipAllTutorials();
    void Refresh();
    // The configuration asset's tutorials, or none.
    static const TutorialsConfig* Config();

    void TryStart(TutorialStartTriggerType type);
    void Clear();
    void LoadTutorials();

    // "2:FirstSteps,4:TrainingBattle"
    std::string DescribeStarted() const;

private:
    void Setup();
    void Subscribe();
    void Unsubscribe();
    void OnConditionFulfilled() { TryStart(TutorialStartTriggerType::None); }
    void OnStepCompleted(TutorialInstance* tutorial, TutorialFlow* step);
    void OnTutorialCompleted(TutorialInstance* tutorial);
    void RemoveStarted(TutorialInstance* tutorial);
    static void RecordCompleted(TutorialId id, const std::string& comment);
    static bool SlotHolds(TutorialId id);
    Engine::EventKey ConditionKey() const;

    std::vector<TutorialInstance*> started_;  // entries of loaded_
    std::vector<std::unique_ptr<TutorialInstance>> loaded_;
    // Cleared tutorials live until the next clear: a clear may run inside their calls.
    std::vector<std::unique_ptr<TutorialInstance>> retired_;
    std::vector<std::unique_ptr<TutorialStartTriggerAbstract>> triggers_;
    std::vector<std::unique_ptr<TutorialStartTriggerAbstract>> retiredTriggers_;
    std::vector<std::function<void()>> removers_;
};

}  // namespace Quillory
