#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "net/config/RemoteConfig.h"
#include "progress/config/AbilitiesBelongingToCatsConfig.h"
#include "progress/config/AbilityParametersTable.h"
#include "progress/config/BadWordsConfig.h"
#include "progress/config/CharactersBalanceConfig.h"
#include "progress/config/CharactersInfoConfig.h"
#include "progress/config/CharactersLevelingConfig.h"
#include "progress/config/CharactersRanksConfig.h"
#include "progress/config/InGameAbilitiesConfig.h"
#include "progress/config/MetaUnlockingConfig.h"
#include "progress/config/PlayerLevelingBalance.h"

using Quillory::ConfigId;
using Quillory::RemoteConfig;

namespace {

class ReadersTest : public ConfigFixture {
protected:
    // The shipped document through its typed reader; null when it does not read.
    template <class T>
    std::unique_ptr<RemoteConfig<T>> Read(ConfigId id) {
        auto c = std::make_unique<RemoteConfig<T>>(id, false);
        EXPECT_NE(c->Value(), nullptr) << Quillory::ToString(id);
        return c;
    }
};

TEST_F(ReadersTest, TheShippedDocumentsReadThroughTheBuiltReaders) {
    auto balance = Read<Quillory::CharactersBalanceConfig>(ConfigId::CharactersBalance);
    auto ranks = Read<Quillory::CharactersRanksConfig>(ConfigId::CharactersRanks);
    auto leveling = Read<Quillory::CharactersLevelingConfig>(ConfigId::CharactersLeveling);
    auto info = Read<Quillory::CharactersInfoConfig>(ConfigId::CharactersInfo);
    auto belonging = Read<Quillory::AbilitiesBelongingToCatsConfig>(ConfigId::AbilitiesBelongingToCats);
    auto testBelonging = Read<Quillory::AbilitiesBelongingToCatsConfig>(ConfigId::TestAbilitiesBelongingToCats);
    auto abilities = Read<Quillory::InGameAbilitiesConfig>(ConfigId::AbilitiesInfo);
    auto parameters = Read<Quillory::AbilityParametersTable>(ConfigId::AbilitiesParameters);
    auto player = Read<Quillory::PlayerLevelingBalance>(ConfigId::PlayerLeveling);
    auto meta = Read<Quillory::MetaUnlockingConfig>(ConfigId::MetaUnlocking);
    auto words = Read<Quillory::BadWordsConfig>(ConfigId::BadWords);
    ASSERT_TRUE(balance->Value() && ranks->Value() && leveling->Value() && info->Value() && player->Value() &&
                meta->Value());
    EXPECT_EQ(balance->Value()->Get("Archer").Get(1).ammoSlots, 3);
    EXPECT_EQ(ranks->Value()->maxRank, 10);
    EXPECT_EQ(leveling->Value()->maxLevel, 10);
    EXPECT_EQ(player->Value()->maxLevel, 5);
    EXPECT_EQ(meta->Value()->Get("BP"), 3);
    EXPECT_EQ(info->Value()->parameters.size(), 6u);
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty());
}

}  // namespace
