/*
 * Covers the stored push token record, the decision whether it is still current, the conversion
 * data turned into a server message, and the thin tracking and ads bindings, all without a server.
 * A record is written as text by TokenMetadata, kept per player by TokenMetadataStore and parsed
 * again when its freshness is judged. The store and the attribution manager both keep their data
 * in PrefsStorage, and the fixture sets up the storage before each test.
 */
#include <gtest/gtest.h>

#include "analytics/outside/ArgumentMissingError.h"
#include "analytics/outside/AttributionManager.h"
#include "analytics/outside/TokenMetadata.h"
#include "analytics/outside/TokenMetadataStore.h"
#include "analytics/outside/UAds.h"
#include "analytics/outside/IDFAPermissionsPlugin.h"
#include "core/platform/PlayerIdentity.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/services/NativeAds.h"
#include "support/TestWorld.h"

namespace {

using namespace Quillory::Analytics;
using Engine::DateTime;
using Engine::DateTimeKind;

class PushTokenAndAttribution : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed install time gives the same storage key on every run. The tests that save
        // records or conversion data depend on this step.
        ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(5)));
        tw.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
    }
    Testing::TestWorld tw;
    // Two days after this moment is 1 January 2027, so the age checks also cross a month and a
    // year end.
    const DateTime t0{2026, 12, 30, 10, 0, 0, 0, DateTimeKind::Utc};
};

TEST_F(PushTokenAndAttribution, TheRecordsTextKeepsItsSpacingEscapesItsValuesAndReadsBack) {
    // The quote in the id and the backslash in the token are there for the escaping, and the
    // negative time zone for the sign.
    const TokenMetadata record(std::string("p\"1"), std::string("1.0.7"), t0, std::string("en"), -3, std::string("tok\\en"));
    // Compared character by character, including the space after each colon and comma and the date
    // form with its trailing Z.
    EXPECT_EQ(record.ToString(),
              R"({"playerId": "p\"1", "version": "1.0.7", "timestamp": "2026-12-30 10:00:00Z", "language": "en", "timeZone": -3, "token": "tok\\en"})");
    const auto back = TokenMetadata::TryParse(record.ToString());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->PlayerId(), "p\"1");
    EXPECT_EQ(back->Timestamp(), t0);
    EXPECT_EQ(back->TimeZone(), -3);
    EXPECT_EQ(back->TryGetToken(), "tok\\en");
    // Without a token the field is left out entirely and not written as null.
    const TokenMetadata tokenless(std::string("p"), std::string("v"), t0, std::string("de"), 2, std::nullopt);
    EXPECT_EQ(tokenless.ToString().find("token"), std::string::npos);
    // In turn: empty text, an array instead of an object, missing fields, a date that cannot be
    // read, and a time zone that is no number. Each gives an empty result and no exception.
    for (const char* bad : {"", "[]", "{\"playerId\": \"p\"}", R"({"playerId": "p", "version": "v", "timestamp": "soon", "language": "en", "timeZone": 1})",
                            R"({"playerId": "p", "version": "v", "timestamp": "2026-12-30 10:00:00Z", "language": "en", "timeZone": "x"})"}) {
        EXPECT_FALSE(TokenMetadata::TryParse(bad).has_value()) << bad;
    }
    // A number written as text still reads.
    EXPECT_TRUE(TokenMetadata::TryParse(R"({"playerId": 5, "version": "v", "timestamp": "2026-12-30 10:00:00Z", "language": "en", "timeZone": "2"})"));
    try {
        // The first argument is the missing one, so the constructor must throw before FAIL is
        // reached.
        TokenMetadata(std::nullopt, std::string("v"), t0, std::string("en"), 0, std::nullopt);
        FAIL();
    } catch (const ArgumentMissingError& e) {
        EXPECT_EQ(e.ParamName(), "playerId");
    }
}

TEST_F(PushTokenAndAttribution, ARecordIsUpToDateUntilTwoDaysOrAnotherVersionLanguageOrTimeZone) {
    // The baseline for every case: version 1.0.7, language en, zone 3, saved at t0.
    TokenMetadataStore::Save("p1", TokenMetadata(std::string("p1"), std::string("1.0.7"), t0, std::string("en"), 3, std::string("t")));
    struct Case {
        const char* name;
        DateTime now;
        const char* version;
        const char* language;
        int32_t zone;
        bool upToDate;
        // The name of the first check that failed, or empty when the record is current.
        const char* reason;
    };
    // The two-day limit is inclusive: 172799 seconds after t0 the record still counts, at 172800
    // it is stale. The row that differs in everything reports only the timestamp, so the age is
    // judged first. EN against en is no difference.
    const Case cases[] = {
        {"same", t0.AddSeconds(3600), "1.0.7", "en", 3, true, ""},
        {"just under two days", t0.AddSeconds(2 * 86400 - 1), "1.0.7", "en", 3, true, ""},
        {"two days", t0.AddDays(2), "1.0.7", "en", 3, false, "timestamp"},
        {"age before version", t0.AddDays(3), "1.0.8", "de", 1, false, "timestamp"},
        {"version", t0, "1.0.8", "en", 3, false, "version"},
        {"language case", t0, "1.0.7", "EN", 3, true, ""},
        {"time zone", t0, "1.0.7", "en", 4, false, "timeZone"},
        {"language", t0, "1.0.7", "de", 3, false, "language"},
    };
    for (const auto& c : cases) {
        const auto check = TokenMetadataStore::IsUpToDate("p1", c.version, c.now, c.language, c.zone);
        EXPECT_EQ(check.upToDate, c.upToDate) << c.name;
        EXPECT_EQ(check.reason, c.reason) << c.name;
    }
    // A player without a record and a record that cannot be parsed give the same reason, so
    // callers cannot tell the two apart by it.
    EXPECT_EQ(TokenMetadataStore::IsUpToDate("nobody", "1.0.7", t0, "en", 3).reason, "TryParse");
    Quillory::PrefsStorage::Instance().SetString(std::string(TokenMetadataStore::KeyPrefix) + "p2", "{broken");
    EXPECT_EQ(TokenMetadataStore::IsUpToDate("p2", "1.0.7", t0, "en", 3).reason, "TryParse");
    // A null player id is a caller's error and throws, unlike a missing record.
    EXPECT_THROW(TokenMetadataStore::IsUpToDate(nullptr, "1.0.7", t0, "en", 3), ArgumentMissingError);
    TokenMetadataStore::Delete("p1");
    EXPECT_FALSE(TokenMetadataStore::TryLoad("p1").has_value());
}

