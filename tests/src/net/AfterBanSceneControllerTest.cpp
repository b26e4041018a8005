/*
 * Exercises the after-ban wipe and the sign-in hooks that read its results. The first test fills
 * the stores and the proposed identity, adds the component and compares what survives; it then
 * calls the registered hooks by hand through SignInNeighbours, as a sign-in would. The second runs
 * the same hooks with no ban recorded. Both initialise Storager before touching any stored entry.
 */
#include <gtest/gtest.h>

#include "net/AfterBanSceneController.h"
#include "net/AuthorizationManager.h"
#include "net/IdentitySwitch.h"
#include "net/SignInNeighbours.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/TestWorld.h"

using Quillory::AfterBanSceneController;

namespace {

TEST(AfterBanSceneControllerTest, WipeKeepsOnlyTheCredentialsAndTheUnbanEntries) {
    Testing::TestWorld tw;
    ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123)));
    auto& prefs = Quillory::PrefsStorage::Instance();
    auto& n = Quillory::SignInNeighbours::Current();
    // This id ends up under kAccountCreatedKey, while the banned pair is taken from
    // IdentitySwitch.
    n.localPlayerId = [] { return std::string("p-own"); };
    int reloads = 0;
    n.reloadProgressSlots = [&] { ++reloads; };
    Quillory::AuthorizationManager::Instance().SetSecret("s3cret");
    Quillory::IdentitySwitch::SetProposed(std::string("p-reply"), std::string("h-reply"));
    prefs.SetString("settings.music", "0.5");
    prefs.SetInt32("localMultyKey", 2);
    Engine::PlayerPrefs::Current().SetString("new_version_images", "[]");

    // Adding the component runs the whole wipe; no frame is stepped before the checks.
    Engine::GameObject::Create("AfterBan")->AddComponent<AfterBanSceneController>();
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(prefs.HasString("settings.music"));
    EXPECT_FALSE(prefs.HasInt32("localMultyKey"));
    EXPECT_EQ(prefs.GetStringOrEmpty(AfterBanSceneController::kAccountCreatedKey), "p-own");
    EXPECT_EQ(prefs.GetStringOrEmpty(Quillory::AuthorizationManager::kSecretKey), "s3cret");
    EXPECT_EQ(prefs.GetInt32OrDefault(AfterBanSceneController::kUnbanKey, 0), 1);
    EXPECT_EQ(AfterBanSceneController::BannedId(), "p-reply");
    EXPECT_EQ(AfterBanSceneController::BannedHash(), "h-reply");
    // The entry written straight to PlayerPrefs has no check of its own, so this total is what
    // proves it went too.
    EXPECT_EQ(Engine::PlayerPrefs::Current().Count(), 5u);  // nothing else is left

    // The next HTTP sign-in takes the flag, whatever its outcome, and asks with the banned identity.
    AfterBanSceneController::RegisterSignInHooks();
    ASSERT_TRUE(n.takeAutoUnban());
    EXPECT_EQ(n.bannedIdentity(), std::make_pair(std::string("p-reply"), std::string("h-reply")));
    EXPECT_FALSE(n.takeAutoUnban());
    // The default of -1 tells a stored 0 from an absent key: taking the flag overwrites it instead
    // of deleting it.
    EXPECT_EQ(prefs.GetInt32OrDefault(AfterBanSceneController::kUnbanKey, -1), 0);
}

TEST(AfterBanSceneControllerTest, AbsentBannedEntriesFallBackToTheLastReply) {
    Testing::TestWorld tw;
    ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123)));
    AfterBanSceneController::RegisterSignInHooks();
    EXPECT_FALSE(Quillory::SignInNeighbours::Current().takeAutoUnban());
    Quillory::IdentitySwitch::SetProposed(std::string("p2"), std::string("h2"));
    // BannedId itself reports the absence; the fallback to the proposed pair happens in the
    // bannedIdentity hook.
    EXPECT_EQ(AfterBanSceneController::BannedId(), std::nullopt);
    EXPECT_EQ(Quillory::SignInNeighbours::Current().bannedIdentity(), std::make_pair(std::string("p2"), std::string("h2")));
}

}  // namespace
