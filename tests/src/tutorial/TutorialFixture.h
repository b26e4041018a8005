/*
 * Shared base for the tutorial tests: a signed-in player in a test world, with tutorials whose
 * steps the test plans itself. Define stores a plan and registers a factory entry, Configure sets
 * the entries, and System creates the tutorial system on first use. When a definition builds its
 * steps it leaves pointers to their actions in the fixture, through which Report drives a step;
 * Completions then reads back the commands sent. Plans and configuration therefore belong before
 * the first System call that should see them.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/CoroutineRunner.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TutorialsSlot.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/tasks/GameTaskActionAbstract.h"
#include "support/SentCommands.h"
#include "support/SignedInProgress.h"
#include "support/TestWorld.h"
#include "tutorial/TutorialFactory.h"
#include "tutorial/TutorialModule.h"
#include "tutorial/TutorialStepActionHandler.h"
#include "tutorial/TutorialSystem.h"
#include "tutorial/TutorialsSettingsStorage.h"

// An action the test reports by hand; its goal can be set as already met.
class ManualAction : public Quillory::GameTaskActionAbstract {
public:
    // Counts calls instead of listening to anything, so progress comes only from Report.
    void Subscribe() override { ++subscribed; }
    void Unsubscribe() override { ++unsubscribed; }
    bool IsAlreadyMet() override { return met; }
    void Report() { AddProgress(1); }
    bool met = false;
    int subscribed = 0;
    int unsubscribed = 0;
};

// How a test definition builds one step.
struct StepPlan {
    // First in the struct, so {"a"} in a test is a plain step of that name with the other fields
    // at their defaults.
    std::string name;
    bool early = false;             // an early-complete action that is met
    bool completesTutorial = false;
    // Negative means no fallback action; 0 or more creates one and is handed to AddStep with it.
    int32_t fallbackStep = -1;      // with a fallback action
};

// A signed-in player with empty slots, the tutorial configuration and the definitions given by
// the test; each definition's actions are kept by tutorial id as the last load built them.
class TutorialFixture : public ::testing::Test {
public:
    using Id = Quillory::TutorialId;
    using Trigger = Quillory::TutorialStartTriggerType;

    // All four vectors are indexed by step. The action pointers do not own: the steps do, so a
    // pointer is good only while the definition that built it lives.
    struct Built {
        std::vector<ManualAction*> complete;
        std::vector<ManualAction*> fallback;
        std::vector<int> actionStarts;  // per step, starts of its step action
        std::vector<int> actionStops;
    };

    class Definition : public Quillory::TutorialStepsBuilder {
    public:
        Definition(TutorialFixture* f, Id id) : f_(f), id_(id) {}
        std::string StepName() const override { return "Test"; }
        void BuildSteps() override {
            auto& built = f_->built[id_];
            // Starts the record over, so after a rebuild no pointers or counts of the earlier
            // steps remain.
            built = Built{};
            const auto& plans = f_->plans[id_];
            // Sized before any step exists, because the handlers below index these vectors without
            // a check.
            built.actionStarts.assign(plans.size(), 0);
            built.actionStops.assign(plans.size(), 0);
            for (size_t i = 0; i < plans.size(); ++i) {
                auto complete = std::make_unique<ManualAction>();
                // The raw pointer is taken before the action is moved into the step; afterwards
                // the local is empty.
                built.complete.push_back(complete.get());
                std::unique_ptr<ManualAction> fallback;
                if (plans[i].fallbackStep >= 0) {
                    fallback = std::make_unique<ManualAction>();
                    built.fallback.push_back(fallback.get());
                } else {
                    // A null placeholder keeps the fallback list in line with the step indexes.
                    built.fallback.push_back(nullptr);
                }
                auto* step = AddStep(std::move(complete), plans[i].name, std::move(fallback), plans[i].fallbackStep);
                if (plans[i].early) {
                    auto early = std::make_unique<ManualAction>();
                    // Set before the step receives it. This action is not recorded in the fixture,
                    // so a test cannot report it.
                    early->met = true;
                    step->SetEarlyCompleteAction(std::move(early));
                }
                step->SetCompletesTutorial(plans[i].completesTutorial);
                // Copied to locals so the handlers hold the fixture and id rather than this
                // definition. They look the record up by id when called, so the counts land in the
                // latest build.
                auto* fixture = f_;
                const Id id = id_;
                step->AddAction(std::make_unique<Quillory::TutorialStepActionHandler>(
                    [fixture, id, i] { ++fixture->built[id].actionStarts[i]; },
                    [fixture, id, i] { ++fixture->built[id].actionStops[i]; }));
            }
        }

    private:
        TutorialFixture* f_;
        Id id_;
    };

    void SetUp() override {
        // Signing in comes first, ahead of the hook and the wiring. A failure here returns from
        // this function only, so a derived SetUp that called it would still carry on.
        ASSERT_TRUE(Testing::SignedInProgress::Start(tw));
        // Progress operations ask this hook whether a match is running; in these tests the answer
        // is no.
        Quillory::ProgressOperations::GetHooks().isMatchRunning = [] { return false; };
        Quillory::TutorialModule::Wire(tw.world());
    }

    // An entry of the configuration; Define gives it a definition of the planned steps.
    static Quillory::TutorialSettings Entry(Id id, Trigger trigger, int32_t order, int32_t priority,
                                            std::vector<std::string> places = {}) {
        Quillory::TutorialSettings s;
        s.TutorialId = id;
        s.StartTriggerType = trigger;
        s._order = order;
        s._priority = priority;
        s.StartPlaces = std::move(places);
        return s;
    }
    void Define(Id id, std::vector<StepPlan> steps) {
        plans[id] = std::move(steps);
        // The factory entry captures the fixture, so it may be called only while the fixture
        // lives. The plan is read when steps are built, so a later Define for the same id takes
        // effect at the next build.
        Quillory::TutorialFactory::Add(id, [this, id] { return std::make_unique<Definition>(this, id); });
    }
    void Configure(std::vector<Quillory::TutorialSettings> entries) {
        // Builds fresh data each time, so a second call replaces the earlier entries rather than
        // adding to them.
        auto data = std::make_shared<Quillory::TutorialsSettingsStorageData>();
        data->config.TutorialsSettings = std::move(entries);
        Quillory::TutorialsSettingsStorage::Set(data);
    }
    Quillory::TutorialSystem& System() {
        // Later calls return the existing instance. StartedIds comes through here too, so it can
        // be the call that creates the system.
        if (!Quillory::TutorialSystem::Instance()) Quillory::TutorialSystem::Init();
        return *Quillory::TutorialSystem::Instance();
    }
    Quillory::TutorialsSlot& Slot() {
        return *Quillory::ProgressSlotRegistry::GetAs<Quillory::TutorialsSlot>(Quillory::ProgressSlotId::Tutorials);
    }
    std::vector<int32_t> StartedIds() {
        std::vector<int32_t> ids;
        for (const auto* t : System().StartedTutorials()) ids.push_back(static_cast<int32_t>(t->Id()));
        return ids;
    }
    // The payloads of the tutorial-completion commands in order.
    std::vector<Engine::Json> Completions() {
        // Keeps only commands with id 80 and returns their payloads, such as {"t": 5, "c":
        // "Force"}.
        std::vector<Engine::Json> out;
        for (const auto& m : Testing::SentCommands::All())
            if (m["id"] == 80) out.push_back(m["p"]);
        return out;
    }
    // Reports the step's completion action, not its fallback. A step that was not built, or an id
    // with no build, makes at() throw.
    void Report(Id id, size_t step) { built[id].complete.at(step)->Report(); }

    Testing::TestWorld tw;
    // An id without a plan reads as an empty list, which builds no steps.
    std::map<Id, std::vector<StepPlan>> plans;
    std::map<Id, Built> built;
};
