/*
 * Checks the stored location, version and device facts, interface scales, the player id and the
 * dictionary caches, with a new TestWorld for each test. Inputs are changed through shared objects
 * and setters, such as the current Android device, so the order of steps within a test matters: a
 * check sees what earlier steps left behind.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/collections/ObjectDictionaryCache.h"
#include "core/collections/StringDictionaryCache.h"
#include "core/platform/AndroidAppInfo.h"
#include "core/platform/OsInfo.h"
#include "core/platform/PlayerIdentity.h"
#include "core/platform/StorePlatform.h"
#include "core/platform/VersionController.h"
#include "core/settings/Defs.h"
#include "core/settings/IPreferenceTexts.h"
#include "platform/engine/Screen.h"
#include "platform/services/AndroidDevice.h"
#include "support/TestWorld.h"

using namespace Core;

namespace {
// Preferences kept in a map. The default is given just for an absent key, so a stored empty text
// comes back empty.
struct MemoryTexts : IPreferenceTexts {
    std::map<std::string, std::string> values;
    bool HasKey(const std::string& k) override { return values.count(k) > 0; }
    std::string GetString(const std::string& k, const std::string& d) override {
        auto it = values.find(k);
        return it == values.end() ? d : it->second;
    }
    void SetString(const std::string& k, const std::string& v) override { values[k] = v; }
};
}  // namespace

TEST(BuildConstants, StoredLocationNeedsBothTextsAndNullLeavesOneAlone) {
    Testing::TestWorld tw;
    MemoryTexts prefs;
    Defs::SetPreferenceTexts(&prefs);
    EXPECT_FALSE(Defs::HasStoredLocation());
    Defs::StoreLocation("DE", "EU");
    EXPECT_TRUE(Defs::HasStoredLocation());
    Defs::StoreLocation("FR", std::nullopt);
    EXPECT_EQ(prefs.values["countryKey"], "FR");
    EXPECT_EQ(prefs.values["continentKey"], "EU");
    // An empty text, unlike nullopt, replaces the stored one. EU is still there, but the empty
    // country is enough to make the location count as missing.
    Defs::StoreLocation("", std::nullopt);
    EXPECT_FALSE(Defs::HasStoredLocation());
}

TEST(BuildConstants, VersionsAndPlatform) {
    Testing::TestWorld tw;
    EXPECT_EQ(VersionController::CurrentVersion().ToString(), "1.0.7");
    // Dereferences the result, so it is just for texts that parse; the malformed ones go to Parse
    // directly.
    auto v = [](const char* t) { return *AppVersionNumber::Parse(t); };
    // Parts compare as numbers, so 1.10 is above 1.9.9, and a missing part ranks below a zero.
    EXPECT_LT(v("1.2"), v("1.2.0"));
    EXPECT_LT(v("1.0.6"), v("1.0.7"));
    EXPECT_GT(v("1.10"), v("1.9.9"));
    EXPECT_FALSE(AppVersionNumber::Parse("1"));
    EXPECT_FALSE(AppVersionNumber::Parse("1.2.3.4.5"));
    EXPECT_FALSE(AppVersionNumber::Parse("1.x"));

    EXPECT_EQ(StorePlatform::Current(), StorePlatform::Store::Play);
    EXPECT_EQ(StorePlatform::TargetPlatform, 11);
    Services::AndroidDevice::Current().versionCode = 1234;
    EXPECT_EQ(VersionController::BuildNumber(), "1234");
    StorePlatform::SetRuntimePlatform(7);  // the editor
    // The device still holds 1234, but in the editor it isn't used.
    EXPECT_EQ(VersionController::BuildNumber(), "0");
    StorePlatform::SetRuntimePlatform(20);
    EXPECT_EQ(StorePlatform::RuntimePlatformCode(), 19);
    EXPECT_EQ(StorePlatform::Current(), StorePlatform::Store::Play);
}

TEST(BuildConstants, AndroidFactsAndTheirFailures) {
    Testing::TestWorld tw;
    auto& dev = Services::AndroidDevice::Current();
    dev.firstInstallTime = 1700000000000;
    auto& info = AndroidAppInfo::Instance();
    EXPECT_EQ(info.PackageName(), "com.quillory.game");
    EXPECT_EQ(info.FirstInstallTime(), 1700000000000);
    EXPECT_EQ(AndroidAppInfo::SdkInt(), 33);
    EXPECT_EQ(OsInfo::OsVersionText(), "33");

    // The failure reaches the caller as 0 and a log line, not as an exception.
    dev.hasPackageInfo = false;
    EXPECT_EQ(info.VersionCode(), 0);
    EXPECT_TRUE(tw.HasLineContaining("Exception in Get_Version_Code: "));
    EXPECT_TRUE(tw.HasLineContaining("getPackageInfo() == null"));
    dev.hasPackageInfo = true;
    EXPECT_EQ(info.VersionCode(), 107);  // read again after a failure

    EXPECT_EQ(info.GetAdvertisingId(), "");
    EXPECT_TRUE(tw.HasLine("Failed to get Android advertising id: adInfo == null"));
    dev.advertisingId = "ad-1";
    EXPECT_EQ(info.GetAdvertisingId(), "ad-1");

    dev.hasBuildVersionClass = false;
    int32_t sdk = -1;
    EXPECT_FALSE(OsInfo::TryGetSdkInt(sdk));
    // It was 33 earlier in this test, so the level is read anew and a failed read gives 0.
    EXPECT_EQ(AndroidAppInfo::SdkInt(), 0);
}

TEST(BuildConstants, UiScalesFollowScreenHeight) {
    Testing::TestWorld tw;
    Engine::Screen::SetResolution(1200, 2400);
    // The height alone counts: 2400 / 1920 = 1.25 and 2400 / 1200 = 2.
    EXPECT_FLOAT_EQ(Defs::UiScaleFor1920(), 1.25f);
    EXPECT_FLOAT_EQ(Defs::UiScaleFor1200(), 2.0f);
    EXPECT_FALSE(Defs::IsOfflineMode());
}

TEST(BuildConstants, PlayerIdentityAndDictionaryCaches) {
    Testing::TestWorld tw;
    std::string id;
    EXPECT_FALSE(PlayerIdentity::TryGetPlayerId(id));
    // Blank text counts as no id, just like having no source.
    PlayerIdentity::SetSource([] { return std::string("  "); });
    EXPECT_FALSE(PlayerIdentity::TryGetPlayerId(id));
    PlayerIdentity::SetSource([] { return std::string("p-17"); });
    EXPECT_TRUE(PlayerIdentity::TryGetPlayerId(id));
    EXPECT_EQ(id, "p-17");

    auto a = StringDictionaryCache::Acquire();
    auto b = StringDictionaryCache::Acquire();
    EXPECT_NE(a.get(), b.get());
    (*b)["k"] = "v";
    // The address is kept because b is moved into Release below. There a goes in first and b takes
    // its place, so the next Acquire returns b's object, with its entry cleared.
    auto* bRaw = b.get();
    StringDictionaryCache::Release(std::move(a));
    StringDictionaryCache::Release(std::move(b));
    auto c = StringDictionaryCache::Acquire();
    EXPECT_EQ(c.get(), bRaw);  // only the last released one is kept
    EXPECT_TRUE(c->empty());
    // Null is accepted, and the next Acquire still gives a usable empty dictionary.
    ObjectDictionaryCache::Release(nullptr);
    EXPECT_TRUE(ObjectDictionaryCache::Acquire()->empty());
}
