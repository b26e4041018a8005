/*
 * Checks looking up texts by language and key, and what callers get when that fails. An unknown
 * language, a missing key and a bad format each log a line and leave something usable: the old
 * language, the key itself or the raw text.
 */
#include <gtest/gtest.h>

#include "platform/localisation/Localization.h"
#include "support/TestWorld.h"

using Localisation::Localization;

namespace {

TEST(LocalizationTest, TextsPerLanguageFromTheShippedTables) {
    Testing::TestWorld tw;
    EXPECT_EQ(Localization::Language(), "English");
    EXPECT_EQ(Localization::Get("key_0100"), "Cancel");
    int changed = 0;
    Localization::AddLanguageChangedHandler([&] { ++changed; }).Detach();
    // Names match whatever their case, and Language then gives the table's own spelling.
    EXPECT_TRUE(Localization::SetLanguage("rUSSIAN"));
    EXPECT_EQ(Localization::Language(), "Russian");
    EXPECT_EQ(Localization::Get("key_0100"), "Отмена");
    EXPECT_TRUE(Localization::SetLanguage("Russian"));  // same language: no event
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    EXPECT_EQ(Localization::Language(), "Russian");
    EXPECT_TRUE(tw.HasLineContaining("Unknown language: Klingon"));
}

TEST(LocalizationTest, MissingKeysAndFormats) {
    Testing::TestWorld tw;
    EXPECT_EQ(Localization::Get("key_none"), "key_none");
    EXPECT_TRUE(tw.HasLineContaining("Key not found: 'key_none'"));
    Localization::Set("English", "key_fmt", "{0} of {1:D2}");
    EXPECT_EQ(Localization::Format("key_fmt", 3, 7), "3 of 07");
    Localization::Set("English", "key_bad", "{0");
    // The unclosed brace does not throw at the caller: the text comes back unformatted and the log
    // names the key.
    EXPECT_EQ(Localization::Format("key_bad", 1), "{0");
    EXPECT_TRUE(tw.HasLineContaining("Bad format for 'key_bad'"));
}

}  // namespace
