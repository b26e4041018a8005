/*
 * Maps tutorial ids to functions that build their definitions, and trigger types to new trigger
 * objects. The definition table lives in the current world, and the methods that use it go through
 * S, which puts in the built-in entries before the first lookup or change. Triggers need no table:
 * a switch picks their class.
 */
#include "tutorial/TutorialFactory.h"

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "tutorial/EnterNameTutorialSteps.h"
#include "tutorial/FirstGoBattleTutorial.h"
#include "tutorial/FirstStepsTutorialSteps.h"
#include "tutorial/SceneFirstStepsMatch.h"
#include "tutorial/FirstTrophyRewardTutorial.h"
#include "tutorial/CatTrophyTutorial.h"
#include "tutorial/UpgradeCatTutorial.h"
#include "tutorial/SelectNewCatTutorial.h"
#include "tutorial/TakeShopGiftTutorial.h"
#include "tutorial/AccountLoginTutorial.h"
#include "tutorial/ModesTrophyTutorial.h"
#include "tutorial/SelectModesTutorial.h"
#include "tutorial/TrainingBattleTutorial.h"
#include "tutorial/TutorialInstance.h"
#include "tutorial/TutorialStartTriggerLobbyLoaded.h"
#include "tutorial/TutorialStartTriggerTest.h"
#include "tutorial/TutorialStartTriggerTryLoadLobby.h"

namespace Quillory {

TutorialFactory::Statics& TutorialFactory::S() {
    auto& s = Engine::World::Current().Statics<TutorialFactory>();
    // The flag makes the filling happen once per world, so entries replaced later through Add are
    // not touched again.
    if (!s.filled) {
        s.filled = true;
        // The match object is made inside the function, so each definition gets its own and two
        // never share one.
        s.definitions.emplace(TutorialId::FirstSteps, [] {
            return std::make_unique<FirstStepsTutorialSteps>(std::make_unique<SceneFirstStepsMatch>());
        });
        s.definitions.emplace(TutorialId::TrainingBattle, [] { return std::make_unique<TrainingBattleTutorial>(); });
        s.definitions.emplace(TutorialId::EnterName, [] { return std::make_unique<EnterNameTutorialSteps>(); });
        s.definitions.emplace(TutorialId::FirstGoBattle, [] { return std::make_unique<FirstGoBattleTutorial>(); });
        s.definitions.emplace(TutorialId::FirstTrophyReward, [] { return std::make_unique<FirstTrophyRewardTutorial>(); });
        s.definitions.emplace(TutorialId::CatTrophyReward, [] { return std::make_unique<CatTrophyTutorial>(); });
        s.definitions.emplace(TutorialId::UpgradeCat, [] { return std::make_unique<UpgradeCatTutorial>(); });
        s.definitions.emplace(TutorialId::SelectNewCat, [] { return std::make_unique<SelectNewCatTutorial>(); });
        s.definitions.emplace(TutorialId::TakeShopGift, [] { return std::make_unique<TakeShopGiftTutorial>(); });
        s.definitions.emplace(TutorialId::AccountLogin, [] { return std::make_unique<AccountLoginTutorial>(); });
        s.definitions.emplace(TutorialId::ModesTrophyReward, [] { return std::make_unique<ModesTrophyTutorial>(); });
        s.definitions.emplace(TutorialId::SelectModes, [] { return std::make_unique<SelectModesTutorial>(); });
    }
    return s;
}

// Looks up the maker by the tutorial's id, runs it and links the result to the tutorial. Every
// call builds a new definition, so the caller should keep the one it gets.
std::unique_ptr<TutorialStepsBuilder> TutorialFactory::CreateDefinition(TutorialInstance& tutorial) {
    auto& s = S();
    const auto it = s.definitions.find(tutorial.Id());
    // Add can store an empty function; calling it would throw, so it is treated like a missing
    // entry.
    if (it == s.definitions.end() || !it->second) {
        // None is a normal value for having no tutorial, so it gives null without an error.
        if (tutorial.Id() != TutorialId::None) {
            Engine::Debug::LogError("Tutorial " + TutorialIdName(tutorial.Id()) + " don't have implementation!");
        }
        return nullptr;
    }
    auto definition = it->second();
    // A maker may return null, which is passed on. Otherwise the back pointer is set here, after
    // construction, so a definition's constructor cannot use it.
    if (definition) definition->SetTutorial(&tutorial);
    return definition;
}

std::unique_ptr<TutorialStartTriggerAbstract> TutorialFactory::CreateTrigger(TutorialStartTriggerType type) {
    std::unique_ptr<TutorialStartTriggerAbstract> trigger;
    switch (type) {
        case TutorialStartTriggerType::Test: trigger = std::make_unique<TutorialStartTriggerTest>(); break;
        case TutorialStartTriggerType::TryLoadLobby: trigger = std::make_unique<TutorialStartTriggerTryLoadLobby>(); break;
        case TutorialStartTriggerType::LobbyLoaded: trigger = std::make_unique<TutorialStartTriggerLobbyLoaded>(); break;
        default:
            if (type != TutorialStartTriggerType::None) {
                Engine::Debug::LogError("TutorialStartTriggerType " + TutorialStartTriggerTypeName(type) +
                                        " don't have implementation!");
            }
            // Leaves before the shared step below, so the trigger is not null there.
            return nullptr;
    }
    // Set in one place for all classes, so a new case only has to create its object.
    trigger->SetTriggerType(type);
    return trigger;
}

// Replaces an existing entry. As S fills the table first, an added maker wins over the built-in
// one even when this is the first call in the world.
void TutorialFactory::Add(TutorialId id, Maker maker) { S().definitions[id] = std::move(maker); }

// Tells only that an entry exists; an empty maker counts here too.
bool TutorialFactory::Has(TutorialId id) { return S().definitions.count(id) > 0; }

}  // namespace Quillory
