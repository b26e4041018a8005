/*
 * Runs the shipped documents through the typed readers of the progress code and tests which
 * numbers their fields accept. Read builds a RemoteConfig for one id, which takes a usable stored
 * copy or else the shipped text. The deliver lambda hands a document to the config system, which
 * stores it and updates the readers alive at that time. Readers that were alive during a delivery
 * and readers built after it are checked separately, because they reach their value by different
 * paths.
 */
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
        // Records the failure but still returns the config, so callers must assert Value() before
        // they use it.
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
    // Covers the six values that are dereferenced below; the others were already checked inside
    // Read.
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

namespace {

// Numbers a reader's field cannot hold exactly: the document is refused and the value in hand kept,
// both for a delivery and for an unreadable stored copy (which falls back to the shipped text).
TEST_F(ReadersTest, ANumberOutsideItsFieldsRangeRefusesTheDocument) {
    auto deliver = [](const std::string& name, const std::string& val) {
        Engine::Json payload = {{name, {{"val", val}, {"hash", "h"}}}};
        Quillory::ConfigSystem::Instance().OnConfigInfo(&payload);
    };
    // Five ways to miss an int32 field, whose range is -2147483648 to 2147483647: far too large,
    // too large in exponent form, too large as a plain integer, one below the minimum, and in
    // range but not whole.
    const char* abilitiesDocs[] = {
        R"({"parameters":{"a":{"b":1e21}}})", R"({"parameters":{"a":{"b":3e9}}})",
        R"({"parameters":{"a":{"b":3000000000}}})", R"({"parameters":{"a":{"b":-2147483649}}})",
        R"({"parameters":{"a":{"b":2.5}}})",
    };
    for (const char* doc : abilitiesDocs) {
        SCOPED_TRACE(doc);
        // From the second pass on, the stored copy is the bad document of the pass before, so this
        // reader has already fallen back to the shipped text.
        auto abilities = Read<Quillory::InGameAbilitiesConfig>(ConfigId::AbilitiesInfo);
        ASSERT_NE(abilities->Value(), nullptr);
        const int32_t price = abilities->Value()->Price("ConeShoot");
        // Building the reader may have logged the same kind of error. Clearing here makes the line
        // found below belong to this delivery.
        tw.ClearLogs();
        deliver("AbilitiesInfo_v_1", doc);
        EXPECT_EQ(abilities->Value()->Price("ConeShoot"), price);
        // "a" occurs only in the delivered document, so its absence shows that nothing of it was
        // applied.
        EXPECT_EQ(abilities->Value()->Find("a"), nullptr);
        EXPECT_TRUE(tw.HasLineContaining("Error on parsing AbilitiesInfo_v_1 config"));
        // The stored copy is that document now: a new reader falls back to the shipped text.
        auto fresh = Read<Quillory::InGameAbilitiesConfig>(ConfigId::AbilitiesInfo);
        ASSERT_NE(fresh->Value(), nullptr);
        EXPECT_EQ(fresh->Value()->Price("ConeShoot"), price);
    }
    // Whole numbers within range still read, written in any JSON form.
    deliver("AbilitiesInfo_v_1", R"({"parameters":{"a":{"Price":2.0e3,"Damage":-2147483648}}})");
    auto abilities = Read<Quillory::InGameAbilitiesConfig>(ConfigId::AbilitiesInfo);
    EXPECT_EQ(abilities->Value()->Price("a"), 2000);
    EXPECT_EQ(abilities->Value()->Damage("a"), INT32_MIN);

    // A floating field takes any finite number within its range.
    auto parameters = Read<Quillory::AbilityParametersTable>(ConfigId::AbilitiesParameters);
    // The first document fails on its key, since "b" is not a level number; the same 1e21 is
    // accepted under "1" below. The other two go beyond the float range of about 3.4e38 in either
    // direction.
    for (const char* doc : {R"({"parameters":{"a":{"b":1e21}}})", R"({"parameters":{"a":{"1":1e39}}})",
                            R"({"parameters":{"a":{"1":-3.5e38}}})"}) {
        SCOPED_TRACE(doc);
        tw.ClearLogs();
        deliver("AbilitiesParameters_v_1", doc);
        EXPECT_EQ(parameters->Value()->Find("a"), nullptr);
        EXPECT_TRUE(tw.HasLineContaining("Error on parsing AbilitiesParameters_v_1 config"));
    }
    // 3000000000 was refused for an integer field above but fits a float. The comparisons allow
    // for rounding, since a float cannot hold 1e21 exactly.
    deliver("AbilitiesParameters_v_1", R"({"parameters":{"a":{"1":1e21,"2":3000000000}}})");
    float value = 0;
    ASSERT_TRUE(parameters->Value()->TryGet("a", 1, value));
    EXPECT_FLOAT_EQ(value, 1e21f);
    ASSERT_TRUE(parameters->Value()->TryGet("a", 2, value));
    EXPECT_FLOAT_EQ(value, 3e9f);
}

}  // namespace
