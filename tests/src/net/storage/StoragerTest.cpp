/*
 * Tests the encrypted preference store from its byte layout up to a restart on the same data
 * folder. The layout tests compare what the store writes with entries built by the fixture, then
 * damage, move or replace the stored text and check that reads fall back to the default. Later
 * tests cover use before initialisation, the encryption and text helpers, and where the master key
 * comes from. The store has to be initialised once before use; a later attempt changes nothing.
 * The tests that check key files work in temporary folders, since the key depends on what an
 * earlier launch left there.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "StorageFixture.h"
#include "net/storage/Aead.h"
#include "net/storage/ArgumentError.h"
#include "net/storage/EncodedKeyStore.h"
#include "net/storage/InstallTimeKeySource.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/Utf8Holder.h"
#include "platform/crypto/ConstantTime.h"

using namespace Quillory;
using Quillory::Storing::StorageKeyDerivation;

namespace {
constexpr int32_t kInt = EncodedKeyStore::IntTypeCode;
constexpr int32_t kStr = EncodedKeyStore::StringTypeCode;
}  // namespace

// The value has a different digit in each byte, so a wrong byte order can't go unnoticed: the
// lowest byte, 8, comes first in the password. One iteration gives 32 bytes.
TEST(StorageKeyDerivationTest, MasterKeyIsPbkdf2OfTheLittleEndianInstallTime) {
    const int64_t t = 0x0102030405060708;
    const std::vector<uint8_t> password = {8, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_EQ(StorageKeyDerivation::FromInstallTime(t),
              Crypto::Pbkdf2::HmacSha1(password, StorageKeyDerivation::MasterKeySalt, 1, 32));
}

using StoragerLayoutTest = StorageFixture;

TEST_F(StoragerLayoutTest, WrittenEntriesFollowTheLayout) {
    Storager::Instance().SetInt32("coins", -2);
    const auto pk = HandKey("coins", kInt);
    ASSERT_TRUE(prefs().HasKey(pk));
    const auto blob = StoredBlob(pk);
    // Mask and IV take 48 bytes, the ciphertext 16 and the tag 20, together 84. The four bytes of
    // the number are padded to one full AES block.
    ASSERT_EQ(blob.size(), 48u + 16u + 20u);
    // The tag covers mask, IV and ciphertext under HMAC(master, key).
    const auto tagKey = Crypto::HmacSha1::Compute(master_, Bytes("coins"));
    const auto tag = Crypto::HmacSha1::Compute(tagKey, std::span(blob).first(64));
    EXPECT_TRUE(Crypto::ConstantTime::Equals(tag, std::span(blob).subspan(64)));
    std::vector<uint8_t> aesKey(32);
    for (size_t i = 0; i < 32; ++i) aesKey[i] = blob[i] ^ master_[i];
    Crypto::Aes256Cbc aes;
    // Numbers are stored as four big-endian bytes in two's complement, so -2 becomes FF FF FF FE.
    EXPECT_EQ(aes.Decrypt(aesKey, std::span(blob).subspan(32, 16), std::span(blob).subspan(48, 16)),
              (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFE}));

    Storager::Instance().SetString("name", "héllo");
    const auto sblob = StoredBlob(HandKey("name", kStr));
    for (size_t i = 0; i < 32; ++i) aesKey[i] = sblob[i] ^ master_[i];
    // 68 is the 48-byte head plus the 20-byte tag. "héllo" is 6 bytes in UTF-8 and fills one
    // block, so the blob has 84 bytes and 84 - 68 = 16 of them are ciphertext.
    EXPECT_EQ(aes.Decrypt(aesKey, std::span(sblob).subspan(32, 16), std::span(sblob).subspan(48, sblob.size() - 68)),
              Bytes("héllo"));
}

TEST_F(StoragerLayoutTest, HandBuiltEntriesAreRead) {
    // Big-endian again: 0, 0, 1, 2 reads as 1 * 256 + 2 = 258.
    prefs().SetString(HandKey("level", kInt), Crypto::Base64::Encode(HandBlob({0, 0, 1, 2}, "level")));
    prefs().SetString(HandKey("nick", kStr), Crypto::Base64::Encode(HandBlob(Bytes("Кот 🐱"), "nick")));
    // An empty string still has a ciphertext, because padding adds a whole block. It must be read
    // as present and empty, not as absent.
    prefs().SetString(HandKey("empty", kStr), Crypto::Base64::Encode(HandBlob({}, "empty")));
    auto& s = Storager::Instance();
    EXPECT_EQ(s.GetInt32OrDefault("level", -1), 258);
    EXPECT_EQ(s.GetStringOrDefault("nick", "?"), "Кот 🐱");
    // Starts with other text, so that the empty result shows the variable was really written.
    std::string empty = "x";
    EXPECT_TRUE(s.TryGetString("empty", empty));
    EXPECT_EQ(empty, "");
}

// The name "5" is used for both types: two preferences appear, and removing the int leaves the
// string. Writing the same int again replaces the entry under the same preference name, although
// its stored text differs.
TEST_F(StoragerLayoutTest, IntAndStringUnderOneKeyAreSeparateAndResetKeepsThePreferenceKey) {
    auto& s = Storager::Instance();
    s.SetInt32("5", 5);
    s.SetString("5", "5");
    EXPECT_EQ(prefs().Count(), 2u);
    EXPECT_NE(HandKey("5", kInt), HandKey("5", kStr));
    EXPECT_EQ(s.GetInt32OrDefault("5", 0), 5);
    EXPECT_EQ(s.GetStringOrEmpty("5"), "5");
    const auto first = prefs().GetString(HandKey("5", kInt));
    s.SetInt32("5", 5);
    EXPECT_EQ(prefs().Count(), 2u);
    EXPECT_NE(prefs().GetString(HandKey("5", kInt)), first);  // fresh mask and IV
    EXPECT_TRUE(s.RemoveInt32("5"));
    EXPECT_FALSE(s.HasInt32("5"));
    EXPECT_TRUE(s.HasString("5"));
}

TEST_F(StoragerLayoutTest, TamperedOrMovedBlobsReadAsAbsentWithoutWarnings) {
    auto& s = Storager::Instance();
    s.SetString("a", "secret text");
    s.SetString("b", "other");
    const auto pk = HandKey("a", kStr);
    const auto good = StoredBlob(pk);
    // Flips one bit in every position in turn, so mask, IV, ciphertext and tag are all covered. No
    // part of the blob may change without the read falling back to the default.
    for (size_t i = 0; i < good.size(); ++i) {
        auto bad = good;
        bad[i] ^= 0x01;
        prefs().SetString(pk, Crypto::Base64::Encode(bad));
        EXPECT_EQ(s.GetStringOrDefault("a", "default"), "default") << "byte " << i;
    }
    // The blob is intact, but its tag was made with a key derived from "a", so it fails under "b".
    // Without that link, values could be swapped between names.
    prefs().SetString(HandKey("b", kStr), Crypto::Base64::Encode(good));
    EXPECT_EQ(s.GetStringOrDefault("b", "default"), "default");
    // A failed tag is silent, in contrast to a malformed value, which gives a warning.
    EXPECT_TRUE(tw_.Lines(Engine::LogType::Warning).empty());
}

// Reads each value first and then changes the preferences behind the store's back. Whatever the
// store remembers from an earlier read must give way as soon as the stored text differs, and must
// never be served under another name.
TEST_F(StoragerLayoutTest, AValueReadBeforeFollowsEveryChangeOfItsStoredText) {
    auto& s = Storager::Instance();
    s.SetString("a", "first");
    s.SetString("b", "other");
    ASSERT_EQ(s.GetStringOrEmpty("a"), "first");
    ASSERT_EQ(s.GetStringOrEmpty("b"), "other");
    const auto pk = HandKey("a", kStr);
    const auto good = prefs().GetString(pk);
    auto bad = StoredBlob(pk);
    // Byte 50 lies in the ciphertext, which starts at 48.
    bad[50] ^= 0x01;
    prefs().SetString(pk, Crypto::Base64::Encode(bad));
    EXPECT_EQ(s.GetStringOrDefault("a", "default"), "default");
    prefs().SetString(pk, good);
    EXPECT_EQ(s.GetStringOrEmpty("a"), "first");
    // The same text moved under another key is still refused there.
    prefs().SetString(HandKey("b", kStr), good);
    EXPECT_EQ(s.GetStringOrDefault("b", "default"), "default");
    s.SetString("a", "second");
    EXPECT_EQ(s.GetStringOrEmpty("a"), "second");
    prefs().SetString(HandKey("a", kStr), Crypto::Base64::Encode(HandBlob(Bytes("by hand"), "a")));
    EXPECT_EQ(s.GetStringOrEmpty("a"), "by hand");
    EXPECT_TRUE(s.RemoveString("a"));
    EXPECT_EQ(s.GetStringOrDefault("a", "gone"), "gone");
    // The text saved at the start is valid again after the removal: a read depends on the stored
    // text and its name, not on what was written last.
    prefs().SetString(pk, good);
    EXPECT_EQ(s.GetStringOrEmpty("a"), "first");
}

TEST_F(StoragerLayoutTest, MalformedValuesReadAsAbsentWithOneWarningPerKey) {
    auto& s = Storager::Instance();
    prefs().SetString(HandKey("notb64", kInt), "***");
    // 67 bytes is one less than the 48-byte head and the 20-byte tag together, so there can't be a
    // whole blob in it.
    prefs().SetString(HandKey("short", kInt), Crypto::Base64::Encode(std::vector<uint8_t>(67, 1)));
    // A valid tag over a ciphertext that is not whole blocks: only faulty code could write this.
    auto blob = HandBlob({1, 2, 3, 4}, "badpad");
    // Removing one ciphertext byte leaves 15, which is not a whole block. The tag is then computed
    // again over the first 63 bytes, so the check passes and the failure comes from the
    // decryption.
    blob.erase(blob.begin() + 48);
    const auto tagKey = Crypto::HmacSha1::Compute(master_, Bytes("badpad"));
    const auto tag = Crypto::HmacSha1::Compute(tagKey, std::span(blob).first(blob.size() - 20));
    std::copy(tag.begin(), tag.end(), blob.end() - 20);
    prefs().SetString(HandKey("badpad", kInt), Crypto::Base64::Encode(blob));
    // The second round reads the same three bad entries again. Three warnings in total, not six,
    // show that a key is reported once.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(s.GetInt32OrDefault("notb64", 7), 7);
        EXPECT_EQ(s.GetInt32OrDefault("short", 7), 7);
        EXPECT_EQ(s.GetInt32OrDefault("badpad", 7), 7);
    }
    const auto warnings = tw_.Lines(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    // The reads go notb64, short, badpad, so index 1 belongs to "short".
    EXPECT_NE(warnings[1].find("The input is not in a correct format."), std::string::npos);
    EXPECT_NE(warnings[1].find("Key: short"), std::string::npos);
    // Asking whether a key exists does not check the value, so a malformed entry is present
    // although it can't be read.
    EXPECT_TRUE(s.HasInt32("short"));
    int32_t v = 9;
    EXPECT_FALSE(s.TryGetInt32("never", v));
    // A miss sets the output to 0 instead of leaving the caller's 9 in it.
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(s.HasInt32("never"));
}

// A second key would make existing entries unreachable, because both their names and their values
// depend on it. The attempt returns false and does not throw.
TEST_F(StoragerLayoutTest, SecondInitializeKeepsTheFirstKey) {
    Storager::Instance().SetInt32("k", 11);
    EXPECT_FALSE(Storager::TryInitialize(StorageKeyDerivation::FromInstallTime(1)));
    EXPECT_TRUE(Storager::Initialized());
    EXPECT_EQ(Storager::Instance().GetInt32OrDefault("k", 0), 11);
    // With the cached names gone, the name for "k" has to be derived again. Finding the entry
    // shows that the first key is still in use.
    Storager::Instance().ClearKeyCache();
    EXPECT_EQ(Storager::Instance().GetInt32OrDefault("k", 0), 11);
}

TEST_F(StoragerLayoutTest, FacadeForwardsAndDeleteAllWipes) {
    auto& p = PrefsStorage::Instance();
    p.SetInt32("key", 3);
    EXPECT_EQ(p.GetStringOrEmpty("key"), "");
    EXPECT_FALSE(p.HasString("key"));
    EXPECT_TRUE(p.HasInt32("key"));
    int32_t v = 5;
    EXPECT_FALSE(p.TryGetInt32("unknown", v));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(p.GetInt32OrDefault("unknown", 42), 42);
    p.SetString("s", "v");
    // Written past the store. DeleteAll removes it too, so it clears the whole preference set and
    // not just the encrypted entries.
    prefs().SetInt("unrelated", 1);
    p.DeleteAll();
    EXPECT_EQ(prefs().Count(), 0u);
    EXPECT_EQ(p.GetInt32OrDefault("key", -1), -1);
    EXPECT_EQ(p.GetStringOrDefault("s", "d"), "d");
    std::string out = "x";
    EXPECT_FALSE(p.TryGetString("s", out));
}

// Before initialisation reads give the caller's default and writes are dropped, each with a log
// line that names the key. Code that runs too early therefore loses its values without an
// exception.
TEST(StoragerBeforeInitTest, PlaceholderWarnsAndKeepsNothing) {
    Testing::TestWorld tw;
    EXPECT_FALSE(Storager::Initialized());
    EXPECT_EQ(PrefsStorage::Instance().GetInt32OrDefault("any", 7), 7);
    EXPECT_TRUE(tw.HasLine("[IMap.TryGetValue] The map is not initialized. Key: any"));
    PrefsStorage::Instance().SetString("s", "v");
    EXPECT_TRUE(tw.HasLine("[IMap.set_Item] The map is not initialized. Key: s"));
    EXPECT_EQ(Engine::PlayerPrefs::Current().Count(), 0u);
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty());
    // Verbose logging adds a general line to the one for the key. The check for error lines comes
    // before this switch and covers the quiet mode.
    Storager::SetVerboseLogging(true);
    EXPECT_FALSE(PrefsStorage::Instance().HasInt32("h"));
    EXPECT_TRUE(tw.HasLine("!!!!Contacting Storager before the end of initialization, (Look at me, fix me)!!!!"));
    EXPECT_TRUE(tw.HasLine("[IMap.ContainsKey] The map is not initialized. Key: h"));
}

TEST(StoragerBeforeInitTest, ShortMasterKeyIsRejected) {
    Testing::TestWorld tw;
    try {
        // 31 bytes, one below the minimum of 32. The exception must also leave the store
        // uninitialised, so that a later attempt with a proper key is still possible.
        Storager::TryInitialize(std::vector<uint8_t>(31));
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.ParamName(), "rgbMasterKey");
        EXPECT_NE(std::string(e.what()).find("The array must be at least 32 bytes long."), std::string::npos);
    }
    EXPECT_FALSE(Storager::Initialized());
}

TEST(AeadTest, ExactDestinationFitsAndShortOneFails) {
    auto aead = Aead::Create(std::vector<uint8_t>(32, 4));
    std::vector<uint8_t> plain(16, 1), ad = {'k'};
    // A plaintext of whole blocks needs the full MaxOverhead, so the result has to fill the
    // destination exactly.
    std::vector<uint8_t> dest(16 + Aead::MaxOverhead);
    size_t written = 0;
    aead->Encrypt(plain, dest, written, ad);
    EXPECT_EQ(written, dest.size());
    std::vector<uint8_t> out(16);
    ASSERT_TRUE(aead->TryDecrypt(dest, out, written, ad));
    EXPECT_EQ(out, plain);
    std::vector<uint8_t> tooShort(15);
    // An output buffer one byte too short is the caller's mistake and throws; TryDecrypt does not
    // report it by returning false.
    EXPECT_THROW(aead->TryDecrypt(dest, tooShort, written, ad), ArgumentError);
    // Filled with 0xAA so that the zeros checked below can only come from the failed call. No
    // partial output stays in the caller's buffer.
    std::vector<uint8_t> small(dest.size() - 1, 0xAA);
    EXPECT_THROW(aead->Encrypt(plain, small, written, ad), ArgumentError);
    EXPECT_EQ(small, std::vector<uint8_t>(small.size(), 0));  // cleared on failure
    aead->Dispose();
    EXPECT_THROW(aead->Encrypt(plain, dest, written, ad), std::logic_error);
}

// The number of replacements matters as well as their presence: both bytes of the overlong form
// and all three of the surrogate are replaced one by one, but a sequence cut short at the end of
// the input gives a single one.
TEST(Utf8HolderTest, InvalidSequencesBecomeReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    // "a\xFF" and "b" are separate literals because a hex escape takes every hex digit that
    // follows, and b is one.
    const std::pair<std::string, std::string> cases[] = {
        {"ok é", "ok é"},
        {"a\xFF" "b", "a" + fffd + "b"},
        {"\xC0\xAF", fffd + fffd},            // overlong
        {"\xED\xA0\x80", fffd + fffd + fffd},  // surrogate
        {"\xE2\x82", fffd},                    // truncated: one replacement
    };
    for (const auto& [in, want] : cases) {
        EXPECT_EQ(Utf8Holder::Decode(std::span(reinterpret_cast<const uint8_t*>(in.data()), in.size())), want);
    }
}

namespace {
// Names a folder for the running test and deletes it at the end. It does not create the folder:
// tests that put files there first create it themselves.
class TempFolder {
public:
    // The process id and the test name keep parallel runs and different tests apart. Two objects
    // in the same test get the same path, and creating the second deletes what the first one held.
    // Leftovers from an earlier run are removed as well.
    TempFolder() {
        path_ = std::filesystem::path(testing::TempDir()) /
                ("quil-storage-" + std::to_string(getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path_);
    }
    ~TempFolder() {
        // The overload with an error code does not throw on a file system error, which matters in
        // a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

unsigned Mode(const std::filesystem::path& p) {
    struct stat st {};
    stat(p.c_str(), &st);
    // Keeps the permission bits and drops the file type, so the result can be compared with a
    // plain 0600.
    return st.st_mode & 0777;
}
}  // namespace

TEST(InstallTimeKeySourceTest, FirstLaunchRecordsTheTimeAndLaterLaunchesReadIt) {
    TempFolder dir;
    int64_t t1 = 0, t2 = 0;
    std::string reason;
    ASSERT_TRUE(InstallTimeKeySource::TryGetFirstInstallTime(dir.path(), t1, reason)) << reason;
    // The time is in milliseconds and comes from the first call, which found no folder at all. The
    // second call must return the same number, since a new time would give a new master key and
    // make the stored values unreadable.
    EXPECT_GT(t1, 1600000000000);
    ASSERT_TRUE(InstallTimeKeySource::TryGetFirstInstallTime(dir.path(), t2, reason));
    EXPECT_EQ(t1, t2);
    EXPECT_EQ(Mode(dir.path() / InstallTimeKeySource::InstallTimeFileName), 0600u);
}

TEST(InstallTimeKeySourceTest, UnreadableTimeFallsBackToAPrivateInstallSecretNeverTheEmptyPassword) {
    TempFolder dir;
    std::filesystem::create_directories(dir.path());
    std::ofstream(dir.path() / InstallTimeKeySource::InstallTimeFileName) << "garbage";
    Testing::TestWorld tw;
    // The time file holds no number, so the key has to come from the secret file. Equal keys from
    // both calls show that the secret is written once and read back, not made anew.
    const auto k1 = StorageKeyDerivation::DeriveMasterKey(dir.path());
    const auto k2 = StorageKeyDerivation::DeriveMasterKey(dir.path());
    EXPECT_EQ(k1, k2);
    EXPECT_NE(k1, StorageKeyDerivation::FromPassword({}));
    EXPECT_EQ(k1.size(), 32u);
    // Readable and writable by the owner alone, as the master key can be derived from this file.
    EXPECT_EQ(Mode(dir.path() / InstallTimeKeySource::InstallSecretFileName), 0600u);
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty());
    // Another install gets another secret.
    TempFolder other;
    // A subfolder serves as the second install. The first key is already held in k1, so comparing
    // the two needs nothing more from the first folder.
    std::filesystem::create_directories(other.path() / "x");
    std::ofstream(other.path() / "x" / InstallTimeKeySource::InstallTimeFileName) << "-1";
    EXPECT_NE(StorageKeyDerivation::DeriveMasterKey(other.path() / "x"), k1);
}

// The inner block ends the first world, so the second one starts with nothing but the files.
// Preferences are opened and the key is derived again from the same folder; a different key would
// make both reads return their defaults.
TEST(StoragerRestartTest, ValuesSurviveANewWorldOnTheSameDataFolder) {
    TempFolder dir;
    {
        Testing::TestWorld tw;
        ASSERT_TRUE(Engine::PlayerPrefs::Current().Open(dir.path() / Engine::PlayerPrefs::DefaultFileName));
        ASSERT_TRUE(Storager::TryInitialize(StorageKeyDerivation::DeriveMasterKey(dir.path())));
        PrefsStorage::Instance().SetInt32("trophies", 1234);
        PrefsStorage::Instance().SetString("nick", "Cat");
        tw.Step();
    }
    Testing::TestWorld tw;
    ASSERT_TRUE(Engine::PlayerPrefs::Current().Open(dir.path() / Engine::PlayerPrefs::DefaultFileName));
    ASSERT_TRUE(Storager::TryInitialize(StorageKeyDerivation::DeriveMasterKey(dir.path())));
    EXPECT_EQ(PrefsStorage::Instance().GetInt32OrDefault("trophies", 0), 1234);
    EXPECT_EQ(PrefsStorage::Instance().GetStringOrEmpty("nick"), "Cat");
}
