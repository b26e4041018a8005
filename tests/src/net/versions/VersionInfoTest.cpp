/*
 * Feeds answer texts to VersionInfo::Parse and compares the fields, the number of changes and the
 * logged error. Parsing does not fail as a whole: a field that cannot be read keeps its default
 * and is logged, and a bad change is left out while its neighbours stay. The defaults are a
 * current version with nothing newer in the store, so an unreadable answer does not make the
 * running version look old.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "net/versions/VersionInfo.h"
#include "support/TestWorld.h"

using Quillory::VersionInfo;

namespace {

// One answer with all that is expected of it. The defaults show up as current = true, newer =
// false, an empty shop version and no changes.
struct ParseCase {
    const char* text;
    bool current;
    bool newer;
    const char* shopVersion;
    size_t changes;
    const char* error;  // a part of the logged error, or "" for none
};

// Failures print the answer, not the bytes of the case.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.text; }

class VersionInfoTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(VersionInfoTest, ParsesTheAnswerOrLogsAndKeepsTheDefaults) {
    Testing::TestWorld tw;
    const auto& c = GetParam();
    VersionInfo info = VersionInfo::Parse(c.text);
    EXPECT_EQ(info.IsCurrent, c.current);
    EXPECT_EQ(info.HasNewerStoreVersion, c.newer);
    EXPECT_EQ(info.ShopVersion, c.shopVersion);
    EXPECT_EQ(info.Changes.size(), c.changes);
    if (*c.error) {
        // The part is joined to the common prefix, so it has to match the start of the message and
        // not just some place in it.
        EXPECT_TRUE(tw.HasLineContaining(std::string("parse client version info fail: ") + c.error)) << c.text;
    } else {
        // A good answer must log no error at all, so a needless complaint fails the case too.
        EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty()) << c.text;
    }
}

// Seven entries, of which the first and the last survive. Those between have an empty image, no h,
// no d, no i, or are not an object. The last is kept although its description is the number 3,
// because only that one text is dropped.
const char* kTwoChanges = R"({"version":"no","shop_version":{"v":"1.1.0","chs":[
  {"h":{"English":"New cats","Russian":"Kosh"},"d":{"English":"More"},"i":"https://img.test/a.png"},
  {"h":{"English":"x"},"d":{"English":"y"},"i":""},
  {"d":{},"i":"https://img.test/b.png"},
  {"h":{},"i":"https://img.test/b.png"},
  {"h":{},"d":{}},
  7,
  {"h":{"English":"Maps"},"d":{"English":3},"i":"https://img.test/c.png"}]}})";

// A shop_version of "yes" means nothing newer, while other text or an object means there is
// something newer. The version text is taken only from v in an object, so "1.2" leaves it empty.
// kTwoChanges is repeated once for each message it must log, as a case checks a single one.
INSTANTIATE_TEST_SUITE_P(
    Answers, VersionInfoTest,
    ::testing::Values(ParseCase{R"({"version":"yes","shop_version":"yes"})", true, false, "", 0, ""},
                      ParseCase{R"({"version":"no","shop_version":"yes"})", false, false, "", 0, ""},
                      ParseCase{R"({"version":"yes","shop_version":"1.2"})", true, true, "", 0, ""},
                      // An empty object: a newer version with no text and no changes.
                      ParseCase{R"({"version":"yes","shop_version":{}})", true, true, "", 0, ""},
                      ParseCase{R"({"version":"yes","shop_version":{"v":"1.1.0"}})", true, true, "1.1.0", 0, ""},
                      ParseCase{R"({"version":"yes","shop_version":{"chs":[]}})", true, true, "", 0, "version key not found"},
                      ParseCase{R"({"version":"yes","shop_version":{"v":"2","chs":{}}})", true, true, "2", 0,
                                "unknown changes format"},
                      ParseCase{kTwoChanges, false, true, "1.1.0", 2, "nullable image url in"},
                      ParseCase{kTwoChanges, false, true, "1.1.0", 2, "missing h"},
                      ParseCase{kTwoChanges, false, true, "1.1.0", 2, "missing d"},
                      ParseCase{kTwoChanges, false, true, "1.1.0", 2, "missing i"},
                      ParseCase{kTwoChanges, false, true, "1.1.0", 2, "unknown change format : '7'"},
                      ParseCase{kTwoChanges, false, true, "1.1.0", 2, "text is not a string : '3'"},
                      ParseCase{R"({"shop_version":"yes"})", true, false, "", 0, "actualVersion key not found"},
                      ParseCase{R"({"version":"no"})", false, false, "", 0, "shopVersion key not found"},
                      ParseCase{"", true, false, "", 0, "string is null or empty"},
                      ParseCase{"[1,2]", true, false, "", 0, "unknown data format : '[1,2]'"},
                      ParseCase{"{nope", true, false, "", 0, "unknown data format"}),
    // Names stay the same from run to run (the default would print the case's pointers).
    [](const ::testing::TestParamInfo<ParseCase>& info) { return "Answer" + std::to_string(info.index); });

TEST(VersionChangeTest, TextInTheCurrentLanguageElseEnglishElseNone) {
    Testing::TestWorld tw;
    VersionInfo info = VersionInfo::Parse(kTwoChanges);
    ASSERT_EQ(info.Changes.size(), 2u);
    EXPECT_EQ(info.Changes[0].HeaderText(), "New cats");
    EXPECT_EQ(info.Changes[1].HeaderText(), "Maps");
    // The change itself remains, with its header, and only the description is absent.
    EXPECT_EQ(info.Changes[1].DescriptionText(), std::nullopt);  // its only entry was not a text
    EXPECT_EQ(info.Changes[0].ImageUri, "https://img.test/a.png");
}

}  // namespace
