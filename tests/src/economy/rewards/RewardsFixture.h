/*
 * Builds the world for the reward tests in an order that matters: config value types are
 * registered before RemoteConfigs is initialized, the settings hook is set before
 * TokensManager::Initialize, and the obtainer exists before the first cat is granted, so it can
 * react to that grant.
 */
#pragma once
#include <filesystem>
#include <string>

#include "../../progress/InventoryFixture.h"
#include "core/singletons/Singleton.h"
#include "economy/TokensManager.h"
#include "economy/rewards/NewCatObtainerController.h"
#include "economy/rewards/TrophiesRewardTable.h"
#include "modes/ModeTokensRewardsConfig.h"
#include "net/config/ConfigSystem.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progress/player/MyPlayerInfo.h"

// The inventory world with the cat ranks 10/30/60 trophies (rank 4 the last), the reward documents
// delivered as the test gives them, the new-cat obtainer and Bomber as the selected cat.
class RewardsFixture : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        balance.ranks->maxRank = 4;
        // Pairs of a rank and the trophies that end it: 10 trophies lead to rank 2, and 65 pass
        // both 30 and 60 and lead to rank 4, where maxRank stops the climb.
        balance.ranks->ranks.parameters = {{1, 10}, {2, 30}, {3, 60}, {4, 100}};
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        using Quillory::RemoteConfigs;
        RemoteConfigs::SetValueType<Quillory::Modes::ModeTokensRewardsConfig>(RemoteConfigs::Row::BattleRewardTokens);
        RemoteConfigs::SetValueType<Quillory::TrophiesRewardTable>(RemoteConfigs::Row::BattleRewardConfig);
        Core::Singleton<RemoteConfigs>::Init();
        // Reads limit when called, so a derived fixture's value is used.
        Quillory::TokensManager::GetHooks().settings = [this] {
            return Quillory::TokensManager::Settings{limit, 3600, 20};
        };
        Quillory::TokensManager::Initialize();
        tw.world().CreateGameObject("obtainer")->AddComponent<Quillory::NewCatObtainerController>();
        Inv().Obtain(Ref(kCat), nullptr, Quillory::ItemObtainSource::Dev);
        Quillory::Player::MyPlayerInfo::SetSelectedCharacter("Bomber");
    }
    void Deliver(const std::string& name, const Engine::Json& doc) {
        // The document travels as a string, and the counter gives each delivery a new hash, "h1",
        // then "h2".
        const Engine::Json payload{{name + "_v_1", {{"val", doc.dump()}, {"hash", "h" + std::to_string(++deliveries)}}}};
        Quillory::ConfigSystem::Instance().OnConfigInfo(&payload);
    }
    int32_t Trophies() { return Count(7003, kCat); }
    int32_t Rank() { return Count(2003, kCat); }

    int32_t limit = 200;
    int deliveries = 0;
};
