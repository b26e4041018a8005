/*
 * Checks where the clans opening level comes from at each stage: before the registry exists, from
 * the shipped document, and from documents delivered later through ConfigSystem. The deliveries
 * build on each other, so their order matters. It sets up its own world because ClansFixture would
 * already have wired the module and delivered a level.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/singletons/Singleton.h"
#include "net/config/ConfigSystem.h"
#include "net/config/RemoteConfigs.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/Resources.h"
#include "social/clans/ClansBalance.h"
#include "social/clans/ClansModule.h"
#include "support/TestWorld.h"

using Quillory::Clans::ClansBalance;

namespace {

TEST(ClansBalanceTest, ReadFromTheClansDocumentWithItsDefault) {
    Testing::TestWorld tw;
    tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
    Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123));
    EXPECT_EQ(ClansBalance::CurrentLevelOpenClans(), 5);  // before the registry exists
    Quillory::ClansModule::Wire(tw.world());
    Core::Singleton<Quillory::RemoteConfigs>::Init();
    EXPECT_EQ(ClansBalance::CurrentLevelOpenClans(), 5);  // the shipped document
    auto deliver = [](const std::string& val) {
        // The document travels as JSON text inside "val", not as a nested object.
        Engine::Json payload = {{"Clans_v_1", {{"val", val}, {"hash", "h"}}}};
        Quillory::ConfigSystem::Instance().OnConfigInfo(&payload);
    };
    deliver(R"({"l": 9})");
    EXPECT_EQ(ClansBalance::CurrentLevelOpenClans(), 9);
    // A valid document without the key brings back the default; it does not keep the 9 delivered
    // before.
    deliver(R"({})");
    EXPECT_EQ(ClansBalance::CurrentLevelOpenClans(), ClansBalance::kDefaultLevelOpenClans);
    // A level that is no number is refused with the tagged error; the value before it stays.
    deliver(R"({"l": "many"})");
    EXPECT_EQ(ClansBalance::CurrentLevelOpenClans(), ClansBalance::kDefaultLevelOpenClans);
    EXPECT_TRUE(tw.HasLine("deserialozation fail, message below"));
}

}  // namespace
