/*
 * Turns a condition's configured type into a new object of the matching class and hands it to the
 * caller with its settings already passed on. Create does not start the watching; that takes a
 * separate StartWatching call on the result.
 */
#include "tutorial/GameConditionFactory.h"

#include "tutorial/GameConditionCanUpgradeAnyCat.h"
#include "tutorial/GameConditionHasNewCat.h"
#include "tutorial/GameConditionHasNewModes.h"
#include "tutorial/GameConditionHasShopGift.h"
#include "tutorial/GameConditionHasTrophyRoadCatRewards.h"
#include "tutorial/GameConditionHasTrophyRoadModesRewards.h"
#include "tutorial/GameConditionHasTrophyRoadRewards.h"
#include "tutorial/GameConditionLobbyLoaded.h"
#include "tutorial/GameConditionTest.h"

namespace Quillory {

std::unique_ptr<GameConditionAbstract> GameConditionFactory::Create(const GameConditionSettings& settings) {
    std::unique_ptr<GameConditionAbstract> c;
    switch (settings.Type) {
        case GameConditionType::Test: c = std::make_unique<GameConditionTest>(); break;
        case GameConditionType::LobbyLoaded: c = std::make_unique<GameConditionLobbyLoaded>(); break;
        case GameConditionType::HasTrophyRoadRewards: c = std::make_unique<GameConditionHasTrophyRoadRewards>(); break;
        case GameConditionType::HasTrophyRoadCatRewards: c = std::make_unique<GameConditionHasTrophyRoadCatRewards>(); break;
        case GameConditionType::CanUpgradeAnyCat: c = std::make_unique<GameConditionCanUpgradeAnyCat>(); break;
        case GameConditionType::HasNewCat: c = std::make_unique<GameConditionHasNewCat>(); break;
        case GameConditionType::HasShopGift: c = std::make_unique<GameConditionHasShopGift>(); break;
        case GameConditionType::HasTrophyRoadModesReward: c = std::make_unique<GameConditionHasTrophyRoadModesRewards>(); break;
        case GameConditionType::HasNewModes: c = std::make_unique<GameConditionHasNewModes>(); break;
        // None lands here, as does any number outside the enum, which the JSON reader casts as it
        // is: a "Type" of 42 gives nullptr. Callers must therefore test the result before using
        // it.
        default: return nullptr;
    }
    // Reached only with an object, since the default case has already returned. The classes are
    // built without arguments, so this is how they get their settings.
    c->SetSettings(settings);
    return c;
}

}  // namespace Quillory