TEST_F(PushTokenAndAttribution, LanguagesAreCutAtTheirFirstHyphenUnlessItLeads) {
    // Only the first hyphen counts, so zh-Hant-TW becomes zh. A hyphen at position 0 would leave
    // nothing in front of it, so -x stays whole. Empty text is returned as it is, whereas a
    // missing value throws.
    const std::pair<const char*, const char*> cases[] = {{"pt-BR", "pt"}, {"en-GB", "en"}, {"de", "de"}, {"-x", "-x"}, {"", ""}, {"zh-Hant-TW", "zh"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(TokenMetadataStore::NormalizeLanguage(std::string(in)), out) << in;
    EXPECT_THROW(TokenMetadataStore::NormalizeLanguage(std::nullopt), ArgumentMissingError);
}

TEST_F(PushTokenAndAttribution, ConversionDataBecomeTheSourceMessageWithTheirNonEmptyKnownFields) {
    // The sample mixes the kinds of field the builder must tell apart: filled, empty, null,
    // numeric and unknown.
    const auto payload = AttributionManager::BuildPayload(
        R"({"af_status":"Non-organic","media_source":"ads","campaign":"","af_ad_id":null,"click_time":12,"extra":"x","idfa":"AAAA"})");
    ASSERT_TRUE(payload.has_value());
    EXPECT_EQ((*payload)["platform"], "1");
    EXPECT_EQ((*payload)["af_status"], "Non-organic");
    // The number 12 in the input becomes text in the message.
    EXPECT_EQ((*payload)["click_time"], "12");
    EXPECT_EQ((*payload)["idfa"], "AAAA");
    EXPECT_FALSE(payload->contains("campaign"));
    EXPECT_FALSE(payload->contains("af_ad_id"));
    // A field outside the known set is not copied under its own name, but the message also carries
    // raw_conversion_data.
    EXPECT_FALSE(payload->contains("extra"));
    EXPECT_TRUE(payload->contains("raw_conversion_data"));
    // Valid JSON that is not an object is refused like text that is no JSON at all.
    EXPECT_FALSE(AttributionManager::BuildPayload("[1,2]").has_value());
    EXPECT_FALSE(AttributionManager::BuildPayload("not json").has_value());
}

TEST_F(PushTokenAndAttribution, ConversionDataBeforeSignInAreKeptAndNothingIsSent) {
    // The identity is available here, so the refusal further down comes from the missing socket
    // and not from a missing player.
    Core::PlayerIdentity::SetSource([] { return std::string("p1"); });
    auto& manager = AttributionManager::Instance();
    manager.OnReceivedConversionData(nullptr, "  ");
    EXPECT_TRUE(tw.HasLine("[AttributionManager.OnReceivedConversionData] e: IsNullOrWhiteSpace"));
    manager.OnReceivedConversionData(nullptr, R"({"af_status":"Organic"})");
    // Kept word for word under a key without a player id, so data that arrive before sign-in are
    // not lost.
    EXPECT_EQ(Quillory::PrefsStorage::Instance().GetStringOrEmpty(AttributionManager::ReceivedKey), R"({"af_status":"Organic"})");
    // Authorised without a socket: refused, nothing confirmed for the player.
    manager.OnAuthorized();
    EXPECT_TRUE(tw.HasLine("[AttributionManager.SendConversionDataIfNeeded] webSocketManager: null"));
    EXPECT_FALSE(Quillory::PrefsStorage::Instance().HasString(std::string(AttributionManager::SentKeyPrefix) + "p1"));
}

TEST_F(PushTokenAndAttribution, TheAndroidTrackingBindingAsksNothingAndTheAdsBindingFailsOnAMissingFunction) {
    EXPECT_FALSE(IDFAPermissionsPlugin::IsAuthorized());
    IDFAPermissionsPlugin::RequestPermissionForIDFA();
    // Still false after the request, so asking changes nothing on this platform.
    EXPECT_FALSE(IDFAPermissionsPlugin::IsAuthorized());
    EXPECT_FALSE(IDFAPermissionsPlugin::CanShowIDFADialog());
    auto& ads = Services::NativeAds::Current();
    EXPECT_EQ(UAds::IsReady(), 1);
    EXPECT_EQ(UAds::IsReady(), 1);
    EXPECT_EQ(ads.lookups, std::vector<std::string>{"IsReady"});  // looked up once, kept
    // Removed before its first use. A function already looked up is kept, as IsReady shows, so the
    // lookup has to happen after this line for the failure to appear.
    ads.functions.erase("GetPlacementState");
    EXPECT_THROW(UAds::GetPlacementState(), NotSupportedError);
}

}  // namespace
