#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "progression/tasks/GameTaskActionSettings.h"
#include "tutorial/FirstStepsMatch.h"
#include "tutorial/TutorialStepsBuilder.h"

namespace Quillory {

// The new player's first match in fifteen steps: the character and the match load, gems, the first
// mobs, a second wave, the trainer, the ability, and the trainer's defeat. Callbacks jump ahead when
// the player already is; two watch routines end the first fight and move to the kill on the first
// damage to the trainer. Routines and delayed actions end with the tutorial: they act only while it
// runs and stop with this definition.
class FirstStepsTutorialSteps : public TutorialStepsBuilder {
public:
    static constexpr const char* kCharacter = "Archer";
    static constexpr const char* kMap = "Tutorial";
    static constexpr int32_t kGemTutor = 4;
    static constexpr int32_t kMobsLeftToGoOn = 3;
    static constexpr float kTrainerHeal = 100000.0f;

    explicit FirstStepsTutorialSteps(std::unique_ptr<FirstStepsMatch> match);
    ~FirstStepsTutorialSteps() override;

    // Not reported under a definition name: every step has its own name or none.
    std::string StepName() const override { return "FirstSteps"; }
    void BuildSteps() override;

    bool IsMobsWatchRunning() const { return mobsWatch_.IsRunning(); }
    bool IsTrainerWatchRunning() const { return trainerWatch_.IsRunning(); }
    size_t PendingDelays() const;

protected:
    // Where the steps' completion and fallback actions come from.
    virtual std::unique_ptr<GameTaskActionAbstract> MakeAction(const GameTaskActionSettings& settings);

private:
    std::unique_ptr<GameTaskActionAbstract> Action(GameTaskActionType type, int32_t needed = 0, int32_t intParam = 0,
                                                   float seconds = 0.0f);
    bool Running() const;
    void JumpTo(TutorialFlow* step);
    void After(float seconds, std::function<void()> action);
    void StopRoutines();
    void StartTrainerWatch();

    void OnCollectGems();
    void OnGoToMobs();
    void OnKillMobs();
    void OnMobsCleared();
    void OnSecondWave();
    void OnSecondWaveCleared();
    void OnGoToTrainer();
    void OnUseAbility();
    void OnUseAbilityStopped();
    void OnDamageTrainer();
    void OnKillTrainer();

    std::unique_ptr<FirstStepsMatch> match_;
    Engine::RoutineHandle mobsWatch_;
    Engine::RoutineHandle trainerWatch_;
    std::vector<Engine::RoutineHandle> delays_;
    TutorialFlow* mobsClearedStep_ = nullptr;
    TutorialFlow* useAbilityStep_ = nullptr;
    TutorialFlow* damageTrainerStep_ = nullptr;
    TutorialFlow* killTrainerStep_ = nullptr;
};

}  // namespace Quillory
