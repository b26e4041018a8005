#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/DebugLogWindow.h"
#include "devtools/LogColourTags.h"
#include "devtools/LogOnDisable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

namespace {

using Quillory::LogColourTags;

TEST(LogColourTags, ConvertsKnownNamesInAnyCaseAndStopsAtTheFirstUnknownTag) {
    struct Case {
        const char* name;
        std::string in, out;
        bool error;
    };
    const std::vector<Case> cases{
        {"red", "a <color=red>word</color> b", "a [FF0000]word[-] b", false},
        {"orange is dark grey", "<color=orange>x</color>", "[373737]x[-]", false},
        {"capitals", "<COLOR=Red>x</COLOR>", "[FF0000]x[-]", false},
        {"two tags", "<color=cyan>a</color><color=lightblue>b</color>", "[00FFFF]a[-][ADD8E6]b[-]", false},
        {"a '>' before the tag", "1 > 0 <color=yellow>y</color>", "1 > 0 [FFFF00]y[-]", false},
        {"a hex name stays", "<color=#ff0000>x</color>", "<color=#ff0000>x</color>", true},
        {"unknown after a known one", "<color=white>a</color> <color=pink>b</color>", "[FFFFFF]a[-] <color=pink>b[-]", true},
        {"a tag without its end", "<color=red", "<color=red", true},
        {"a tag without a name", "<color>x", "<color>x", true},
        {"no tag", "plain </color>", "plain </color>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(LogColourTags::Convert(c.in, &error), c.out);
        EXPECT_EQ(!error.empty(), c.error) << error;
    }
    std::string error;
    LogColourTags::Convert("<color=pink>", &error);
    EXPECT_EQ(error, "Color not presented in dictionary pink");
}

TEST(LogColourTags, CutKeepsAThousandCharactersAndNeverSplitsOne) {
    struct Case {
        const char* name;
        std::string in, out;
    };
    const std::string a1000(1000, 'a');
    std::string wide;  // 1001 two-byte characters
    for (int i = 0; i < 1001; ++i) wide += "\xC3\xA9";
    const std::vector<Case> cases{
        {"1000 stay whole", a1000, a1000},
        {"1001 are cut", a1000 + "b", a1000 + " ..."},
        {"two-byte characters count once", wide, wide.substr(0, 2000) + " ..."},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LogColourTags::Cut(c.in), c.out);
    }
}

TEST(DebugLogWindow, CapturesConvertedLinesAndATagThatLooksLikeItsOwnErrorDoesNotLoop) {
    Testing::TestWorld tw;
    auto* window = tw.world().CreateGameObject("Console")->AddComponent<Quillory::DebugLogWindow>();
    window->Subscribe();
    Engine::Debug::Log("<color=red>hit</color>");
    Engine::Debug::LogWarning("<color=<color>x");
    ASSERT_EQ(window->Entries().size(), 2u);
    EXPECT_EQ(window->Entries()[0].fullString, "[FF0000]hit[-]");
    EXPECT_EQ(window->Entries()[0].typeOfLog, Quillory::ConsoleLogType::Log);
    EXPECT_EQ(window->Entries()[1].typeOfLog, Quillory::ConsoleLogType::Warning);
}

TEST(LogOnDisable, LogsAnErrorEachTimeItsObjectIsDisabled) {
    Testing::TestWorld tw;
    auto* go = tw.world().CreateGameObject("Panel");
    go->AddComponent<Quillory::LogOnDisable>();
    go->SetActive(false);
    go->SetActive(true);
    go->SetActive(false);
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "Panel -> disabled. You can read callstack bellow"), 2);
}

}  // namespace
