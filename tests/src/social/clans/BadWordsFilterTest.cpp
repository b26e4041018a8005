/*
 * Pins down how the word filter treats text. Line breaks and mark-up are removed and listed
 * symbols are replaced in place; a listed word, searched in a lower-cased copy without spaces and
 * punctuation, replaces the whole text with a short mask. The word and symbol lists are built in
 * and can be extended once by a remote config, which therefore has to be delivered before the
 * first call of Filter in a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "net/config/ConfigSystem.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/InputField.h"
#include "social/clans/BadWordsFilter.h"
#include "social/clans/BadWordsInputFieldCheck.h"
#include "support/TestWorld.h"

using Quillory::Clans::BadWordsFilter;

namespace {

class BadWordsFilterTest : public ::testing::Test {
protected:
    BadWordsFilterTest() {
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123));
    }
    // EnsureRemote comes first, so the config entry is registered when the payload arrives. The
    // lists travel as JSON text inside "val", not as nested JSON.
    void DeliverLists(const std::string& document) {
        BadWordsFilter::EnsureRemote();
        Engine::Json payload = {{"BadWords_v_1", {{"val", document}, {"hash", "h"}}}};
        Quillory::ConfigSystem::Instance().OnConfigInfo(&payload);
    }
    // A mask is three to five asterisks, whatever the length of the original, so tests check the
    // shape and not a fixed string.
    static bool Masked(const std::string& s) {
        return s.size() >= 3 && s.size() <= 5 && s.find_first_not_of('*') == std::string::npos;
    }
    Testing::TestWorld tw;
};

TEST_F(BadWordsFilterTest, CleanTextLosesOnlyLineBreaksAndMarkUp) {
    EXPECT_EQ(BadWordsFilter::Filter(""), "");
    EXPECT_EQ(BadWordsFilter::Filter("Hello, world!  See you."), "Hello, world!  See you.");
    EXPECT_EQ(BadWordsFilter::Filter("[FF0000]Red[-] line\r\nnext"), "Red linenext");
}

TEST_F(BadWordsFilterTest, TheBuiltInListHasItsComposition) {
    const auto words = BadWordsFilter::BuiltInWords();
    ASSERT_EQ(words.size(), 365u);
    EXPECT_EQ(words.front(), "Nazi");
    std::multiset<std::string_view> lower;
    size_t shortest = words.front().size();
    for (auto w : words) {
        // Collects the entries that are already lower case. The other 365 - 187 = 178 contain
        // capitals and cannot match, as the compared text is lower-cased and the entries are not.
        if (BadWordsFilter::LowerCase(std::string(w)) == w) lower.insert(w);
        shortest = std::min(shortest, w.size());
    }
    EXPECT_EQ(lower.size(), 187u);
    // 187 - 183 = 4 repeats, the same number as in the whole list, so every repeated entry is a
    // lower-case one.
    EXPECT_EQ(std::set<std::string_view>(lower.begin(), lower.end()).size(), 183u);
    EXPECT_EQ(std::set<std::string_view>(words.begin(), words.end()).size(), 365u - 4u);  // 8 entries occur twice
    EXPECT_EQ(shortest, 3u);
}

TEST_F(BadWordsFilterTest, AListedWordAnywhereMasksTheWholeText) {
    // Split by spaces or punctuation, in capitals, in Cyrillic capitals, or hidden in an innocent
    // word: the comparison runs on the lower-cased text without spaces and punctuation.
    for (const char* text : {"you nazi", "N a-z.i!", "NAZI", "s.h_i/t happens", "ЖОПА", "first class", "n\"a|z<i>"}) {
        // "N a-z.i!", for example, is compared as "nazi".
        EXPECT_TRUE(Masked(BadWordsFilter::Filter(text))) << text << " -> " << BadWordsFilter::Filter(text);
    }
    // The length of the mask is drawn anew for each call. If the three lengths are equally likely,
    // the chance that 200 calls miss one is about 3 * (2/3)^200, which is negligible.
    std::set<size_t> lengths;
    for (int i = 0; i < 200; ++i) lengths.insert(BadWordsFilter::Filter("nazi").size());
    EXPECT_EQ(lengths, (std::set<size_t>{3, 4, 5}));
    // Entries spelled with "!" can never match: the mark is removed from the compared text first.
    EXPECT_EQ(BadWordsFilter::Filter("Walker"), "Walker");
}

TEST_F(BadWordsFilterTest, TheInputCheckReplacesTheInputsText) {
    auto* go = Engine::GameObject::Create("Input");
    auto* input = go->AddComponent<Gui::InputField>();
    auto* check = go->AddComponent<Quillory::Clans::BadWordsInputFieldCheck>();
    // The check reads this field and writes the filtered text back to it, so it must be assigned
    // before CheckInputField runs.
    check->_inputField = input;
    input->SetValue("[b]fine[/b] name", false);
    check->CheckInputField();
    EXPECT_EQ(input->value(), "fine name");
    input->SetValue("bull shit", false);
    check->CheckInputField();
    EXPECT_TRUE(Masked(input->value())) << input->value();
}

TEST_F(BadWordsFilterTest, SymbolsAreMaskedInPlace) {
    // A symbol costs one asterisk and leaves its neighbours alone; the whole text is masked only
    // when it also holds a listed word, as in the next line.
    EXPECT_EQ(BadWordsFilter::Filter("a卐b卍c卐"), "a*b*c*");
    EXPECT_TRUE(Masked(BadWordsFilter::Filter("卐 nazi 卍")));
}

TEST_F(BadWordsFilterTest, TheRemoteListsAreAppendedAtTheFirstUse) {
    DeliverLists(R"({"parameters":{"Words":["zorg","Capital"],"Symbols":["#"]}})");
    EXPECT_TRUE(Masked(BadWordsFilter::Filter("Z o r g")));
    // An entry with capitals never matches the lower-cased comparison text.
    EXPECT_EQ(BadWordsFilter::Filter("Capital"), "Capital");
    EXPECT_EQ(BadWordsFilter::Filter("no #1"), "no *1");
    // The built-in words still apply, so the remote list adds to them and does not replace them.
    EXPECT_TRUE(Masked(BadWordsFilter::Filter("nazi")));
    // Later deliveries are not picked up during the run.
    DeliverLists(R"({"parameters":{"Words":["blorp"]}})");
    EXPECT_EQ(BadWordsFilter::Filter("blorp"), "blorp");
}

TEST_F(BadWordsFilterTest, WithoutARemoteValueTheBuiltInListsApply) {
    // A delivery whose parameters hold neither Words nor Symbols leaves both built-in lists in
    // force.
    DeliverLists(R"({"parameters":{}})");
    EXPECT_EQ(BadWordsFilter::Filter("zorg"), "zorg");
    EXPECT_TRUE(Masked(BadWordsFilter::Filter("nazi")));
    EXPECT_EQ(BadWordsFilter::Filter("卐"), "*");
}

}  // namespace
