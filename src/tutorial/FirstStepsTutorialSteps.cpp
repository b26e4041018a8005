/*
 * Builds the ordered step list of the first match and holds the callbacks that run when steps
 * start or stop. Each callback drives the match through match_, and several use the step pointers
 * saved in BuildSteps to move the tutorial forward early. The same step can be entered more than
 * once through a fallback, so callbacks reset what a later step may have left on. Watches and
 * delayed actions capture this object, so their handles are kept and stopped with it.
 */
#include "tutorial/FirstStepsTutorialSteps.h"

#include <algorithm>

#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/World.h"
#include "progression/tasks/GameTaskActionTypes.h"
#include "tutorial/LoadGameModeStepAction.h"
#include "tutorial/TutorialInstance.h"
#include "tutorial/TutorialStepActionHandler.h"

namespace Quillory {

namespace {
using T = GameTaskActionType;
using Handler = TutorialStepActionHandler;

// Wraps f as a handler with only the first callback set, the one that runs when the step starts.
std::unique_ptr<Handler> OnStart(std::function<void()> f) { return std::make_unique<Handler>(std::move(f)); }
}  // namespace

// Takes ownership of the match, which must not be null: the callbacks use match_ without testing
// it.
FirstStepsTutorialSteps::FirstStepsTutorialSteps(std::unique_ptr<FirstStepsMatch> match) : match_(std::move(match)) {}

// Routines still pending hold a raw pointer to this object and must not outlive it. With no world,
// or one that is quitting, the runner is left alone.
FirstStepsTutorialSteps::~FirstStepsTutorialSteps() {
    auto* world = Engine::World::CurrentOrNull();
    if (world && !world->IsQuitting()) StopRoutines();
}

std::unique_ptr<GameTaskActionAbstract> FirstStepsTutorialSteps::MakeAction(const GameTaskActionSettings& settings) {
    return GameTaskActionTypes::CreateDefault(settings);
}

// Argument order matters: a Wait passes two zeros before its seconds, while a count or a target
// number goes first or second. Goes through MakeAction, so an override there affects each step
// built here.
std::unique_ptr<GameTaskActionAbstract> FirstStepsTutorialSteps::Action(GameTaskActionType type, int32_t needed,
                                                                        int32_t intParam, float seconds) {
    GameTaskActionSettings settings;
    settings.Type = type;
    settings._neededCount = needed;
    settings._intParam = intParam;
    settings.FloatParam = seconds;
    return MakeAction(settings);
}

bool FirstStepsTutorialSteps::Running() const { return Tutorial() && Tutorial()->IsRunning(); }

// Does nothing once the tutorial has stopped, or when the target is null because BuildSteps has
// not run or AddStep returned no step.
void FirstStepsTutorialSteps::JumpTo(TutorialFlow* step) {
    if (Running() && step) Tutorial()->SetCurrentStep(step);
}

// Finished handles stay in delays_ until the next After call, so the vector's size would
// overcount.
size_t FirstStepsTutorialSteps::PendingDelays() const {
    return static_cast<size_t>(std::count_if(delays_.begin(), delays_.end(), [](const auto& h) { return h.IsRunning(); }));
}

// A delayed action acts only while the tutorial still runs; finished handles are dropped.
void FirstStepsTutorialSteps::After(float seconds, std::function<void()> action) {
    std::erase_if(delays_, [](const Engine::RoutineHandle& h) { return !h.IsRunning(); });
    // Running is tested when the delay ends, not when it is scheduled, so an action queued before
    // the tutorial stopped is dropped.
    delays_.push_back(::Core::CoroutineRunner::RunAfterDelay(seconds, [this, action = std::move(action)] {
        if (Running()) action();
    }));
}

void FirstStepsTutorialSteps::StopRoutines() {
    ::Core::CoroutineRunner::StopAndClear(mobsWatch_);
    ::Core::CoroutineRunner::StopAndClear(trainerWatch_);
    for (auto& h : delays_) ::Core::CoroutineRunner::StopAndClear(h);
    delays_.clear();
}

// The order of the AddStep calls is the order of play. The four saved pointers are jump targets
// and stay null until this has run.
void FirstStepsTutorialSteps::BuildSteps() {
    auto selection = std::make_shared<Modes::GameModeSlotInfo>();
    selection->GameMode = Match::GameMode::FirstStepsTutorial;
    selection->Map = kMap;
    if (auto* step = AddStep(Action(T::StartRound))) {
        step->AddAction(OnStart([this] { match_->SelectCharacter(kCharacter); }));
        step->AddAction(std::make_unique<LoadGameModeStepAction>(selection, true));
    }
    AddStep(Action(T::Wait, 0, 0, 1.0f));
    if (auto* step = AddStep(Action(T::CollectPickable, 3, kGemTutor), "CollectGems")) step->AddAction(OnStart([this] { OnCollectGems(); }));
    // The joystick hint enabled in OnCollectGems stays on through this step too; the handler's
    // second callback turns it off when the step stops.
    if (auto* step = AddStep(Action(T::GetTargetOrKillMob, 0, 1), "GoToMobs")) {
        step->AddAction(std::make_unique<Handler>(nullptr, [this] { match_->DisableJoystickHint(); }));
        step->AddAction(OnStart([this] { OnGoToMobs(); }));
    }
    // Index of the step n places before the one being added, because arguments are evaluated
    // before AddStep grows the list. Starting from an empty list, KillMobs is added at size 4, so
    // back(1) is 3, GoToMobs. UseAbility at 11 with back(1) and DamageTrainer at 12 with back(2)
    // both give 10, GoToTrainer. Inserting a step between these pairs means changing the offsets.
    const auto back = [this](int32_t n) { return static_cast<int32_t>(Steps().size()) - n; };
    if (auto* step = AddStep(Action(T::KillMob, 1), "KillMobs", Action(T::GetTarget, 0, 4), back(1)))
        step->AddAction(OnStart([this] { OnKillMobs(); }));
    if ((mobsClearedStep_ = AddStep(Action(T::Wait, 0, 0, 1.0f)))) mobsClearedStep_->AddAction(OnStart([this] { OnMobsCleared(); }));
    AddStep(Action(T::Wait, 0, 0, 1.5f));
    // A zero wait completes at once; the step exists to run OnSecondWave before the kill count of
    // the next step begins.
    if (auto* step = AddStep(Action(T::Wait, 0, 0, 0.0f))) step->AddAction(OnStart([this] { OnSecondWave(); }));
    if (auto* step = AddStep(Action(T::KillMob, 3), "KillMobs2")) step->AddAction(OnStart([this] { match_->PrepareSecondWave(); }));
    if (auto* step = AddStep(Action(T::Wait, 0, 0, 1.0f))) step->AddAction(OnStart([this] { OnSecondWaveCleared(); }));
    if (auto* step = AddStep(Action(T::GetTarget, 0, 1), "GoToTrainer")) step->AddAction(OnStart([this] { OnGoToTrainer(); }));
    if ((useAbilityStep_ = AddStep(Action(T::UseAbility), "UseAbility", Action(T::GetTarget, 0, 0), back(1))))
        useAbilityStep_->AddAction(std::make_unique<Handler>([this] { OnUseAbility(); }, [this] { OnUseAbilityStopped(); }));
    if ((damageTrainerStep_ = AddStep(Action(T::DamagePlayer), "DamageTrainer", Action(T::GetTarget, 0, 0), back(2))))
        damageTrainerStep_->AddAction(OnStart([this] { OnDamageTrainer(); }));
    if ((killTrainerStep_ = AddStep(Action(T::KillPlayer), "KillTrainer"))) killTrainerStep_->AddAction(OnStart([this] { OnKillTrainer(); }));
    if (auto* step = AddStep(Action(T::Wait, 0, 0, 0.1f))) step->AddAction(OnStart([this] { match_->HideTip(); }));
}

void FirstStepsTutorialSteps::OnCollectGems() {
    match_->ShowTip("key_0000");
    match_->EnableJoystickHint(1.0f);
    match_->ApplyPlayerDebuffs();
}

// Also entered again as the fallback of KillMobs, so a watch left from that step is stopped first.
// With 4 mobs the step goes on; with 3 or fewer it jumps ahead and leaves the hints untouched.
void FirstStepsTutorialSteps::OnGoToMobs() {
    ::Core::CoroutineRunner::StopAndClear(mobsWatch_);
    if (match_->MobCount() <= kMobsLeftToGoOn) {
        JumpTo(mobsClearedStep_);
        return;
    }
    match_->SetShootingReminder(false);
    match_->SetBlinking(true);
    match_->ShowTip("key_0003");
}

void FirstStepsTutorialSteps::OnKillMobs() {
    if (match_->MobCount() <= kMobsLeftToGoOn) {
        JumpTo(mobsClearedStep_);
        return;
    }
    match_->SetShootingReminder(true);
    match_->SetGeniusHandlerEnabled(true);
    match_->ShowTip("key_0004");
    // Started last: a watch that is over at once leaves the step when this one's work is done.
    if (!mobsWatch_.IsRunning()) {
        // A missing registry counts as the fight being over.
        mobsWatch_ = ::Core::CoroutineRunner::RunWhen(
            [this] { return !Running() || !match_->HasTargets() || match_->MobCount() <= kMobsLeftToGoOn; },
            [this] {
                // Cleared before the jump because OnMobsCleared stops mobsWatch_, which would
                // otherwise still be the routine making this call.
                mobsWatch_ = Engine::RoutineHandle();
                JumpTo(mobsClearedStep_);
            });
    }
}

// KillMobs can also complete through its own kill count while the watch is running. Left alive,
// that watch would later jump the tutorial back to this step.
void FirstStepsTutorialSteps::OnMobsCleared() {
    ::Core::CoroutineRunner::StopAndClear(mobsWatch_);
    match_->SetShootingReminder(false);
    match_->HideTip();
    match_->ShowUnique("autoshoot_text", false);
    match_->DeactivateDoor("trap-0");
    After(1.0f, [this] { match_->ShowAll("collidersAfterMKilled", false); });
    match_->ShowUnique("bridgeAnimation", true);
}

void FirstStepsTutorialSteps::OnSecondWave() {
    match_->ShowTip("key_0005");
    const int32_t mobs = match_->MobCount();
    // Mobs wake one by one: index 0 after 0.9 seconds, 1 after 1.2, 2 after 1.5. The index is
    // captured by value, and with no mobs nothing is scheduled.
    for (int32_t i = 0; i < mobs; ++i) After(static_cast<float>(i + 3) * 0.3f, [this, i] { match_->ActivateMob(i); });
}

void FirstStepsTutorialSteps::OnSecondWaveCleared() {
    match_->DeactivateDoor("trap-2");
    match_->SetGeniusHandlerEnabled(false);
}

// Called from two steps, but one running watch is enough. Unlike the mob watch, it ends without a
// jump when the targets are missing.
void FirstStepsTutorialSteps::StartTrainerWatch() {
    if (trainerWatch_.IsRunning()) return;
    trainerWatch_ = ::Core::CoroutineRunner::RunWhen(
        [this] { return !Running() || !match_->HasTargets() || match_->AnyBotHurt(); },
        [this] {
            // Cleared first for the same reason as the mob watch: OnKillTrainer stops
            // trainerWatch_.
            trainerWatch_ = Engine::RoutineHandle();
            if (match_->HasTargets()) JumpTo(killTrainerStep_);
        });
}

// The trainer watch starts last here and in DamageTrainer: a trainer already hurt moves on once the
// step's own work is done.
void FirstStepsTutorialSteps::OnGoToTrainer() {
    // UseAbility and DamageTrainer fall back to this step, so their message is taken down. This
    // and HideTip come before the jump, so they cannot undo what OnUseAbility shows.
    match_->SetAbilityStepMessage(false);
    const bool hasTarget = match_->LocalPlayerHasTarget();
    match_->HideTip();
    if (hasTarget) {
        JumpTo(useAbilityStep_);
    } else {
        match_->ShowTip("key_0007");
        match_->FocusCameraOnTrainer();
    }
    // Runs on both branches, even after the jump, and again on each return to this step.
    match_->HealLocalPlayer(kTrainerHeal);
    StartTrainerWatch();
}

// DamageTrainer shows no tip of its own, so both paths here show the one that stays up during it.
// If the ability is already active, nothing is granted.
void FirstStepsTutorialSteps::OnUseAbility() {
    if (match_->IsAbilityActive()) {
        JumpTo(damageTrainerStep_);
        match_->ShowTip("key_0008");
        return;
    }
    match_->SetAbilityStepMessage(true);
    match_->ShowTip("key_0008");
    After(1.5f, [this] { match_->GrantAbility(); });
    match_->AddAbilityDamageEffect();
}

void FirstStepsTutorialSteps::OnUseAbilityStopped() {
    match_->ShowAll("tutorial_ability_finger", false);
    match_->ShowUnique("labelUseAbility", false);
}

// If the watch from OnGoToTrainer is still running, the second call changes nothing; if it has
// ended, a new one starts.
void FirstStepsTutorialSteps::OnDamageTrainer() {
    match_->SetAbilityStepMessage(false);
    StartTrainerWatch();
}

// Reached by the watch or by DamageTrainer completing; in the second case the watch must stop, or
// the hurt trainer would make it jump here again.
void FirstStepsTutorialSteps::OnKillTrainer() {
    ::Core::CoroutineRunner::StopAndClear(trainerWatch_);
    match_->ShowTip("key_0010");
    match_->ActivateWeakenedBots();
}

}  // namespace Quillory
