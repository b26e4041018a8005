/*
 * Checks the stored-value wrappers, the cached properties and the list pool against live storage.
 * Most cases write through one object and read back through a new one with the same key, since a
 * loaded object answers from its own copy and would hide what the store holds. The typed wrappers
 * encode their values as an integer, decimal text or JSON text, and the cases compare that raw
 * form as well. The read before initialisation uses a bare TestWorld, because there the order of
 * reading and initialising is what counts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "StorageFixture.h"
#include "core/collections/ListPool.h"
#include "net/storage/PrefsBoolCachedProperty.h"
#include "net/storage/PrefsFloatCachedProperty.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StoragerIntCachedProperty.h"
#include "net/storage/StoragerJsonObject.h"
#include "net/storage/StoredBool.h"
#include "net/storage/StoredFloat.h"
#include "net/storage/StoredInt.h"
#include "net/storage/StoredJsonValue.h"
#include "net/storage/StoredLong.h"
#include "net/storage/StoredString.h"

using namespace Quillory;

namespace {
// The two conversion functions are found by argument-dependent lookup, so they have to stay in the
// same namespace as Marker.
struct Marker {
    int32_t count = 0;
    std::string name;
};
void to_json(Engine::Json& j, const Marker& m) { j = Engine::Json{{"count", m.count}, {"name", m.name}}; }
// at() throws on a missing key, so text without count or name fails to load instead of quietly
// giving a default Marker.
void from_json(const Engine::Json& j, Marker& m) {
    j.at("count").get_to(m.count);
    j.at("name").get_to(m.name);
}
}  // namespace

using StoredValuesTest = StorageFixture;

TEST_F(StoredValuesTest, BoolIsOneOrZeroAndOnlyOneReadsTrue) {
    auto& p = PrefsStorage::Instance();
    // The default is true on purpose: if 2, 0 or -1 fell back to the default, the row would read
    // true and fail.
    for (const auto& [stored, want] : {std::pair{1, true}, {2, false}, {0, false}, {-1, false}}) {
        p.SetInt32("b", stored);
        EXPECT_EQ(StoredBool("b", true).Value(), want) << stored;
    }
    EXPECT_TRUE(StoredBool("never", true).Value());
    StoredBool b("b", false);
    b.SetValue(true);
    // The fallback 9 tells a stored 1 apart from a key that was not written.
    EXPECT_EQ(p.GetInt32OrDefault("b", 9), 1);
}

TEST_F(StoredValuesTest, FloatIsKeptTruncatedTimesTheMultiplier) {
    StoredFloat f("f", -215.0f, 1000);
    EXPECT_EQ(f.Value(), -215.0f);
    // 12.3456 * 1000 is 12345.6, which is cut to 12345 and reads back as 12.345. Rounding would
    // have stored 12346.
    f.SetValue(12.3456f);
    EXPECT_EQ(PrefsStorage::Instance().GetInt32OrDefault("f", 0), 12345);
    EXPECT_EQ(StoredFloat("f", 0.0f, 1000).Value(), 12.345f);
    // 0.0004 * 1000 is 0.4 and is cut to 0. The reader's default of 1 shows that a stored zero
    // counts as a value and not as absent.
    f.SetValue(0.0004f);
    EXPECT_EQ(StoredFloat("f", 1.0f, 1000).Value(), 0.0f);
    f.SetValue(-0.5f);
    EXPECT_EQ(StoredFloat("f", 0.0f, 1000).Value(), -0.5f);
    // Out of range and NaN never reach an undefined conversion.
    EXPECT_EQ(StoredFloat::ToStored(1e30f, 1000), std::numeric_limits<int32_t>::max());
    // Products beyond the int32 range are clamped to the nearer limit, infinity included, and NaN
    // becomes 0.
    EXPECT_EQ(StoredFloat::ToStored(-1e30f, 1000), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(StoredFloat::ToStored(std::numeric_limits<float>::quiet_NaN(), 1000), 0);
    EXPECT_EQ(StoredFloat::ToStored(std::numeric_limits<float>::infinity(), 1), std::numeric_limits<int32_t>::max());
}

TEST_F(StoredValuesTest, LongIsDecimalTextAndBadTextReadsTheDefault) {
    auto& p = PrefsStorage::Instance();
    // Outer spaces and a single sign are accepted. One above INT64_MAX, trailing letters, a
    // fraction, a double sign or empty text give the default 5, never a partly read number such as
    // 12 from "12a".
    const std::pair<const char*, int64_t> cases[] = {
        {"  -42 ", -42}, {"+7", 7}, {"9223372036854775807", INT64_MAX}, {"9223372036854775808", 5},
        {"12a", 5},      {"", 5},   {"--1", 5},                          {"1.0", 5}, {"+-1", 5}};
    for (const auto& [text, want] : cases) {
        p.SetString("l", text);
        EXPECT_EQ(StoredLong("l", 5).Value(), want) << text;
    }
    StoredLong l("l", 0);
    l.SetValue(-1234567890123);
    EXPECT_EQ(p.GetStringOrEmpty("l"), "-1234567890123");
}

TEST_F(StoredValuesTest, LoadsOnceAndNotifiesAfterTheStoreWasWritten) {
    StoredInt v("i", 3);
    EXPECT_FALSE(v.IsLoaded());
    EXPECT_EQ(v.Value(), 3);
    PrefsStorage::Instance().SetInt32("i", 8);
    EXPECT_EQ(v.Value(), 3);  // loaded values do not see later changes
    int32_t seen = -1;
    // The handler reads the store and not v, so seeing 10 proves that the write came before the
    // notification.
    v.changed.Add([&] { seen = PrefsStorage::Instance().GetInt32OrDefault("i", -1); }).Detach();
    v.SetValue(10);
    EXPECT_EQ(seen, 10);
    // A reset notifies too, and it writes the default: if the key were removed, the handler would
    // read its fallback -1 instead of 3.
    v.ResetToDefault();
    EXPECT_EQ(seen, 3);
    StoredString s("s", "");
    EXPECT_EQ(s.Value(), "");
    s.SetValue("x");
    EXPECT_EQ(StoredString("s", "").Value(), "x");
}

TEST_F(StoredValuesTest, JsonValueReadsNothingUntilWrittenAndLogsBadText) {
    StoredJsonValue<Marker> m("m");
    EXPECT_FALSE(m.Value().has_value());
    m.SetValue(Marker{3, "cat"});
    // A second object has to parse the stored text, whereas m would answer with the Marker it was
    // just given.
    auto back = StoredJsonValue<Marker>("m").Value();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->count, 3);
    EXPECT_EQ(back->name, "cat");
    PrefsStorage::Instance().SetString("m", "{broken");
    EXPECT_FALSE(StoredJsonValue<Marker>("m").Value().has_value());
    EXPECT_TRUE(tw_.HasLine("deserialozation fail, message below"));
}

TEST(StoredValuesBeforeInitTest, AValueReadBeforeInitialisationKeepsItsDefault) {
    Testing::TestWorld tw;
    StoredInt v("early", 4);
    // This read already counts as the load. The 9 written after initialisation is therefore not
    // seen, and the object stays at 4.
    EXPECT_EQ(v.Value(), 4);
    ASSERT_TRUE(Storager::TryInitialize(Storing::StorageKeyDerivation::FromInstallTime(1)));
    PrefsStorage::Instance().SetInt32("early", 9);
    EXPECT_EQ(v.Value(), 4);
}

using CachedPropertyTest = StorageFixture;

TEST_F(CachedPropertyTest, ReadsLazilyAndAWriteBeforeAReadStillReadsOnce) {
    // Positive numbers read true here, so 2 is true, unlike in StoredBool where 2 reads false. A
    // negative number reads false.
    prefs().SetInt("flag", 2);
    PrefsBoolCachedProperty flag("flag");
    EXPECT_FALSE(flag.HasValue());
    EXPECT_TRUE(flag.Value());
    prefs().SetInt("flag", -1);
    EXPECT_TRUE(flag.Value());  // cached
    EXPECT_FALSE(PrefsBoolCachedProperty("flag").Value());

    PrefsFloatCachedProperty f("f");
    // A write goes to the prefs but does not fill the cache, so HasValue() stays false until the
    // next Value() reads 1.5 back.
    f.SetValue(1.5f);
    EXPECT_FALSE(f.HasValue());
    EXPECT_EQ(prefs().GetFloat("f"), 1.5f);
    EXPECT_EQ(f.Value(), 1.5f);

    StoragerIntCachedProperty i("i");
    EXPECT_EQ(i.Value(), 0);
    i.SetValue(77);
    EXPECT_EQ(PrefsStorage::Instance().GetInt32OrDefault("i", 0), 77);
}

TEST_F(CachedPropertyTest, JsonObjectKeepsTheParsedObjectAndSurvivesBadText) {
    PrefsStorage::Instance().SetString("TbzdbjdLuhoifihix._zdhqyvIzlvnjg", "not json");
    StoragerJsonObject<Marker> bad("TbzdbjdLuhoifihix._zdhqyvIzlvnjg");
    EXPECT_EQ(bad.StoragedObject(), nullptr);
    // A failed parse is not remembered: the second read parses again, which is why two exceptions
    // are logged.
    EXPECT_EQ(bad.StoragedObject(), nullptr);
    EXPECT_EQ(tw_.Lines(Engine::LogType::Exception).size(), 2u);
    bad.SetStoragedObject(Marker{1, "a"});
    ASSERT_NE(bad.StoragedObject(), nullptr);
    // The pointer leads to the kept object, so it can be changed in place, but a new reader sees
    // the 5 only because Save() writes it out.
    bad.StoragedObject()->count = 5;
    bad.Save();
    StoragerJsonObject<Marker> again("TbzdbjdLuhoifihix._zdhqyvIzlvnjg");
    ASSERT_NE(again.StoragedObject(), nullptr);
    EXPECT_EQ(again.StoragedObject()->count, 5);
    // Clearing the object stores empty text and leaves the key in place; a removed key would give
    // the fallback "?".
    again.SetStoragedObject(std::nullopt);
    EXPECT_EQ(PrefsStorage::Instance().GetStringOrDefault("TbzdbjdLuhoifihix._zdhqyvIzlvnjg", "?"), "");
}

TEST(ListPoolTest, RentPrefersTheNewestFittingList) {
    Core::DefaultListPool<int> pool;
    EXPECT_EQ(pool.Rent(5).capacity(), 5u);
    auto a = pool.Rent(16);
    auto b = pool.Rent(4);
    a.push_back(1);
    pool.Return(std::move(a));
    pool.Return(std::move(b));
    // Capacity 0: the most recently returned list, whatever its capacity.
    auto top = pool.Rent(0);
    EXPECT_EQ(top.capacity(), 4u);
    pool.Return(std::move(top));
    // The free lists now have capacities 16 and 4. The newer one is too small for 10, so the
    // search goes on to the 16, which comes back empty although it was returned with one element.
    auto fit = pool.Rent(10);
    EXPECT_EQ(fit.capacity(), 16u);
    EXPECT_TRUE(fit.empty());
    // Only the list of capacity 4 is left and it does not fit. It is taken and grown to 10 rather
    // than left behind, so the free count drops to 0.
    auto grown = pool.Rent(10);
    EXPECT_EQ(grown.capacity(), 10u);
    EXPECT_EQ(pool.FreeCount(), 0u);
    EXPECT_TRUE(Core::ListPool<int>::Empty().empty());
    EXPECT_EQ(&Core::ListPool<int>::Instance(), &Core::ListPool<int>::Instance());
}
